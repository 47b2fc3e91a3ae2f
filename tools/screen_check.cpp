#include "tools/screen_check.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

#include "console/core/ansi_parser.h"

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

// What the console's own parser makes of a screen, against the format: the
// five controls are executed inside a sequence as out of one (none but LF
// belongs there), a sequence holds digits and ';' alone and ends at a letter,
// and ESC always starts one.
class FormatCheck {
 public:
  explicit FormatCheck(std::string_view bytes) : bytes_(bytes) {}

  std::optional<FormatError> run() {
    using State = console::AnsiParser::State;
    for (at_ = 0; at_ < bytes_.size() && !error_; ++at_) {
      const auto b = static_cast<std::uint8_t>(bytes_[at_]);
      if (const char* what = forbidden_control(b)) return fail(at_, std::string("holds ") + what);
      const State before = parser_.state();
      if (before == State::ground && b == 0x1B) sequence_start_ = at_;
      parser_.feed(b, *this);
      if (error_) break;
      const State after = parser_.state();
      if (before == State::escape && after != State::csi_param)
        return fail(sequence_start_, "ESC not followed by '['");
      if (before == State::csi_param && after != State::csi_param && !dispatched_) return inside(b);
      dispatched_ = false;
    }
    if (!error_ && parser_.state() != State::ground)
      return fail(sequence_start_, "a sequence without its letter at the end");
    return error_;
  }

  void print(std::uint8_t) {}
  void execute(std::uint8_t control) {
    if (parser_.state() == console::AnsiParser::State::csi_param) inside(control);
  }
  void csi_dispatch(const console::CsiCommand& command) {
    dispatched_ = true;
    if (command.ignored) {
      inside(static_cast<std::uint8_t>(command.foreign));
    } else if (!is_letter(static_cast<std::uint8_t>(command.final))) {
      inside(static_cast<std::uint8_t>(command.final));
    }
  }

 private:
  std::optional<FormatError> fail(std::size_t offset, std::string message) {
    if (!error_) error_ = FormatError{line_at(bytes_, offset), std::move(message)};
    return error_;
  }
  std::optional<FormatError> inside(std::uint8_t b) {
    return fail(at_, "a sequence without its letter (" + hex(b) + " inside it)");
  }

  std::string_view bytes_;
  console::AnsiParser parser_;
  std::size_t at_ = 0;
  std::size_t sequence_start_ = 0;
  bool dispatched_ = false;
  std::optional<FormatError> error_;
};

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
  return FormatCheck(bytes).run();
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
