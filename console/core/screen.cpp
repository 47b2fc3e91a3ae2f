#include "console/core/screen.h"

#include <algorithm>
#include <cstring>

namespace console {
namespace {

// Blanks n cells from first: one cell, then copies that double the run
// (the compiler keeps a loop of two-byte stores otherwise).
void fill_cells(Cell* first, std::size_t n, Cell blank) {
  if (n == 0) return;
  first[0] = blank;
  for (std::size_t done = 1; done < n;) {
    const std::size_t k = std::min(done, n - done);
    std::memcpy(first + done, first, k * sizeof(Cell));
    done += k;
  }
}

}  // namespace

// A row's cells are contiguous, and so is the whole screen when the area
// spans full rows: one fill per run of cells.
void ScreenModel::fill(Rect area, Cell blank) {
  const int width = area.right - area.left + 1;
  if (width <= 0) return;
  if (width == screen_columns) {
    fill_cells(&at(0, area.top), static_cast<std::size_t>(width * (area.bottom - area.top + 1)),
               blank);
    return;
  }
  for (int r = area.top; r <= area.bottom; ++r)
    fill_cells(&at(area.left, r), static_cast<std::size_t>(width), blank);
}

void ScreenModel::scroll_up(Rect area, std::uint8_t attr) {
  const int width = area.right - area.left + 1;
  for (int r = area.top; r < area.bottom; ++r)
    std::copy_n(&at(area.left, r + 1), width, &at(area.left, r));
  fill({area.left, area.bottom, area.right, area.bottom}, {' ', attr});
}

void ScreenModel::move_to(int c, int r) {
  col = std::clamp(c, 0, screen_columns - 1);
  row = std::clamp(r, 0, screen_rows - 1);
}

}  // namespace console
