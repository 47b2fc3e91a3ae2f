#include "console/painter.h"

#include <string_view>

#include "console/cp437.h"

namespace console {
namespace {

struct Rgb {
  int r, g, b;
};

// The VGA text palette, in PC colour order.
constexpr std::array<Rgb, 16> vga = {{
    {0x00, 0x00, 0x00},
    {0x00, 0x00, 0xAA},
    {0x00, 0xAA, 0x00},
    {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00},
    {0xAA, 0x00, 0xAA},
    {0xAA, 0x55, 0x00},
    {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55},
    {0x55, 0x55, 0xFF},
    {0x55, 0xFF, 0x55},
    {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55},
    {0xFF, 0x55, 0xFF},
    {0xFF, 0xFF, 0x55},
    {0xFF, 0xFF, 0xFF},
}};

// The nearest entries of the xterm 256-colour cube and grey ramp.
constexpr std::array<int, 16> nearest_256 = {16,  19, 34, 37, 124, 127, 130, 248,
                                             240, 63, 83, 87, 203, 207, 227, 231};

// ANSI colour numbers are ordered red-green-blue, the PC's blue-green-red.
constexpr std::array<int, 8> ansi_of_pc = {0, 4, 2, 6, 1, 5, 3, 7};

void append_colour(std::string& out, int pc_colour, bool background, ColourDepth depth) {
  switch (depth) {
    case ColourDepth::true_colour: {
      const Rgb c = vga[static_cast<std::size_t>(pc_colour)];
      out += background ? ";48;2;" : ";38;2;";
      out += std::to_string(c.r) + ';' + std::to_string(c.g) + ';' + std::to_string(c.b);
      break;
    }
    case ColourDepth::palette_256:
      out += background ? ";48;5;" : ";38;5;";
      out += std::to_string(nearest_256[static_cast<std::size_t>(pc_colour)]);
      break;
    case ColourDepth::ansi_16: {
      const int base = ansi_of_pc[static_cast<std::size_t>(pc_colour & 7)];
      const bool bright = pc_colour >= 8;
      out += ';';
      out += std::to_string((background ? 40 : 30) + (bright ? 60 : 0) + base);
      break;
    }
  }
}

}  // namespace

std::string sgr_for(std::uint8_t attr, ColourDepth depth) {
  std::string out = "\x1b[0";
  append_colour(out, attr & 0x0F, false, depth);
  append_colour(out, (attr >> 4) & 0x07, true, depth);
  if (attr & 0x80) out += ";5";
  out += 'm';
  return out;
}

void append_glyph(std::string& out, std::uint8_t ch, bool utf8) {
  if (!utf8) {
    out += cp437_to_ascii(ch);
    return;
  }
  char buf[4];
  const char* end = encode_utf8(cp437_to_unicode(ch), buf);
  out.append(buf, static_cast<std::size_t>(end - buf));
}

void Painter::move_cursor(std::string& out, int col, int row) {
  if (col == term_col_ && row == term_row_) return;
  out += "\x1b[" + std::to_string(row + 1) + ';' + std::to_string(col + 1) + 'H';
  term_col_ = col;
  term_row_ = row;
}

void Painter::set_attr(std::string& out, std::uint8_t attr) {
  if (attr == term_attr_) return;
  out += sgr_for(attr, options_.depth);
  term_attr_ = attr;
}

std::string Painter::paint(const ScreenModel& target) {
  std::string out;
  if (!valid_) {
    term_col_ = term_row_ = term_attr_ = -1;
  }
  for (int row = 0; row < screen_rows; ++row) {
    for (int col = 0; col < screen_columns; ++col) {
      const Cell& want = target.at(col, row);
      Cell& have = shown_[static_cast<std::size_t>(row * screen_columns + col)];
      if (valid_ && have == want) continue;
      move_cursor(out, col, row);
      set_attr(out, want.attr);
      append_glyph(out, want.ch, options_.utf8);
      have = want;
      // After the last column the terminal's cursor waits to wrap: unknown.
      term_col_ = col + 1 < screen_columns ? col + 1 : -1;
    }
  }
  valid_ = true;
  move_cursor(out, target.col, target.row);
  return out;
}

}  // namespace console
