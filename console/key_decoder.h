// Turns what a terminal sends into the PC's key codes.
//
// A key string from the table (terminfo's, then the usual xterm, VT220, rxvt
// and Linux console forms) becomes 0 and its scan code. Any other escape
// sequence (mouse and focus reports, paste markers, keys the PC lacks) is
// swallowed whole. A lone ESC is decided by the caller's short wait.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "console/backend.h"
#include "console/scan_codes.h"

namespace console {

struct KeyString {
  std::string bytes;
  std::uint8_t scan_code;
};

// The forms every common terminal sends, whatever its terminfo says.
std::vector<KeyString> builtin_key_strings();

class KeyDecoder {
 public:
  // Earlier entries win where two give the same bytes.
  KeyDecoder(std::vector<KeyString> table, bool utf8);

  void feed(std::string_view bytes);
  // No byte came within the wait: a lone ESC is the ESC key; an unfinished
  // sequence is dropped.
  void timeout();
  // Bytes wait for more to decide what they are.
  bool undecided() const { return !held_.empty() || skipping_; }
  // How many bytes wait: never more than the longest key's worth.
  std::size_t held_bytes() const { return held_.size(); }
  std::deque<KeyEvent>& events() { return events_; }
  const std::deque<KeyEvent>& events() const { return events_; }

 private:
  // Takes one key (or one swallowed sequence) from the front of held and
  // answers how many bytes it took: 0 when more bytes must come first.
  std::size_t take_one(std::string_view held);
  // Drops bytes through the final byte of an over-long sequence; the rest.
  std::string_view skip_sequence(std::string_view bytes);

  std::vector<KeyString> table_;
  bool utf8_;
  std::string held_;       // bytes that wait for more, never more than a key's worth
  bool skipping_ = false;  // inside an over-long sequence being dropped
  std::deque<KeyEvent> events_;
};

}  // namespace console
