#include "tools/screen_check.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace tools {
namespace {

constexpr std::size_t sauce_size = 128;
constexpr std::size_t comment_line_size = 64;

int line_at(std::string_view bytes, std::size_t offset) {
  return 1 + static_cast<int>(
                 std::count(bytes.begin(), bytes.begin() + static_cast<long>(offset), '\n'));
}

std::string hex(std::uint8_t b) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "0x%02X", b);
  return buf;
}

const char* forbidden_control(std::uint8_t b) {
  switch (b) {
    case 0x00:
      return "a 0 byte";
    case 0x07:
      return "a BEL (0x07)";
    case 0x08:
      return "a BS (0x08)";
    case 0x09:
      return "a TAB (0x09)";
    case 0x0C:
      return "a form feed (0x0C)";
    case 0x0D:
      return "a CR (0x0D)";
    case 0x1A:
      return "an end-of-file mark (0x1A)";
    default:
      return nullptr;
  }
}

bool is_letter(std::uint8_t b) {
  return (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z');
}

// Checks the sequence starting at the ESC at i; sets i past its letter.
std::optional<FormatError> check_sequence(std::string_view bytes, std::size_t& i) {
  const std::size_t start = i;
  if (i + 1 >= bytes.size() || bytes[i + 1] != '[')
    return FormatError{line_at(bytes, start), "ESC not followed by '['"};
  for (i += 2; i < bytes.size(); ++i) {
    const auto b = static_cast<std::uint8_t>(bytes[i]);
    if (is_letter(b)) {
      ++i;
      return std::nullopt;
    }
    if (!(b >= '0' && b <= '9') && b != ';')
      return FormatError{line_at(bytes, i),
                         "a sequence without its letter (" + hex(b) + " inside it)"};
  }
  return FormatError{line_at(bytes, start), "a sequence without its letter at the end"};
}

}  // namespace

std::string_view strip_sauce(std::string_view file) {
  if (file.size() < sauce_size) return file;
  const std::size_t record = file.size() - sauce_size;
  if (file.substr(record, 7) != "SAUCE00") return file;
  std::size_t end = record;
  const auto comments = static_cast<std::uint8_t>(file[record + 104]);
  const std::size_t block = 5 + comments * comment_line_size;
  if (comments > 0 && end >= block && file.substr(end - block, 5) == "COMNT") end -= block;
  if (end > 0 && file[end - 1] == 0x1A) --end;
  return file.substr(0, end);
}

std::optional<FormatError> check_screen(std::string_view bytes) {
  if (!bytes.starts_with("\x1b[2J")) return FormatError{1, "a screen must start with ESC[2J"};
  for (std::size_t i = 0; i < bytes.size();) {
    const auto b = static_cast<std::uint8_t>(bytes[i]);
    if (const char* what = forbidden_control(b))
      return FormatError{line_at(bytes, i), std::string("holds ") + what};
    if (b == 0x1B) {
      if (auto error = check_sequence(bytes, i)) return error;
      continue;
    }
    ++i;
  }
  return std::nullopt;
}

std::optional<FormatError> check_help_text(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<std::uint8_t>(bytes[i]);
    if (b < 0x20 || b == 0x7F)
      return FormatError{line_at(bytes, i), "a help text holds the control byte " + hex(b)};
  }
  if (bytes.size() != help_text_length)
    return FormatError{1, "a help text must be " + std::to_string(help_text_length) +
                              " characters, not " + std::to_string(bytes.size())};
  return std::nullopt;
}

}  // namespace tools
