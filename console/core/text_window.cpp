#include "console/core/text_window.h"

namespace console {

bool TextWindow::set(int left, int top, int right, int bottom) {
  if (left < 1 || left > right || right > screen_columns) return false;
  if (top < 1 || top > bottom || bottom > screen_rows) return false;
  area_ = {left - 1, top - 1, right - 1, bottom - 1};
  screen_.move_to(area_.left, area_.top);
  return true;
}

void TextWindow::set_foreground(int colour) {
  attr_ = static_cast<std::uint8_t>((attr_ & 0x70) | (colour & 0x8F));
}

void TextWindow::set_background(int colour) {
  attr_ = static_cast<std::uint8_t>((attr_ & 0x8F) | ((colour * 16) & 0x70));
}

void TextWindow::clear() {
  screen_.fill(area_, {' ', attr_});
  screen_.move_to(area_.left, area_.top);
}

void TextWindow::line_down() {
  if (screen_.row >= area_.bottom) {
    screen_.scroll_up(area_, attr_);
    screen_.row = area_.bottom;
  } else {
    ++screen_.row;
  }
}

void TextWindow::put_glyph(std::uint8_t glyph) {
  screen_.at(screen_.col, screen_.row) = {glyph, attr_};
  if (++screen_.col > area_.right) {
    screen_.col = area_.left;
    line_down();
  }
}

bool TextWindow::write(std::string_view text) {
  bool bell = false;
  for (char ch : text) {
    const auto b = static_cast<std::uint8_t>(ch);
    switch (b) {
      case '\n':
        line_down();
        break;
      case '\r':
        screen_.col = area_.left;
        break;
      case '\b':
        if (screen_.col > area_.left) --screen_.col;
        break;
      case '\a':
        bell = true;
        break;
      default:
        put_glyph(b);
        break;
    }
  }
  return bell;
}

namespace {

bool fits(Rect r, std::size_t buffer_size) {
  if (r.left < 0 || r.left > r.right || r.right >= screen_columns) return false;
  if (r.top < 0 || r.top > r.bottom || r.bottom >= screen_rows) return false;
  const auto cells = static_cast<std::size_t>((r.right - r.left + 1) * (r.bottom - r.top + 1));
  return buffer_size >= cells * 2;
}

}  // namespace

bool save_rect(const ScreenModel& screen, Rect area, std::span<std::uint8_t> buffer) {
  if (!fits(area, buffer.size())) return false;
  std::size_t i = 0;
  for (int r = area.top; r <= area.bottom; ++r)
    for (int c = area.left; c <= area.right; ++c) {
      buffer[i++] = screen.at(c, r).ch;
      buffer[i++] = screen.at(c, r).attr;
    }
  return true;
}

bool restore_rect(ScreenModel& screen, Rect area, std::span<const std::uint8_t> buffer) {
  if (!fits(area, buffer.size())) return false;
  std::size_t i = 0;
  for (int r = area.top; r <= area.bottom; ++r)
    for (int c = area.left; c <= area.right; ++c) {
      screen.at(c, r) = {buffer[i], buffer[i + 1]};
      i += 2;
    }
  return true;
}

}  // namespace console
