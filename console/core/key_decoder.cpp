#include "console/core/key_decoder.h"

#include <array>
#include <cwchar>
#include <initializer_list>
#include <optional>

#include "console/core/ansi_parser.h"
#include "console/core/cp437.h"

namespace console {
namespace {

constexpr char esc = 0x1B;

// Every form a PC key takes on the common terminals, one key a row.
struct KeyForms {
  std::uint8_t scan_code;
  std::array<std::string_view, 4> forms;  // unused ones empty
};

// clang-format off
constexpr KeyForms builtin_keys[] = {
    //                 xterm        application  VT220        Linux console, rxvt
    {scan::f1,        {"\x1bOP",    "",          "\x1b[11~",  "\x1b[[A"}},
    {scan::f2,        {"\x1bOQ",    "",          "\x1b[12~",  "\x1b[[B"}},
    {scan::f3,        {"\x1bOR",    "",          "\x1b[13~",  "\x1b[[C"}},
    {scan::f4,        {"\x1bOS",    "",          "\x1b[14~",  "\x1b[[D"}},
    {scan::f5,        {"\x1b[15~",  "",          "",          "\x1b[[E"}},
    {scan::f6,        {"\x1b[17~"}},
    {scan::f7,        {"\x1b[18~"}},
    {scan::f8,        {"\x1b[19~"}},
    {scan::f9,        {"\x1b[20~"}},
    {scan::f10,       {"\x1b[21~"}},
    {scan::home,      {"\x1b[H",    "\x1bOH",    "\x1b[1~",   "\x1b[7~"}},
    {scan::end,       {"\x1b[F",    "\x1bOF",    "\x1b[4~",   "\x1b[8~"}},
    {scan::up,        {"\x1b[A",    "\x1bOA"}},
    {scan::down,      {"\x1b[B",    "\x1bOB"}},
    {scan::right,     {"\x1b[C",    "\x1bOC"}},
    {scan::left,      {"\x1b[D",    "\x1bOD"}},
    {scan::page_up,   {"\x1b[5~"}},
    {scan::page_down, {"\x1b[6~"}},
    {scan::insert,    {"\x1b[2~"}},
    {scan::del,       {"\x1b[3~"}},
};
// clang-format on

// More held bytes than the longest key string or report takes (xterm's
// primary device attributes run to 38).
constexpr std::size_t max_sequence = KeyDecoder::max_held_bytes;

constexpr int esc_wait_ms = 50;       // how long a lone ESC waits to become a sequence
constexpr int string_wait_ms = 2000;  // how long a string's next byte may take
constexpr std::size_t kept_answers = 8;

// What the bytes at the front of the held ones make, and how many it takes.
struct Decoded {
  enum class Gives : std::uint8_t { nothing, code, extended, end, string, report };
  std::size_t length = 0;  // 0: more bytes must come to decide
  Gives gives = Gives::nothing;
  std::uint8_t code = 0;  // the code, an extended key's scan code, or a string's introducer
};

constexpr Decoded more_needed{};
constexpr Decoded swallowed(std::size_t length) {
  return {length, Decoded::Gives::nothing, 0};
}
constexpr Decoded code(std::size_t length, std::uint8_t c) {
  return {length, Decoded::Gives::code, c};
}
constexpr Decoded extended(std::size_t length, std::uint8_t scan_code) {
  return {length, Decoded::Gives::extended, scan_code};
}

// A key string of the table: the longest that the held bytes start with
// (the first of equals), more_needed while they may still grow into one, or
// nothing when no key starts so.
std::optional<Decoded> table_key(const std::vector<KeyString>& table, std::string_view held) {
  std::optional<Decoded> found;
  for (const KeyString& k : table) {
    if (k.bytes.empty()) continue;
    if (held.starts_with(k.bytes)) {
      if (!found || k.bytes.size() > found->length) found = extended(k.bytes.size(), k.scan_code);
    } else if (std::string_view(k.bytes).starts_with(held)) {
      return more_needed;
    }
  }
  return found;
}

// Watches the console's parser through one escape sequence.
struct SequenceWatch {
  void print(std::uint8_t) {}
  void execute(std::uint8_t) {}
  void csi_dispatch(const CsiCommand& c) {
    dispatched = true;
    command = c;
  }
  bool dispatched = false;
  CsiCommand command{};
};

// Feeds bytes to the parser until the sequence it is in ends: at its final
// byte, where a byte breaks it off, or before an ESC that starts another.
// Answers how many of the bytes it took; nothing while it has not ended.
std::optional<std::size_t> feed_to_end(AnsiParser& parser, SequenceWatch& watch,
                                       std::string_view bytes) {
  using State = AnsiParser::State;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const State before = parser.state();
    if (before == State::csi_param && bytes[i] == esc) return i;
    parser.feed(static_cast<std::uint8_t>(bytes[i]), watch);
    if (parser.state() == State::ground) return i + 1;
  }
  return std::nullopt;
}

// ESC [ and no key of the table: swallowed where the console's parser ends
// it. The X10 mouse report has three bytes after its final 'M'. A device
// attributes report (a private marker, final 'c') is an answer, kept.
Decoded unknown_csi(std::string_view held) {
  AnsiParser parser;
  SequenceWatch watch;
  const auto ended = feed_to_end(parser, watch, held);
  if (!ended) return more_needed;
  const std::size_t length = *ended;
  const CsiCommand& c = watch.command;
  if (!watch.dispatched) return swallowed(length);
  if (c.final == 'M' && length == 3) return held.size() >= 6 ? swallowed(6) : more_needed;
  const bool report = c.final == 'c' && (c.foreign == '?' || c.foreign == '>' || c.foreign == '=');
  return report ? Decoded{length, Decoded::Gives::report, 0} : swallowed(length);
}

// ESC O and a key the table lacks: the three bytes are swallowed.
Decoded unknown_ss3(std::string_view held) {
  return held.size() < 3 ? more_needed : swallowed(3);
}

// ESC and a letter is Alt and that letter: the scan code of its key on the
// PC's keyboard, whose rows start at Q, A and Z.
Decoded alt_letter(char letter) {
  using namespace std::string_view_literals;
  constexpr std::string_view keyboard = "QWERTYUIOP\0\0\0\0ASDFGHJKL\0\0\0\0\0ZXCVBNM"sv;
  const char upper = (letter >= 'a' && letter <= 'z') ? static_cast<char>(letter - 32) : letter;
  const auto at = keyboard.find(upper);
  if (at == std::string_view::npos) return swallowed(2);
  return extended(2, static_cast<std::uint8_t>(scan::alt_q + at));
}

bool is_letter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// ESC and one of these starts a string that runs to ST (ESC \) or BEL:
// DCS, OSC, SOS, PM, APC.
bool starts_string(char c) {
  return c == 'P' || c == ']' || c == 'X' || c == '^' || c == '_';
}

Decoded decode_escape(const std::vector<KeyString>& table, std::string_view held) {
  if (const auto key = table_key(table, held)) return *key;
  if (held.size() < 2) return more_needed;  // a lone ESC waits for the caller's timeout
  if (held[1] == '[') return unknown_csi(held);
  if (held[1] == 'O') return unknown_ss3(held);
  if (starts_string(held[1]))
    return {2, Decoded::Gives::string, static_cast<std::uint8_t>(held[1])};
  if (is_letter(held[1])) return alt_letter(held[1]);
  return code(1, 27);  // ESC pressed twice, or followed at once by an ordinary key
}

// Length of a UTF-8 sequence from its first byte; 0 if it cannot start one.
std::size_t utf8_length(std::uint8_t b) {
  if (b >= 0xC2 && b <= 0xDF) return 2;
  if (b >= 0xE0 && b <= 0xEF) return 3;
  if (b >= 0xF0 && b <= 0xF4) return 4;
  return 0;
}

// A character outside code page 437 gives nothing but takes its bytes.
Decoded character(std::size_t length, char32_t c) {
  const auto cp437 = unicode_to_cp437(c);
  return cp437 ? code(length, *cp437) : swallowed(length);
}

Decoded decode_utf8(std::string_view held) {
  const auto first = static_cast<std::uint8_t>(held[0]);
  const std::size_t n = utf8_length(first);
  if (n == 0) return swallowed(1);
  if (held.size() < n) return more_needed;
  char32_t c = first & (0xFF >> (n + 1));
  for (std::size_t i = 1; i < n; ++i) {
    const auto b = static_cast<std::uint8_t>(held[i]);
    if ((b & 0xC0) != 0x80) return swallowed(1);  // broken sequence: drop its first byte
    c = (c << 6) | (b & 0x3F);
  }
  return character(n, c);
}

Decoded decode_text(std::string_view held, Charset charset, bool nul_scan_codes) {
  const auto b = static_cast<std::uint8_t>(held[0]);
  if (b == 0x03) return {1, Decoded::Gives::end, 0};  // Ctrl-C ends the reader
  if (b == 0x00 && nul_scan_codes) {
    if (held.size() < 2) return more_needed;
    const auto scan_code = static_cast<std::uint8_t>(held[1]);
    return extended(2, scan_code == 0 ? scan::ctrl_at : scan_code);
  }
  if (b == 0x00) return extended(1, scan::ctrl_at);
  if (b == 0x7F) return code(1, 8);  // DEL is the Backspace key
  if (b < 0x80 || charset == Charset::cp437) return code(1, b);
  if (charset == Charset::utf8) return decode_utf8(held);
  // A single-byte locale: the byte is a character of it.
  const wint_t wc = btowc(b);
  return wc == WEOF ? swallowed(1) : character(1, static_cast<char32_t>(wc));
}

}  // namespace

