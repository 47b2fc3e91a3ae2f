// Turns what a terminal sends into the PC's key codes.
//
// A key string from the table (terminfo's, then the usual xterm, VT220, rxvt
// and Linux console forms) becomes 0 and its scan code. Any other escape
// sequence (mouse and focus reports, paste markers, keys the PC lacks) is
// swallowed whole, and so is a terminal's string (DCS, OSC, APC, PM, SOS:
// the answers to what the reader asks at start, however late they come). A
// lone ESC is decided by the caller's short wait.
#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "console/core/ansi_parser.h"
#include "console/core/backend.h"
#include "console/core/painter.h"
#include "console/core/scan_codes.h"

namespace console {

struct KeyString {
  std::string bytes;
  std::uint8_t scan_code;
};

// The forms every common terminal sends, whatever its terminfo says.
std::vector<KeyString> builtin_key_strings();

class KeyDecoder {
 public:
  // Codes kept for the reader (the PC kept 15 keys); what is typed beyond
  // them is dropped whole, a key at a time.
  static constexpr std::size_t max_queued_codes = 256;
  // The most a terminal's string may hold before what follows counts as
  // typing again (an answer is a few dozen bytes).
  static constexpr std::size_t max_string_bytes = 4096;
  // Of each string, this much is kept for whoever asked for it.
  static constexpr std::size_t kept_string_bytes = 256;
  // The most bytes that wait to be decided; a sequence that grows longer is
  // dropped through its final byte.
  static constexpr std::size_t max_held_bytes = 64;

  // Earlier entries win where two give the same bytes. The charset is the
  // terminal's: what a typed byte above 0x7F means. With nul_scan_codes, a
  // NUL and the byte after it are one extended key, as a PC terminal sends
  // its function keys (ANSI.SYS, DoorWay).
  KeyDecoder(std::vector<KeyString> table, Charset charset, bool nul_scan_codes = false);

  void feed(std::string_view bytes);
  // No byte came within decision_wait_ms: a lone ESC is the ESC key; an
  // unfinished sequence or string is dropped.
  void timeout();
  // Bytes wait for more to decide what they are.
  bool undecided() const { return !held_.empty() || skip_ != Skip::none; }
  // How long undecided bytes wait for more: short for an ESC that may be
  // the key, long for a string a slow link may still be sending.
  int decision_wait_ms() const;
  // How many bytes wait to be decided: at most max_held_bytes.
  std::size_t held_bytes() const { return held_.size(); }
  std::deque<KeyEvent>& events() { return events_; }
  const std::deque<KeyEvent>& events() const { return events_; }
  // Ctrl-C was typed: the reader is to end, whatever keys came before it.
  bool end_typed() const { return end_typed_; }
  // The terminal's answers, oldest first, the last few only: each string
  // that ended (its introducer, P ] _ ^ or X, then up to kept_string_bytes of
  // its content) and each device attributes report ("[?64;1c", "[>41;379;0c").
  std::deque<std::string>& answers() { return answers_; }

 private:
  enum class Skip : std::uint8_t { none, sequence, string, string_escape };

  // Takes one key (or one swallowed sequence) from the front of held and
  // answers how many bytes it took: 0 when more bytes must come first.
  std::size_t take_one(std::string_view held);
  // Decides what it can of the held bytes.
  void decide_held();
  // Drops bytes of an over-long sequence or a string; answers how many.
  std::size_t skip(std::string_view bytes);
  std::size_t skip_string(std::string_view bytes);
  void end_string();
  void keep_answer(std::string answer);
  void queue(std::initializer_list<std::uint8_t> codes);

  std::vector<KeyString> table_;
  Charset charset_;
  bool nul_scan_codes_;
  std::string held_;  // bytes that wait for more
  Skip skip_ = Skip::none;
  AnsiParser sequence_;           // through an over-long sequence being dropped
  std::size_t string_bytes_ = 0;  // of the string being skipped
  std::string string_;            // its introducer and the start of its content
  std::deque<KeyEvent> events_;
  std::deque<std::string> answers_;
  bool end_typed_ = false;
};

}  // namespace console
