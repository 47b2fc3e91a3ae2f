// A small terminal for checking the painter by effect: it understands what
// the painter sends (CUP, CUF, CUB, CUD, EL, SGR in every colour depth, CR,
// LF, UTF-8), with autowrap off and erasing in the current background, and
// keeps the cells. Anything else it is sent marks it confused. As a PC
// terminal it takes code page 437 bytes, bright colours by bold, and wraps
// as soon as its last column is written.
#pragma once

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "console/core/cp437.h"
#include "console/core/painter.h"
#include "console/core/screen.h"

namespace testing_support {

struct ReplayTerminal {
  using Cell = console::Look;  // any of the sixteen colours as a background
  using ScreenModel = console::ScreenModel;

  explicit ReplayTerminal(int width = console::screen_columns, int height = console::screen_rows)
      : columns(width), rows(height), cells(static_cast<std::size_t>(width * height)) {}

  int columns;
  int rows;
  std::vector<Cell> cells;
  int col = 0;  // 0-based
  int row = 0;
  int attr = 0x07;        // a look attribute: foreground, background, blink (0x100)
  bool confused = false;  // it was sent something it does not know
  bool pc = false;        // a PC terminal, as above
  bool bold = false;

  Cell& at(int c, int r) { return cells[static_cast<std::size_t>(r * columns + c)]; }

  // The 80x25 cells whose top-left is at terminal column, row (1-based),
  // with the cursor relative to them; a bright background shows as its
  // dark one (looks() has them all).
  ScreenModel view(int left = 1, int top = 1) {
    ScreenModel s;
    for (int r = 0; r < console::screen_rows; ++r)
      for (int c = 0; c < console::screen_columns; ++c) {
        const Cell& l = at(left - 1 + c, top - 1 + r);
        s.at(c, r) = {l.ch, static_cast<std::uint8_t>((l.attr & 0x7F) | ((l.attr & 0x100) >> 1))};
      }
    s.col = col - (left - 1);
    s.row = row - (top - 1);
    return s;
  }

  // The same 80x25 cells as drawn.
  std::vector<Cell> looks(int left = 1, int top = 1) {
    std::vector<Cell> out;
    for (int r = 0; r < console::screen_rows; ++r)
      for (int c = 0; c < console::screen_columns; ++c)
        out.push_back(at(left - 1 + c, top - 1 + r));
    return out;
  }

  void play(const std::string& s) {
    for (std::size_t i = 0; i < s.size();) {
      if (s[i] == '\x1b') {
        i = sequence(s, i);
      } else if (s[i] == '\r') {
        col = 0;
        ++i;
      } else if (s[i] == '\n') {
        line_feed();
        ++i;
      } else {
        i = glyph(s, i);
      }
    }
  }

