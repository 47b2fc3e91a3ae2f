// What the terminal's terminfo entry and the environment say about it.
// (Kept apart: <term.h> defines macros that clash with ordinary names.)
#pragma once

#include <vector>

#include "console/key_decoder.h"
#include "console/painter.h"

namespace console {

struct TerminalFacts {
  ColourDepth depth = ColourDepth::ansi_16;
  bool utf8 = false;
  std::vector<KeyString> key_strings;  // terminfo's first, then the built-in forms
  bool cursor_shape = false;           // DECSCUSR: terminfo's Ss, or the xterm family
  bool erase_in_background = false;    // terminfo's bce: an erase fills in the colour in force
};

// Reads terminfo for the terminal on fd, COLORTERM and the locale's charset.
// The locale must already be set from the environment.
TerminalFacts probe_terminal(int fd);

}  // namespace console
