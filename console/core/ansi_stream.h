// The output stream: performs the ANSI.SYS sequences on the cell model.
//
// Dialect:
//   ESC[nA CUU  ESC[nB CUD  ESC[nC CUF  ESC[nD CUB   count 0 or missing = 1, clamped at the edges
//   ESC[r;cH ESC[r;cf CUP   missing or 0 = 1, clamped
//   ESC[nJ ED   clears the whole screen in the current attributes, cursor home
//   ESC[K  EL   clears from the cursor to the end of the row
//   ESC[s  SCP  saves the cursor in the one slot; ESC[u RCP returns to it
//   ESC[...m SGR 0 reset, 1 bright, 5 blink, 30-37 / 40-47 colours (ANSI order),
//            missing = 0, other values ignored
//   LF: CR LF. CR: column 1. BS: one left. TAB: next multiple of 8. BEL: nothing drawn.
//   A glyph in column 80 wraps at once; a wrap or LF on row 25 scrolls the screen.
//   Every other byte below 0x20 but ESC (VT and FF among them) is a glyph, as on the PC.
// What is not in the list (see the parser's table in ansi_parser.h):
//   ESC and any byte but '[': both dropped.
//   Any other final byte: the sequence does nothing.
//   ':', '<' '=' '>' '?' or an intermediate (0x20-0x2F) inside: the sequence
//            is not ours and does nothing, through its final byte.
//   BEL BS TAB LF CR inside a sequence act where they stand; ESC starts anew;
//            any other byte breaks the sequence off and is dropped with it.
#pragma once

#include <cstdint>
#include <string_view>

#include "console/core/ansi_parser.h"
#include "console/core/screen.h"

namespace console {

struct StreamAttributes {
  std::uint8_t foreground = 7;  // PC colour 0-7
  std::uint8_t background = 0;
  bool bright = false;
  bool blink = false;

  std::uint8_t byte() const;
};

class AnsiStream {
 public:
  explicit AnsiStream(ScreenModel& screen) : screen_(screen) {}

  void write(std::string_view bytes);
  const StreamAttributes& attributes() const { return attributes_; }
  // Inside an unfinished sequence: the next byte is not a character.
  bool in_sequence() const { return parser_.state() != AnsiParser::State::ground; }

 private:
  friend struct StreamHandlers;
  friend class AnsiParser;

  // A run of glyphs, a row at a time.
  void print_run(const std::uint8_t* glyphs, std::size_t count);
  void print(std::uint8_t glyph) { print_run(&glyph, 1); }
  void execute(std::uint8_t control);
  void csi_dispatch(const CsiCommand& command);
  void line_feed();

  ScreenModel& screen_;
  AnsiParser parser_;
  StreamAttributes attributes_;
  std::uint8_t attr_ = attributes_.byte();  // attributes_ as a cell's byte
  int saved_col_ = 0;
  int saved_row_ = 0;
};

}  // namespace console
