// The rules a content file must meet before it is built into the issue.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tools {

struct FormatError {
  int line = 1;  // 1-based: LFs before the offending byte, plus one
  std::string message;
};

inline constexpr std::size_t help_text_length = 833;

// A SAUCE record (with its comment block and the 0x1A before it) cut off the end.
std::string_view strip_sauce(std::string_view file);

std::optional<FormatError> check_screen(std::string_view bytes);
std::optional<FormatError> check_help_text(std::string_view bytes);

}  // namespace tools
