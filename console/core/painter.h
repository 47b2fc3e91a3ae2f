// Paints the cell model on a terminal: only the cells that changed since the
// last paint are sent, each change in the fewest bytes the painter knows
// (colours by what changed, the shortest cursor move), and the terminal's
// cursor is left on the model's.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "console/core/screen.h"

namespace console {

// pc_16: the sixteen colours as ANSI.SYS sets them (30-37 and 40-47, the
// bright ones by bold), for the PC's own terminals; nothing is turned off
// there but by a reset.
enum class ColourDepth : std::uint8_t { true_colour, palette_256, ansi_16, pc_16 };

// How glyphs go out: UTF-8, the code page's own bytes (to a PC terminal), or
// the nearest ASCII.
enum class Charset : std::uint8_t { utf8, cp437, ascii };

struct PaintOptions {
  ColourDepth depth = ColourDepth::true_colour;
  Charset charset = Charset::utf8;
  // The terminal erases in the current background (terminfo's bce), so a
  // row's trailing blanks can go as one erase to the end of the line.
  bool erase_in_background = false;
  // The terminal wraps as soon as its last column is written, as the PC
  // does, so its bottom-right cell would scroll it: that cell stays blank.
  bool wraps_at_last_column = false;
};

// A cell as the terminal draws it: its glyph, and its colours as a look
// attribute (the foreground in bits 0-3, the background in bits 4-7, any of
// the sixteen, blink in bit 8).
struct Look {
  std::uint8_t ch = ' ';
  int attr = 0x07;
  bool operator==(const Look&) const = default;
};

// How a cell is drawn: one that a single colour covers whole (a full block,
// or a half block or shade of one colour on the same) is a blank in that
// colour, where the terminal takes any colour as a background, so that no
// glyph's edge can leave a seam between rows. The cell itself is unchanged.
Look look_of(const Cell& cell, ColourDepth depth);

// The SGR sequence that draws in a PC attribute (blink included).
std::string sgr_for(std::uint8_t attr, ColourDepth depth);
// The same for a look attribute.
std::string sgr_for_look(int attr, ColourDepth depth);
// The bytes that draw one code page 437 glyph.
void append_glyph(std::string& out, std::uint8_t ch, Charset charset);

class Painter {
 public:
  explicit Painter(PaintOptions options);

  // Bytes that bring the terminal from what it shows to `target`; valid
  // until the next paint.
  const std::string& paint(const ScreenModel& target);
  // The terminal's contents are unknown (new, cleared or resized): repaint all.
  void invalidate() { valid_ = false; }
  // Draws in other colours from now on (a terminal found to draw 24-bit colour).
  void set_depth(ColourDepth depth) {
    options_.depth = depth;
    invalidate();
  }
  // The terminal cell (1-based) where the model's top-left cell is drawn;
  // 1,1 unless set. Every cursor position is relative to it. Repaints all.
  void set_origin(int col, int row);
  // The terminal's width. Trailing blanks are erased to the end of the
  // line only where that is also the model's right edge; 0 (the default):
  // unknown, never.
  void set_terminal_columns(int columns) { terminal_columns_ = columns; }
  // The terminal's height; 0 (the default): unknown.
  void set_terminal_rows(int rows) { terminal_rows_ = rows; }

 private:
  struct Glyph {
    std::array<char, 4> bytes{};
    std::uint8_t size = 0;
  };
  using GlyphTable = std::array<Glyph, 256>;
  static GlyphTable make_glyphs(Charset charset);
  static const GlyphTable& glyph_table(Charset charset);
  void append_glyph(std::string& out, std::uint8_t ch) const;

  // What the terminal is known to hold; -1: unknown.
  struct Pen {
    int col = -1;  // model columns and rows
    int row = -1;
    int attr = -1;
  };

  void paint_span(int row, int from, int to);
  void paint_tail(int row, int from);
  int erasable_tail(int row) const;
  bool scrolls_the_terminal(int col, int row) const;
  void advance_pen(int col, int row);
  void move_cursor(std::string& out, int col, int row);
  void set_attr(std::string& out, int attr);
  int rewrite_cost(int row, int from, int to) const;
  int forward_cost(int row, int from, int to) const;
  int line_start_cost(int row, int col) const;
  void forward(std::string& out, int row, int from, int to);
  void from_line_start(std::string& out, int row, int col);
  void position(std::string& out, int col, int row) const;
  Look& shown(int col, int row) { return shown_[index(col, row)]; }
  const Look& shown(int col, int row) const { return shown_[index(col, row)]; }
  // The target's cells as the terminal is to draw them, for this paint.
  const Look& want(int col, int row) const { return want_[index(col, row)]; }
  static std::size_t index(int col, int row) {
    return static_cast<std::size_t>(row * screen_columns + col);
  }

  PaintOptions options_;
  const GlyphTable& glyphs_;
  std::array<Look, screen_columns * screen_rows> shown_{};
  std::array<Look, screen_columns * screen_rows> want_{};
  bool valid_ = false;
  Pen pen_;
  int origin_col_ = 1;
  int origin_row_ = 1;
  int terminal_columns_ = 0;
  int terminal_rows_ = 0;
  std::string out_;      // the paint's bytes, reserved once
  std::string scratch_;  // the other way of painting a row's tail
};

}  // namespace console
