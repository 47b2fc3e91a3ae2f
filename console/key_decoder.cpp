#include "console/key_decoder.h"

#include <cwchar>

#include "console/cp437.h"

namespace console {
namespace {

constexpr char esc = 0x1B;

// Alt and a letter: the PC's scan code of that letter's key.
using namespace std::string_view_literals;
constexpr std::string_view alt_letters = "QWERTYUIOP\0\0\0\0ASDFGHJKL\0\0\0\0\0ZXCVBNM"sv;
constexpr std::uint8_t alt_first_scan = 0x10;

std::uint8_t alt_scan_code(char letter) {
  const char upper = (letter >= 'a' && letter <= 'z') ? static_cast<char>(letter - 32) : letter;
  const auto at = alt_letters.find(upper);
  return at == std::string_view::npos ? 0 : static_cast<std::uint8_t>(alt_first_scan + at);
}

bool is_letter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Length of a UTF-8 sequence from its first byte; 0 if it cannot start one.
std::size_t utf8_length(std::uint8_t b) {
  if (b >= 0xC2 && b <= 0xDF) return 2;
  if (b >= 0xE0 && b <= 0xEF) return 3;
  if (b >= 0xF0 && b <= 0xF4) return 4;
  return 0;
}

}  // namespace

std::vector<KeyString> builtin_key_strings() {
  using namespace scan;
  return {
      {"\x1bOP", f1},         {"\x1b[11~", f1},    {"\x1b[[A", f1},   {"\x1bOQ", f2},
      {"\x1b[12~", f2},       {"\x1b[[B", f2},     {"\x1bOR", f3},    {"\x1b[13~", f3},
      {"\x1b[[C", f3},        {"\x1bOS", f4},      {"\x1b[14~", f4},  {"\x1b[[D", f4},
      {"\x1b[15~", f5},       {"\x1b[[E", f5},     {"\x1b[17~", f6},  {"\x1b[18~", f7},
      {"\x1b[19~", f8},       {"\x1b[20~", f9},    {"\x1b[21~", f10}, {"\x1b[H", home},
      {"\x1bOH", home},       {"\x1b[1~", home},   {"\x1b[7~", home}, {"\x1b[F", end},
      {"\x1bOF", end},        {"\x1b[4~", end},    {"\x1b[8~", end},  {"\x1b[A", up},
      {"\x1bOA", up},         {"\x1b[B", down},    {"\x1bOB", down},  {"\x1b[C", right},
      {"\x1bOC", right},      {"\x1b[D", left},    {"\x1bOD", left},  {"\x1b[5~", page_up},
      {"\x1b[6~", page_down}, {"\x1b[2~", insert}, {"\x1b[3~", del},
  };
}

KeyDecoder::KeyDecoder(std::vector<KeyString> table, bool utf8)
    : table_(std::move(table)), utf8_(utf8) {}

void KeyDecoder::feed(std::string_view bytes) {
  held_.append(bytes);
  while (!held_.empty() && take_one()) {
  }
}

void KeyDecoder::timeout() {
  if (held_.size() == 1 && held_[0] == esc) emit(27);
  held_.clear();
}

bool KeyDecoder::take_one() {
  return held_[0] == esc ? take_escape() : take_text();
}

KeyDecoder::Match KeyDecoder::match_table(std::size_t& length, std::uint8_t& scan_code) const {
  Match result = Match::none;
  for (const KeyString& k : table_) {
    if (k.bytes.empty()) continue;
    if (held_.starts_with(k.bytes)) {
      if (result == Match::none || k.bytes.size() > length) {  // the longest; the first of equals
        length = k.bytes.size();
        scan_code = k.scan_code;
      }
      result = Match::done;
    } else if (k.bytes.starts_with(held_)) {
      return Match::partial;  // more bytes may still make this key
    }
  }
  return result;
}

bool KeyDecoder::take_escape() {
  std::size_t length = 0;
  std::uint8_t scan_code = 0;
  const Match m = match_table(length, scan_code);
  if (m == Match::partial) return false;
  if (m == Match::done) {
    emit_extended(scan_code);
    held_.erase(0, length);
    return true;
  }
  if (held_.size() < 2) return false;
  const char second = held_[1];
  if (second == '[') {  // an unknown CSI: swallow it through its final byte
    if (held_.size() >= 3 && held_[2] == 'M') {  // X10 mouse report: 3 bytes follow
      if (held_.size() < 6) return false;
      held_.erase(0, 6);
      return true;
    }
    for (std::size_t i = 2; i < held_.size(); ++i) {
      const auto b = static_cast<std::uint8_t>(held_[i]);
      if (b >= 0x40 && b <= 0x7E) {
        held_.erase(0, i + 1);
        return true;
      }
    }
    return false;
  }
  if (second == 'O') {  // an unknown SS3 key
    if (held_.size() < 3) return false;
    held_.erase(0, 3);
    return true;
  }
  if (second == esc) {  // ESC pressed twice
    emit(27);
    held_.erase(0, 1);
    return true;
  }
  if (is_letter(second)) {  // Alt and a letter
    const std::uint8_t alt = alt_scan_code(second);
    if (alt != 0) emit_extended(alt);
    held_.erase(0, 2);
    return true;
  }
  emit(27);  // ESC followed at once by an ordinary key
  held_.erase(0, 1);
  return true;
}

bool KeyDecoder::take_text() {
  const auto b = static_cast<std::uint8_t>(held_[0]);
  if (b == 0x03) {  // Ctrl-C ends the reader
    events_.push_back({KeyEvent::Kind::end, 0});
    held_.erase(0, 1);
    return true;
  }
  if (b < 0x80) {
    emit(b == 0x7F ? 8 : b);
    held_.erase(0, 1);
    return true;
  }
  if (!utf8_) {  // a single-byte locale: the byte is a character of it
    const wint_t wc = btowc(b);
    if (wc != WEOF)
      if (auto code = unicode_to_cp437(static_cast<char32_t>(wc))) emit(*code);
    held_.erase(0, 1);
    return true;
  }
  const std::size_t n = utf8_length(b);
  if (n == 0) {
    held_.erase(0, 1);
    return true;
  }
  if (held_.size() < n) return false;
  char32_t cp = b & (0xFF >> (n + 1));
  for (std::size_t i = 1; i < n; ++i) {
    const auto c = static_cast<std::uint8_t>(held_[i]);
    if ((c & 0xC0) != 0x80) {  // broken sequence: drop its first byte
      held_.erase(0, 1);
      return true;
    }
    cp = (cp << 6) | (c & 0x3F);
  }
  if (auto code = unicode_to_cp437(cp)) emit(*code);
  held_.erase(0, n);
  return true;
}

}  // namespace console
