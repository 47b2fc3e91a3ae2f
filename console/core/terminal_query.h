// What the reader asks a terminal at start, and what the answers tell: does
// it draw 24-bit colour (where TERM and COLORTERM do not say), which cursor
// style and colour it has (to give them back as they were at the end), and
// which terminal it is. The answers come as keys do; the key decoder keeps
// them (console/core/key_decoder.h) and they are folded in here one at a time,
// however late they come.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace console {

struct TerminalAnswers {
  bool complete = false;            // the primary device attributes, asked last, came
  bool true_colour = false;         // a 24-bit colour was kept, or the RGB capability is there
  std::optional<int> cursor_style;  // DECSCUSR's parameter in force
  std::optional<std::string> cursor_colour;  // as the terminal named it ("rgb:0000/0000/0000")
  std::optional<int> terminal_id;      // secondary device attributes: 41 xterm, 85 rxvt-unicode
  std::optional<int> rxvt_version;     // rxvt-unicode's own answer: 930 for 9.30
  std::map<int, std::string> palette;  // colours asked for by number
};

// What is known of the terminal besides its answers.
struct TerminalKnown {
  std::string term;                     // TERM
  std::string cursor_default;           // terminfo's Se: what gives the cursor its own style back
  std::optional<int> foreground_index;  // COLORFGBG's foreground, a palette number
};

// The questions: a 24-bit background set and read back (DECRQSS) and the
// terminfo capability RGB (XTGETTCAP), the attributes reset; the cursor's
// style (DECRQSS) and colour; secondary device attributes; for rxvt-unicode
// its version and the foreground's colour; and last the primary device
// attributes, which every terminal answers, so the wait can end at once.
std::string terminal_query(const TerminalKnown& known);

// Folds one answer in, as the key decoder keeps it: its introducer first
// ("P1$r..." a DCS string, "]12;rgb:..." an OSC, "[?64;1c" a report).
void take_answer(TerminalAnswers& answers, std::string_view answer);

// 24-bit colour, where the terminal said so or is known by name and
// version to draw it (rxvt-unicode from 9.30, st).
bool draws_true_colour(const TerminalAnswers& answers, const TerminalKnown& known);

// What gives the cursor's style back at the end, if the reader may change
// it: the style the terminal answered, else its own default where that can
// be named (terminfo's Se; rxvt-unicode's steady block). Nothing where
// neither is known: the shape is then left alone.
std::optional<std::string> cursor_style_restore(const TerminalAnswers& answers,
                                                const TerminalKnown& known);

// The cursor colour to give back at the end, where the terminal's cursor is
// too dark to be seen on the black screen and the reader may set it.
std::optional<std::string> cursor_colour_restore(const TerminalAnswers& answers,
                                                 const TerminalKnown& known);

// The sequence that sets the cursor colour to spec (an X colour: "#aaaaaa",
// "rgb:0000/0000/0000").
std::string set_cursor_colour(std::string_view spec);

}  // namespace console
