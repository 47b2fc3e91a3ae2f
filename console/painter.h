// Paints the cell model on a terminal: only the cells that changed since the
// last paint are sent, and the terminal's cursor is left on the model's.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "console/screen.h"

namespace console {

enum class ColourDepth : std::uint8_t { true_colour, palette_256, ansi_16 };

struct PaintOptions {
  ColourDepth depth = ColourDepth::true_colour;
  bool utf8 = true;  // false: the nearest ASCII for every glyph
};

// The SGR sequence that draws in a PC attribute (blink included).
std::string sgr_for(std::uint8_t attr, ColourDepth depth);
// The bytes that draw one code page 437 glyph.
void append_glyph(std::string& out, std::uint8_t ch, bool utf8);

class Painter {
 public:
  explicit Painter(PaintOptions options) : options_(options) {}

  // Bytes that bring the terminal from what it shows to `target`.
  std::string paint(const ScreenModel& target);
  // The terminal's contents are unknown (new, cleared or resized): repaint all.
  void invalidate() { valid_ = false; }

 private:
  void move_cursor(std::string& out, int col, int row);
  void set_attr(std::string& out, std::uint8_t attr);

  PaintOptions options_;
  std::array<Cell, screen_columns * screen_rows> shown_{};
  bool valid_ = false;
  int term_col_ = -1;  // where the terminal's cursor is; -1: unknown
  int term_row_ = -1;
  int term_attr_ = -1;
};

}  // namespace console
