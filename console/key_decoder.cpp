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

// More held bytes than the longest key string or report takes.
constexpr std::size_t max_sequence = 32;

// The PC gives Ctrl-@ as an extended key with this scan code.
constexpr std::uint8_t ctrl_at_scan = 3;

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

// The length of an unknown CSI through its final byte; 0 while it is unfinished.
std::size_t csi_length(std::string_view held) {
  if (held.size() >= 3 && held[2] == 'M')  // X10 mouse report: 3 bytes follow
    return held.size() >= 6 ? 6 : 0;
  for (std::size_t i = 2; i < held.size(); ++i) {
    const auto b = static_cast<std::uint8_t>(held[i]);
    if (b >= 0x40 && b <= 0x7E) return i + 1;
  }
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
  if (skipping_) bytes = skip_sequence(bytes);
  held_.append(bytes);
  std::size_t taken = 0;
  while (taken < held_.size() && !skipping_) {
    const std::size_t n = take_one(std::string_view(held_).substr(taken));
    if (n == 0) break;
    taken += n;
  }
  held_.erase(0, taken);
  if (held_.size() > max_sequence) {  // longer than any key: dropped through its final byte
    held_.clear();
    skipping_ = true;
  }
}

std::string_view KeyDecoder::skip_sequence(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<std::uint8_t>(bytes[i]);
    if (b >= 0x40 && b <= 0x7E) {
      skipping_ = false;
      return bytes.substr(i + 1);
    }
  }
  return {};
}

void KeyDecoder::timeout() {
  if (held_.size() == 1 && held_[0] == esc) emit(27);
  held_.clear();
  skipping_ = false;
}

std::size_t KeyDecoder::take_one(std::string_view held) {
  return held[0] == esc ? take_escape(held) : take_text(held);
}

KeyDecoder::Match KeyDecoder::match_table(std::string_view held, std::size_t& length,
                                          std::uint8_t& scan_code) const {
  Match result = Match::none;
  for (const KeyString& k : table_) {
    if (k.bytes.empty()) continue;
    if (held.starts_with(k.bytes)) {
      if (result == Match::none || k.bytes.size() > length) {  // the longest; the first of equals
        length = k.bytes.size();
        scan_code = k.scan_code;
      }
      result = Match::done;
    } else if (std::string_view(k.bytes).starts_with(held)) {
      return Match::partial;  // more bytes may still make this key
    }
  }
  return result;
}

std::size_t KeyDecoder::take_escape(std::string_view held) {
  std::size_t length = 0;
  std::uint8_t scan_code = 0;
  const Match m = match_table(held, length, scan_code);
  if (m == Match::partial) return 0;
  if (m == Match::done) {
    emit_extended(scan_code);
    return length;
  }
  if (held.size() < 2) return 0;
  const char second = held[1];
  if (second == '[') return csi_length(held);         // an unknown CSI: swallowed whole
  if (second == 'O') return held.size() < 3 ? 0 : 3;  // an unknown SS3 key
  if (is_letter(second)) {                            // Alt and a letter
    const std::uint8_t alt = alt_scan_code(second);
    if (alt != 0) emit_extended(alt);
    return 2;
  }
  emit(27);  // ESC pressed twice, or followed at once by an ordinary key
  return 1;
}

std::size_t KeyDecoder::take_text(std::string_view held) {
  const auto b = static_cast<std::uint8_t>(held[0]);
  if (b == 0x03) {  // Ctrl-C ends the reader
    events_.push_back({KeyEvent::Kind::end, 0});
    return 1;
  }
  if (b == 0x00) {  // Ctrl-@ (Ctrl-Space): the PC's extended key 0, 3
    emit_extended(ctrl_at_scan);
    return 1;
  }
  if (b < 0x80) {
    emit(b == 0x7F ? 8 : b);
    return 1;
  }
  if (!utf8_) {  // a single-byte locale: the byte is a character of it
    const wint_t wc = btowc(b);
    if (wc != WEOF)
      if (auto code = unicode_to_cp437(static_cast<char32_t>(wc))) emit(*code);
    return 1;
  }
  const std::size_t n = utf8_length(b);
  if (n == 0) return 1;
  if (held.size() < n) return 0;
  char32_t cp = b & (0xFF >> (n + 1));
  for (std::size_t i = 1; i < n; ++i) {
    const auto c = static_cast<std::uint8_t>(held[i]);
    if ((c & 0xC0) != 0x80) return 1;  // broken sequence: drop its first byte
    cp = (cp << 6) | (c & 0x3F);
  }
  if (auto code = unicode_to_cp437(cp)) emit(*code);
  return n;
}

}  // namespace console
