// What the terminal's terminfo entry and the environment say about it.
// (Kept apart: <term.h> defines macros that clash with ordinary names.)
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/core/key_decoder.h"
#include "console/core/painter.h"
#include "console/posix/settings.h"

namespace console {

struct TerminalFacts {
  ColourDepth depth = ColourDepth::ansi_16;
  Charset charset = Charset::ascii;
  std::vector<KeyString> key_strings;  // terminfo's first, then the built-in forms
  std::string cursor_default;          // terminfo's Se: the terminal's own cursor style
  bool erase_in_background = false;    // terminfo's bce: an erase fills in the colour in force
  // One of the PC's own terminals (a BBS terminal, ANSI.SYS): ANSI.SYS's
  // sequences and colours only, the code page's bytes, no private modes.
  bool pc_terminal = false;
};

// A terminal type of the PC's own terminals: syncterm, ansi-bbs, pcansi,
// ansi.sys and their variants, and "ansi" itself, which BBS terminals send.
bool is_pc_terminal_type(std::string_view term);

// The charset to draw in: the setting, else a PC terminal's code page, else
// the locale's (code page 437, UTF-8, or ASCII).
Charset choose_charset(std::optional<Charset> setting, bool pc_terminal,
                       std::string_view locale_codeset);

// COLORFGBG's foreground, where it is a palette number ("15;default;0").
std::optional<int> foreground_of_colorfgbg(std::string_view value);

// Reads terminfo for the terminal on fd, TERM, COLORTERM and the locale's
// charset, with the settings over them. The locale must already be set
// from the environment.
TerminalFacts probe_terminal(int fd, const Settings& settings);

}  // namespace console