std::vector<KeyString> builtin_key_strings() {
  std::vector<KeyString> table;
  for (const KeyForms& key : builtin_keys)
    for (std::string_view form : key.forms)
      if (!form.empty()) table.push_back({std::string(form), key.scan_code});
  return table;
}

KeyDecoder::KeyDecoder(std::vector<KeyString> table, Charset charset, bool nul_scan_codes)
    : table_(std::move(table)), charset_(charset), nul_scan_codes_(nul_scan_codes) {}

// A byte at a time, so that a string's start hands what follows it to the
// skipper; the held bytes stay a handful.
void KeyDecoder::feed(std::string_view bytes) {
  std::size_t at = 0;
  while (at < bytes.size()) {
    if (skip_ != Skip::none) {
      at += skip(bytes.substr(at));
    } else {
      held_.push_back(bytes[at++]);
      decide_held();
    }
  }
}

// While bytes are skipped none is held.
void KeyDecoder::decide_held() {
  std::size_t taken = 0;
  while (taken < held_.size() && skip_ == Skip::none) {
    const std::size_t n = take_one(std::string_view(held_).substr(taken));
    if (n == 0) break;
    taken += n;
  }
  if (skip_ != Skip::none) {  // a string began: what followed its start is the string's
    const std::string rest = held_.substr(taken);
    held_.clear();
    feed(rest);
    return;
  }
  held_.erase(0, taken);
  if (held_.size() > max_sequence) {  // longer than any key: dropped where the parser ends it
    sequence_ = AnsiParser();
    SequenceWatch watch;
    (void)feed_to_end(sequence_, watch, held_);
    held_.clear();
    skip_ = Skip::sequence;
  }
}