 private:
  static int pc_of_ansi(int a) {
    constexpr int map[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    return map[a];
  }
  // The VGA text palette and the xterm colours nearest it, in PC order.
  static int pc_of_rgb(int r, int g, int b) {
    constexpr int vga[16][3] = {{0, 0, 0},     {0, 0, 170},    {0, 170, 0},    {0, 170, 170},
                                {170, 0, 0},   {170, 0, 170},  {170, 85, 0},   {170, 170, 170},
                                {85, 85, 85},  {85, 85, 255},  {85, 255, 85},  {85, 255, 255},
                                {255, 85, 85}, {255, 85, 255}, {255, 255, 85}, {255, 255, 255}};
    for (int i = 0; i < 16; ++i)
      if (vga[i][0] == r && vga[i][1] == g && vga[i][2] == b) return i;
    return -1;
  }
  static int pc_of_256(int n) {
    constexpr int xterm[16] = {16,  19, 34, 37, 124, 127, 130, 248,
                               240, 63, 83, 87, 203, 207, 227, 231};
    for (int i = 0; i < 16; ++i)
      if (xterm[i] == n) return i;
    return -1;
  }

  // A bright background only in the colours that name it outright.
  void set_colour(int colour, bool background, bool any_background = false) {
    if (colour < 0 || (background && colour > 7 && !any_background)) {
      confused = true;
    } else if (background) {
      attr = (attr & ~0xF0) | colour << 4;
    } else {
      attr = (attr & ~0x0F) | colour | (bold ? 8 : 0);
    }
  }
  // An extended colour at ps[i] (38 or 48); returns the index of its last part.
  std::size_t extended_colour(const std::vector<int>& ps, std::size_t i) {
    const bool background = ps[i] == 48;
    if (i + 2 < ps.size() && ps[i + 1] == 5) {
      set_colour(pc_of_256(ps[i + 2]), background, true);
      return i + 2;
    }
    if (i + 4 < ps.size() && ps[i + 1] == 2) {
      set_colour(pc_of_rgb(ps[i + 2], ps[i + 3], ps[i + 4]), background, true);
      return i + 4;
    }
    confused = true;
    return ps.size();
  }
  void sgr(const std::vector<int>& ps) {
    for (std::size_t i = 0; i < ps.size(); ++i) {
      const int p = ps[i] < 0 ? 0 : ps[i];
      const bool pc_form = p <= 1 || p == 5 || (p >= 30 && p <= 37) || (p >= 40 && p <= 47);
      if (pc && !pc_form) confused = true;
      if (p == 0)
        attr = 0x07, bold = false;
      else if (p == 1)
        attr |= 0x08, bold = true;
      else if (p == 5)
        attr |= 0x100;
      else if (p == 25)
        attr &= ~0x100;
      else if (p >= 30 && p <= 37)
        set_colour(pc_of_ansi(p - 30), false);
      else if (p >= 90 && p <= 97)
        set_colour(8 | pc_of_ansi(p - 90), false);
      else if (p >= 40 && p <= 47)
        set_colour(pc_of_ansi(p - 40), true);
      else if (p == 38 || p == 48)
        i = extended_colour(ps, i);
      else
        confused = true;
    }
  }
  void line_feed() {
    if (row + 1 < rows) {
      ++row;
      return;
    }
    std::copy(cells.begin() + columns, cells.end(), cells.begin());
    std::fill(cells.end() - columns, cells.end(), Cell{' ', attr});
  }
  void move_to(int c, int r) {
    col = std::clamp(c, 0, columns - 1);
    row = std::clamp(r, 0, rows - 1);
  }
  // ESC [ parameters final; missing parameters are -1.
  std::size_t sequence(const std::string& s, std::size_t i) {
    if (i + 1 >= s.size() || s[i + 1] != '[') {
      confused = true;
      return i + 1;
    }
    std::vector<int> ps{-1};
    std::size_t j = i + 2;
    for (; j < s.size() && !std::isalpha(static_cast<unsigned char>(s[j])); ++j) {
      if (s[j] == ';')
        ps.push_back(-1);
      else if (std::isdigit(static_cast<unsigned char>(s[j])))
        ps.back() = std::max(ps.back(), 0) * 10 + (s[j] - '0');
      else
        confused = true;
    }
    if (j == s.size()) {
      confused = true;
      return j;
    }
    perform(s[j], ps);
    return j + 1;
  }
  void perform(char final, const std::vector<int>& ps) {
    const auto n = [&](std::size_t k) { return k < ps.size() && ps[k] > 0 ? ps[k] : 1; };
    switch (final) {
      case 'H':
        move_to(n(1) - 1, n(0) - 1);
        break;
      case 'C':
        move_to(col + n(0), row);
        break;
      case 'D':
        move_to(col - n(0), row);
        break;
      case 'B':
        move_to(col, row + n(0));
        break;
      case 'K':
        if (ps.size() > 1 || ps[0] > 0) confused = true;
        for (int c = col; c < columns; ++c) at(c, row) = {' ', attr};
        break;
      case 'm':
        sgr(ps);
        break;
      default:
        confused = true;
    }
  }
  // One UTF-8 character (a PC terminal: one byte), drawn where the cursor
  // is; autowrap is off (a PC terminal: on at once).
  std::size_t glyph(const std::string& s, std::size_t i) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (pc) {
      if (console::acts_on_pc_terminals(b)) confused = true;
      at(col, row) = {b, attr};
      if (++col == columns) {
        col = 0;
        line_feed();
      }
      return i + 1;
    }
    const std::size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    char32_t cp = n == 1 ? b : (b & (0xFF >> (n + 1)));
    for (std::size_t k = 1; k < n && i + k < s.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    int code = 1;  // 0 and the space share a glyph
    while (code < 256 && console::cp437_to_unicode(static_cast<std::uint8_t>(code)) != cp) ++code;
    if (code == 256) confused = true;
    at(col, row) = {static_cast<std::uint8_t>(code), attr};
    if (col + 1 < columns) ++col;
    return i + n;
  }
};

}  // namespace testing_support
