// What the reader's environment asks of it: DIALPAPER_CHARSET (cp437,
// utf-8 or ascii) and DIALPAPER_BAUD (the pace of a modem, in bits a
// second). A value it cannot use is said on standard error and left out.
#pragma once

#include <cstdio>
#include <optional>
#include <string_view>

#include "console/core/painter.h"

namespace console {

struct Settings {
  std::optional<Charset> charset;
  std::optional<int> bits_per_second;
};

inline constexpr int slowest_baud = 110;
inline constexpr int fastest_baud = 1'000'000;

// "cp437", "utf-8" (or "utf8") and "ascii", in any case.
std::optional<Charset> parse_charset(std::string_view value);
// A whole number of bits a second from slowest_baud to fastest_baud.
std::optional<int> parse_baud(std::string_view value);
// Reads both from the environment; warnings go to `warnings`.
Settings read_settings(std::FILE* warnings);

}  // namespace console
