// The cell-addressed text window the popups draw with. It shares the cells and
// the cursor with the output stream but keeps its own attribute.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "console/core/screen.h"

namespace console {

class TextWindow {
 public:
  explicit TextWindow(ScreenModel& screen) : screen_(screen) {}

  // 1-based, inclusive; refused unless 1 <= left <= right <= 80 and
  // 1 <= top <= bottom <= 25. The cursor goes to the window's top left.
  bool set(int left, int top, int right, int bottom);
  void set_foreground(int colour);
  void set_background(int colour);
  void clear();
  // Returns true when the text rang the bell.
  bool write(std::string_view text);

  std::uint8_t attribute() const { return attr_; }
  Rect area() const { return area_; }

 private:
  void put_glyph(std::uint8_t glyph);
  void line_down();

  ScreenModel& screen_;
  Rect area_ = whole_screen;
  std::uint8_t attr_ = default_attribute;
};

// Copies a rectangle (0-based, inclusive, as Rect is) of cells to or from a buffer of
// 2 bytes a cell, character then attribute, row by row. False if the
// rectangle is off the screen or the buffer too small.
bool save_rect(const ScreenModel& screen, Rect area, std::span<std::uint8_t> buffer);
bool restore_rect(ScreenModel& screen, Rect area, std::span<const std::uint8_t> buffer);

}  // namespace console
