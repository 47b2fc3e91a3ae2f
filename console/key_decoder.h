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

namespace console {

namespace scan {
inline constexpr std::uint8_t f1 = 0x3B, f2 = 0x3C, f3 = 0x3D, f4 = 0x3E, f5 = 0x3F, f6 = 0x40,
                              f7 = 0x41, f8 = 0x42, f9 = 0x43, f10 = 0x44, home = 0x47, up = 0x48,
                              page_up = 0x49, left = 0x4B, right = 0x4D, end = 0x4F, down = 0x50,
                              page_down = 0x51, insert = 0x52, del = 0x53;
}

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
  bool undecided() const { return !held_.empty(); }
  std::deque<KeyEvent>& events() { return events_; }

 private:
  enum class Match { none, partial, done };
  // Tries to take one key from the front of held_; false when more bytes are needed.
  bool take_one();
  bool take_escape();
  bool take_text();
  Match match_table(std::size_t& length, std::uint8_t& scan) const;
  void emit(std::uint8_t code) { events_.push_back({KeyEvent::Kind::key, code}); }
  void emit_extended(std::uint8_t scan_code) {
    emit(0);
    emit(scan_code);
  }

  std::vector<KeyString> table_;
  bool utf8_;
  std::string held_;
  std::deque<KeyEvent> events_;
};

}  // namespace console
