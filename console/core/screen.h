// The 80x25 cell model that the output stream and the text window both draw on.
#pragma once

#include <array>
#include <cstdint>

namespace console {

inline constexpr int screen_columns = 80;
inline constexpr int screen_rows = 25;
inline constexpr std::uint8_t default_attribute = 0x07;  // light grey on black

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = default_attribute;
  bool operator==(const Cell&) const = default;
};

// A rectangle of cells, 0-based and inclusive.
struct Rect {
  int left = 0;
  int top = 0;
  int right = screen_columns - 1;
  int bottom = screen_rows - 1;
};

inline constexpr Rect whole_screen{};

struct ScreenModel {
  std::array<Cell, screen_columns * screen_rows> cells{};
  int col = 0;  // the one cursor, shared by stream and window; 0-based
  int row = 0;

  Cell& at(int c, int r) { return cells[static_cast<std::size_t>(r * screen_columns + c)]; }
  const Cell& at(int c, int r) const {
    return cells[static_cast<std::size_t>(r * screen_columns + c)];
  }
  void fill(Rect area, Cell blank);
  // Moves the rows of area up by one and blanks its bottom row.
  void scroll_up(Rect area, std::uint8_t attr);
  // Moves the cursor, clamped to the screen: what every positioning and
  // movement sequence calls. Printing and the controls (CR, LF, BS, TAB)
  // step it themselves, within the screen or the text window.
  void move_to(int c, int r);
};

}  // namespace console