std::size_t KeyDecoder::skip(std::string_view bytes) {
  if (skip_ != Skip::sequence) return skip_string(bytes);
  SequenceWatch watch;
  const auto ended = feed_to_end(sequence_, watch, bytes);
  if (!ended) return bytes.size();
  skip_ = Skip::none;
  return *ended;
}

// Through ST or BEL. ESC and anything but a backslash ends the string too;
// the ESC then starts what follows.
std::size_t KeyDecoder::skip_string(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char b = bytes[i];
    if (skip_ == Skip::string_escape) {
      end_string();
      if (b == '\\') return i + 1;
      held_.assign(1, esc);
      return i;
    }
    if (b == esc) {
      skip_ = Skip::string_escape;
    } else if (b == '\a') {
      end_string();
      return i + 1;
    } else if (++string_bytes_ > max_string_bytes) {
      skip_ = Skip::none;  // no terminal's answer runs so long: typing again
      return i + 1;
    } else if (string_.size() < kept_string_bytes + 1) {
      string_.push_back(b);
    }
  }
  return bytes.size();
}

void KeyDecoder::end_string() {
  skip_ = Skip::none;
  keep_answer(std::move(string_));
  string_.clear();
}

void KeyDecoder::keep_answer(std::string answer) {
  if (answers_.size() == kept_answers) answers_.pop_front();
  answers_.push_back(std::move(answer));
}

// An answer to the reader's question (ESC [ ? ... c) may come as slowly as a
// string; no key starts so.
int KeyDecoder::decision_wait_ms() const {
  if (skip_ == Skip::string || skip_ == Skip::string_escape) return string_wait_ms;
  if (std::string_view(held_).starts_with("\x1b[?")) return string_wait_ms;
  return undecided() ? esc_wait_ms : -1;
}

void KeyDecoder::timeout() {
  if (held_.size() == 1 && held_[0] == esc && skip_ == Skip::none) queue({27});
  held_.clear();
  skip_ = Skip::none;
  string_.clear();
}

void KeyDecoder::queue(std::initializer_list<std::uint8_t> codes) {
  if (events_.size() + codes.size() > max_queued_codes) return;
  for (std::uint8_t c : codes) events_.push_back({KeyEvent::Kind::key, c});
}

std::size_t KeyDecoder::take_one(std::string_view held) {
  const Decoded d =
      held[0] == esc ? decode_escape(table_, held) : decode_text(held, charset_, nul_scan_codes_);
  switch (d.gives) {
    case Decoded::Gives::nothing:
      break;
    case Decoded::Gives::code:
      queue({d.code});
      break;
    case Decoded::Gives::extended:
      queue({0, d.code});
      break;
    case Decoded::Gives::end:
      end_typed_ = true;
      break;
    case Decoded::Gives::report:
      keep_answer(std::string(held.substr(1, d.length - 1)));
      break;
    case Decoded::Gives::string:
      skip_ = Skip::string;
      string_bytes_ = 0;
      string_.assign(1, static_cast<char>(d.code));
      break;
  }
  return d.length;
}

}  // namespace console
