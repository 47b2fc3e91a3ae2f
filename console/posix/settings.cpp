#include "console/posix/settings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <string>

namespace console {
namespace {

std::string lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// What a warning shows of a value: its printable ASCII, the rest as '?', so
// that no control reaches the terminal.
std::string shown(std::string_view value) {
  std::string out;
  for (char c : value.substr(0, 40)) out += (c >= 0x20 && c < 0x7F) ? c : '?';
  return out;
}

// The variable's value, or nothing when it is unset or empty.
std::optional<std::string_view> variable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string_view(value);
}

}  // namespace

std::optional<Charset> parse_charset(std::string_view value) {
  const std::string v = lower(value);
  if (v == "cp437") return Charset::cp437;
  if (v == "utf-8" || v == "utf8") return Charset::utf8;
  if (v == "ascii") return Charset::ascii;
  return std::nullopt;
}

std::optional<int> parse_baud(std::string_view value) {
  int n = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), n);
  if (error != std::errc() || end != value.data() + value.size()) return std::nullopt;
  if (n < slowest_baud || n > fastest_baud) return std::nullopt;
  return n;
}

Settings read_settings(std::FILE* warnings) {
  Settings s;
  if (const auto v = variable("DIALPAPER_CHARSET")) {
    s.charset = parse_charset(*v);
    if (!s.charset)
      std::fprintf(warnings,
                   "dialpaper: DIALPAPER_CHARSET is \"%s\"; it may be cp437, utf-8 or ascii. "
                   "Going by the terminal instead.\n",
                   shown(*v).c_str());
  }
  if (const auto v = variable("DIALPAPER_BAUD")) {
    s.bits_per_second = parse_baud(*v);
    if (!s.bits_per_second)
      std::fprintf(warnings,
                   "dialpaper: DIALPAPER_BAUD is \"%s\"; it may be a number of bits a second "
                   "from %d to %d, such as 2400. Showing screens at the console's pace instead.\n",
                   shown(*v).c_str(), slowest_baud, fastest_baud);
  }
  return s;
}

}  // namespace console
