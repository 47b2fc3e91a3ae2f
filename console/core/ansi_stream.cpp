#include "console/core/ansi_stream.h"

#include "console/core/palette.h"

namespace console {

std::uint8_t StreamAttributes::byte() const {
  return static_cast<std::uint8_t>(foreground | (bright ? 0x08 : 0) | (background << 4) |
                                   (blink ? 0x80 : 0));
}

struct StreamHandlers {
  using Handler = void (*)(AnsiStream&, const CsiCommand&);

  static int count(const CsiCommand& c) {
    const int n = c.param(0, 1);
    return n == 0 ? 1 : n;
  }
  /* CUU -- Cursor Up */
  static void cursor_up(AnsiStream& s, const CsiCommand& c) {
    s.screen_.move_to(s.screen_.col, s.screen_.row - count(c));
  }
  /* CUD -- Cursor Down */
  static void cursor_down(AnsiStream& s, const CsiCommand& c) {
    s.screen_.move_to(s.screen_.col, s.screen_.row + count(c));
  }
  /* CUF -- Cursor Forward */
  static void cursor_forward(AnsiStream& s, const CsiCommand& c) {
    s.screen_.move_to(s.screen_.col + count(c), s.screen_.row);
  }
  /* CUB -- Cursor Back */
  static void cursor_back(AnsiStream& s, const CsiCommand& c) {
    s.screen_.move_to(s.screen_.col - count(c), s.screen_.row);
  }
  /* CUP -- Cursor Position: row;column, 1-based */
  static void cursor_position(AnsiStream& s, const CsiCommand& c) {
    const int row = c.param(0, 1);
    const int col = c.param(1, 1);
    s.screen_.move_to((col == 0 ? 1 : col) - 1, (row == 0 ? 1 : row) - 1);
  }
  /* ED -- Erase Display: ANSI.SYS clears the whole screen for every form */
  static void erase_display(AnsiStream& s, const CsiCommand&) {
    s.screen_.fill(whole_screen, {' ', s.attr_});
    s.screen_.move_to(0, 0);
  }
  /* EL -- Erase Line, from the cursor to the end of the row */
  static void erase_line(AnsiStream& s, const CsiCommand&) {
    s.screen_.fill({s.screen_.col, s.screen_.row, screen_columns - 1, s.screen_.row},
                   {' ', s.attr_});
  }
  /* SCP -- Save Cursor Position */
  static void save_cursor(AnsiStream& s, const CsiCommand&) {
    s.saved_col_ = s.screen_.col;
    s.saved_row_ = s.screen_.row;
  }
  /* RCP -- Restore Cursor Position */
  static void restore_cursor(AnsiStream& s, const CsiCommand&) {
    s.screen_.move_to(s.saved_col_, s.saved_row_);
  }
  /* SGR -- Select Graphic Rendition */
  static void select_attributes(AnsiStream& s, const CsiCommand& c) {
    set_attributes(s.attributes_, c);
    s.attr_ = s.attributes_.byte();
  }
  static void set_attributes(StreamAttributes& a, const CsiCommand& c) {
    const int n = c.count == 0 ? 1 : c.count;
    for (int i = 0; i < n; ++i) {
      const int p = c.param(i, 0);
      if (p == 0) {
        a = {};
      } else if (p == 1) {
        a.bright = true;
      } else if (p == 5) {
        a.blink = true;
      } else if (p >= 30 && p <= 37) {
        a.foreground = swapped_red_blue[static_cast<std::size_t>(p - 30)];
      } else if (p >= 40 && p <= 47) {
        a.background = swapped_red_blue[static_cast<std::size_t>(p - 40)];
      }
    }
  }

  static constexpr std::array<Handler, 128> table = [] {
    std::array<Handler, 128> t{};
    t['A'] = cursor_up;
    t['B'] = cursor_down;
    t['C'] = cursor_forward;
    t['D'] = cursor_back;
    t['H'] = cursor_position;
    t['f'] = cursor_position;
    t['J'] = erase_display;
    t['K'] = erase_line;
    t['m'] = select_attributes;
    t['s'] = save_cursor;
    t['u'] = restore_cursor;
    return t;
  }();
};

// Runs of glyphs go to the cells without the state machine; everything
// else is fed to it a byte at a time.
void AnsiStream::write(std::string_view bytes) {
  const auto* p = reinterpret_cast<const std::uint8_t*>(bytes.data());
  const auto* const end = p + bytes.size();
  while (p != end) {
    if (const std::size_t run = parser_.printable_run(p, end)) {
      print_run(p, run);
      p += run;
    } else {
      parser_.feed(*p++, *this);
    }
  }
}

void AnsiStream::print_run(const std::uint8_t* glyphs, std::size_t count) {
  while (count > 0) {
    const auto room = static_cast<std::size_t>(screen_columns - screen_.col);
    const std::size_t n = count < room ? count : room;
    Cell* cell = &screen_.at(screen_.col, screen_.row);
    for (std::size_t i = 0; i < n; ++i) cell[i] = {glyphs[i], attr_};
    glyphs += n;
    count -= n;
    screen_.col += static_cast<int>(n);
    if (screen_.col == screen_columns) line_feed();
  }
}

void AnsiStream::line_feed() {
  screen_.col = 0;
  if (screen_.row == screen_rows - 1) {
    screen_.scroll_up(whole_screen, attr_);
  } else {
    ++screen_.row;
  }
}

void AnsiStream::execute(std::uint8_t control) {
  switch (control) {
    case '\n':
      line_feed();
      break;
    case '\r':
      screen_.col = 0;
      break;
    case '\b':
      screen_.move_to(screen_.col - 1, screen_.row);
      break;
    case '\t':
      screen_.move_to((screen_.col / 8 + 1) * 8, screen_.row);
      break;
    default:  // BEL: nothing is drawn
      break;
  }
}

void AnsiStream::csi_dispatch(const CsiCommand& command) {
  if (command.ignored) return;
  const auto final = static_cast<unsigned char>(command.final);
  if (final < StreamHandlers::table.size() && StreamHandlers::table[final] != nullptr)
    StreamHandlers::table[final](*this, command);
}

}  // namespace console
