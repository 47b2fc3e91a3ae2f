#include "console/screen.h"

#include <algorithm>

namespace console {

void ScreenModel::fill(Rect area, Cell blank) {
  for (int r = area.top; r <= area.bottom; ++r)
    for (int c = area.left; c <= area.right; ++c) at(c, r) = blank;
}

void ScreenModel::scroll_up(Rect area, std::uint8_t attr) {
  for (int r = area.top; r < area.bottom; ++r)
    for (int c = area.left; c <= area.right; ++c) at(c, r) = at(c, r + 1);
  fill({area.left, area.bottom, area.right, area.bottom}, {' ', attr});
}

void ScreenModel::move_to(int c, int r) {
  col = std::clamp(c, 0, screen_columns - 1);
  row = std::clamp(r, 0, screen_rows - 1);
}

}  // namespace console
