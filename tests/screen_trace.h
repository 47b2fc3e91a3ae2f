// Runs one screen through the console's stream, byte by byte, and reports
// what it did: where it ended, whether it scrolled, whether it wrote the
// last cell of row 25.
#pragma once

#include <string>

#include "console/core/ansi_stream.h"
#include "console/core/screen.h"

namespace testing_support {

struct ScreenTrace {
  console::ScreenModel screen;  // as the screen leaves it (before the reader's newline)
  bool wrote_last_cell = false;
  int scrolls = 0;
  int last_scroll_byte = -1;  // offset of the byte that scrolled last
};

inline ScreenTrace trace_screen(const std::string& bytes, const console::ScreenModel& before = {}) {
  ScreenTrace t;
  t.screen = before;
  console::AnsiStream stream(t.screen);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char b = bytes[i];
    const bool glyph = !stream.in_sequence() && b != '\x1b' && b != '\n';
    const bool at_last_cell = t.screen.col == 79 && t.screen.row == 24;
    if (glyph && at_last_cell) t.wrote_last_cell = true;
    if ((glyph && at_last_cell) || (!stream.in_sequence() && b == '\n' && t.screen.row == 24)) {
      ++t.scrolls;
      t.last_scroll_byte = static_cast<int>(i);
    }
    stream.write(std::string_view(&b, 1));
  }
  return t;
}

}  // namespace testing_support
