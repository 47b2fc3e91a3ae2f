#include "popups/popups.h"

#include <new>
#include <span>

#include "console/core/console.h"
#include "console/core/scan_codes.h"

namespace popups {
namespace {

// The help box: columns 17-65, rows 4-21, black on cyan.
constexpr int help_left = 17, help_top = 4, help_right = 65, help_bottom = 21;
constexpr std::size_t help_cells = (help_right - help_left + 1) * (help_bottom - help_top + 1);
constexpr std::size_t help_buffer_size = help_cells * 2;
static_assert(help_buffer_size == 1764);

constexpr char cannot_save_text[] =
    "\n\r\n\r   Sorry.\n\r   Announcement and\n\r   NewsStand Information cannot\n\r"
    "   be saved to a file.\n\r\n\r   Hit any key to continue. . .";
// The issue's own text, byte for byte; the length catches an edit.
static_assert(sizeof cannot_save_text - 1 == 126);

std::unique_ptr<std::uint8_t[]> heap_cell_buffer(std::size_t size) {
  return std::unique_ptr<std::uint8_t[]>(new (std::nothrow) std::uint8_t[size]);
}

void show_help_box(const char* text) {
  console::set_foreground(0);
  console::set_background(3);
  const auto cells = take_cell_buffer(help_buffer_size);
  if (cells)
    console::save_cells(help_left, help_top, help_right, help_bottom,
                        std::span(cells.get(), help_buffer_size));
  console::set_window(help_left, help_top, help_right, help_bottom);
  console::window_write(text);
  console::read_key();
  if (cells)
    console::restore_cells(help_left, help_top, help_right, help_bottom,
                           std::span<const std::uint8_t>(cells.get(), help_buffer_size));
  console::set_window(1, 1, 80, 25);
}

}  // namespace

CellBufferSource take_cell_buffer = heap_cell_buffer;

std::uint8_t handle_extended_key(HelpSelector selector, const HelpContext& context) {
  const std::uint8_t code = console::read_key();
  // Plain mode swallows every extended key: a blank, which no caller acts on,
  // so there an article pages by its letter keys alone and cannot be saved.
  if (context.plain_mode) return ' ';
  switch (code) {
    case console::scan::f1:
      show_help_box(selector == HELP_MENU ? context.help_menu : context.help_article);
      return console::scan::f1;
    case console::scan::f2:
    case console::scan::home:
    case console::scan::page_up:
    case console::scan::end:
    case console::scan::page_down:
      return code;
    default:
      return 0;
  }
}

void open_message_box() {
  console::set_window(12, 5, 55, 15);
  console::set_background(4);
  console::clear_window();
  console::set_window(13, 6, 54, 14);
  console::set_foreground(0);
  console::set_background(7);
  console::clear_window();
}

void show_cannot_save() {
  open_message_box();
  console::window_write(cannot_save_text);
  console::read_key();
}

}  // namespace popups
