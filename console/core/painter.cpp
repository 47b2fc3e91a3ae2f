#include "console/core/painter.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <optional>

#include "console/core/cp437.h"
#include "console/core/palette.h"

namespace console {
namespace {

// The nearest entries of the xterm 256-colour cube and grey ramp.
constexpr std::array<int, 16> nearest_256 = {16,  19, 34, 37, 124, 127, 130, 248,
                                             240, 63, 83, 87, 203, 207, 227, 231};

void append_number(std::string& out, int n) {
  char buf[12];
  const auto result = std::to_chars(buf, buf + sizeof buf, n);
  out.append(buf, result.ptr);
}

int digits(int n) {
  return n < 10 ? 1 : n < 100 ? 2 : n < 1000 ? 3 : 4;
}

// "ESC [ n letter", the count left out when it is 1.
int counted_cost(int n) {
  return n == 1 ? 3 : 3 + digits(n);
}

void append_counted(std::string& out, int n, char final) {
  out += "\x1b[";
  if (n != 1) append_number(out, n);
  out += final;
}

// One colour's SGR parameters, without a separator.
void append_colour(std::string& out, int pc_colour, bool background, ColourDepth depth) {
  switch (depth) {
    case ColourDepth::true_colour: {
      const Rgb c = vga_palette[static_cast<std::size_t>(pc_colour)];
      out += background ? "48;2;" : "38;2;";
      append_number(out, c.r);
      out += ';';
      append_number(out, c.g);
      out += ';';
      append_number(out, c.b);
      break;
    }
    case ColourDepth::palette_256:
      out += background ? "48;5;" : "38;5;";
      append_number(out, nearest_256[static_cast<std::size_t>(pc_colour)]);
      break;
    case ColourDepth::ansi_16: {
      const int base = swapped_red_blue[static_cast<std::size_t>(pc_colour & 7)];
      const bool bright = pc_colour >= 8;
      append_number(out, (background ? 40 : 30) + (bright ? 60 : 0) + base);
      break;
    }
    case ColourDepth::pc_16:  // the brightness is the bold attribute's
      append_number(
          out, (background ? 40 : 30) + swapped_red_blue[static_cast<std::size_t>(pc_colour & 7)]);
      break;
  }
}

// A look attribute's parts; bold and blink, as ANSI.SYS knows them, are
// turned off only by a reset.
constexpr int look_fg = 0x0F;
constexpr int look_bg = 0xF0;
constexpr int look_blink = 0x100;
constexpr int pc_bold = 0x08;

int look_attr(std::uint8_t attr) {
  return (attr & 0x0F) | (attr & 0x70) | ((attr & 0x80) ? look_blink : 0);
}

// The one colour that covers a cell whole, if one does.
std::optional<int> covering_colour(std::uint8_t ch, int fg, int bg) {
  switch (ch) {
    case 0xDB:  // █
      return fg;
    case 0xB0:  // ░ ▒ ▓ ▄ ▌ ▐ ▀: their two colours must be one
    case 0xB1:
    case 0xB2:
    case 0xDC:
    case 0xDD:
    case 0xDE:
    case 0xDF:
      return fg == bg ? std::optional<int>(fg) : std::nullopt;
    default:
      return std::nullopt;
  }
}

constexpr int never = INT_MAX / 2;  // the cost of a way that cannot be taken
constexpr int longest_rewrite = 5;  // a cursor-forward is never longer than 5 bytes

}  // namespace

Look look_of(const Cell& cell, ColourDepth depth) {
  const int attr = look_attr(cell.attr);
  const bool any_background =
      depth == ColourDepth::true_colour || depth == ColourDepth::palette_256;
  if (!any_background || (attr & look_blink)) return {cell.ch, attr};
  const int fg = attr & look_fg;
  if (const auto colour = covering_colour(cell.ch, fg, (attr & look_bg) >> 4))
    return {' ', (*colour << 4) | fg};
  return {cell.ch, attr};
}

std::string sgr_for_look(int attr, ColourDepth depth) {
  std::string out = "\x1b[0;";
  if (depth == ColourDepth::pc_16 && (attr & pc_bold)) out += "1;";
  append_colour(out, attr & look_fg, false, depth);
  out += ';';
  append_colour(out, (attr & look_bg) >> 4, true, depth);
  if (attr & look_blink) out += ";5";
  out += 'm';
  return out;
}

std::string sgr_for(std::uint8_t attr, ColourDepth depth) {
  return sgr_for_look(look_attr(attr), depth);
}

const Painter::GlyphTable& Painter::glyph_table(Charset charset) {
  static const std::array<GlyphTable, 3> tables = {
      make_glyphs(Charset::utf8), make_glyphs(Charset::cp437), make_glyphs(Charset::ascii)};
  return tables[static_cast<std::size_t>(charset)];
}

void Painter::append_glyph(std::string& out, std::uint8_t ch) const {
  const Glyph& g = glyphs_[ch];
  out.append(g.bytes.data(), g.size);
}

void append_glyph(std::string& out, std::uint8_t ch, Charset charset) {
  if (charset == Charset::cp437) {
    out += static_cast<char>(acts_on_pc_terminals(ch) ? cp437_to_ascii(ch) : ch);
    return;
  }
  if (charset == Charset::ascii) {
    out += cp437_to_ascii(ch);
    return;
  }
  char buf[4];
  const char* end = encode_utf8(cp437_to_unicode(ch), buf);
  out.append(buf, static_cast<std::size_t>(end - buf));
}

// The glyphs' bytes, made once for the whole program.
Painter::GlyphTable Painter::make_glyphs(Charset charset) {
  GlyphTable table{};
  for (std::size_t ch = 0; ch < table.size(); ++ch) {
    Glyph& g = table[ch];
    std::string bytes;
    console::append_glyph(bytes, static_cast<std::uint8_t>(ch), charset);
    std::copy(bytes.begin(), bytes.end(), g.bytes.begin());
    g.size = static_cast<std::uint8_t>(bytes.size());
  }
  return table;
}

Painter::Painter(PaintOptions options) : options_(options), glyphs_(glyph_table(options.charset)) {
  out_.reserve(32 * 1024);  // any of the screens in 24-bit colour (the cover: 6 KB)
  scratch_.reserve(1024);
}

void Painter::set_origin(int col, int row) {
  origin_col_ = col;
  origin_row_ = row;
  invalidate();
}

// Only what differs from the pen's colours goes out; from an unknown state
// everything, after a reset.
void Painter::set_attr(std::string& out, int attr) {
  if (attr == pen_.attr) return;
  const bool turns_off = (pen_.attr & ~attr & (pc_bold | look_blink)) != 0;
  if (pen_.attr < 0 || (options_.depth == ColourDepth::pc_16 && turns_off)) {
    out += sgr_for_look(attr, options_.depth);
    pen_.attr = attr;
    return;
  }
  const int changed = pen_.attr ^ attr;
  out += "\x1b[";
  const std::size_t start = out.size();
  const auto separate = [&] {
    if (out.size() != start) out += ';';
  };
  if (changed & look_blink) out += (attr & look_blink) ? "5" : "25";
  if (options_.depth == ColourDepth::pc_16 && (changed & pc_bold)) {
    separate();
    out += '1';
  }
  if (changed & look_fg) {
    separate();
    append_colour(out, attr & look_fg, false, options_.depth);
  }
  if (changed & look_bg) {
    separate();
    append_colour(out, (attr & look_bg) >> 4, true, options_.depth);
  }
  out += 'm';
  pen_.attr = attr;
}

// Writing the cells again moves the cursor over them as well: worth it over
// a few cells in the pen's attribute.
int Painter::rewrite_cost(int row, int from, int to) const {
  if (to - from > longest_rewrite) return never;
  int cost = 0;
  for (int c = from; c < to; ++c) {
    const Look& cell = shown(c, row);
    if (cell.attr != pen_.attr) return never;
    cost += glyphs_[cell.ch].size;
  }
  return cost;
}

int Painter::forward_cost(int row, int from, int to) const {
  return std::min(counted_cost(to - from), rewrite_cost(row, from, to));
}

void Painter::forward(std::string& out, int row, int from, int to) {
  if (rewrite_cost(row, from, to) < counted_cost(to - from)) {
    for (int c = from; c < to; ++c) append_glyph(out, shown(c, row).ch);
  } else {
    append_counted(out, to - from, 'C');
  }
}

// From the terminal's first column (after a CR) to a column of the model.
int Painter::line_start_cost(int row, int col) const {
  const int n = origin_col_ - 1 + col;
  if (n == 0) return 0;
  return origin_col_ == 1 ? forward_cost(row, 0, col) : counted_cost(n);
}

void Painter::from_line_start(std::string& out, int row, int col) {
  const int n = origin_col_ - 1 + col;
  if (n == 0) return;
  if (origin_col_ == 1) {
    forward(out, row, 0, col);
  } else {
    append_counted(out, n, 'C');
  }
}

void Painter::position(std::string& out, int col, int row) const {
  const int r = origin_row_ + row;
  const int c = origin_col_ + col;
  out += "\x1b[";
  if (r != 1 || c != 1) append_number(out, r);
  if (c != 1) {
    out += ';';
    append_number(out, c);
  }
  out += 'H';
}

// The cheapest of the moves that fit where the pen is known to be.
void Painter::move_cursor(std::string& out, int col, int row) {
  if (col == pen_.col && row == pen_.row) return;
  enum class Way : std::uint8_t { position, forward, back, carriage_return, next_line, down };
  const int r = origin_row_ + row;
  const int c = origin_col_ + col;
  int best = 3 + (r == 1 && c == 1 ? 0 : digits(r)) + (c == 1 ? 0 : 1 + digits(c));
  Way way = Way::position;
  const auto consider = [&](int cost, Way w) {
    if (cost < best) best = cost, way = w;
  };
  const bool same_row = pen_.row == row;
  if (same_row && pen_.col >= 0) {
    if (col > pen_.col) consider(forward_cost(row, pen_.col, col), Way::forward);
    if (col < pen_.col) consider(counted_cost(pen_.col - col), Way::back);
  }
  if (same_row) consider(1 + line_start_cost(row, col), Way::carriage_return);
  if (pen_.row >= 0 && row == pen_.row + 1) consider(2 + line_start_cost(row, col), Way::next_line);
  if (pen_.row >= 0 && row > pen_.row && col == pen_.col)
    consider(counted_cost(row - pen_.row), Way::down);
  switch (way) {
    case Way::position:
      position(out, col, row);
      break;
    case Way::forward:
      forward(out, row, pen_.col, col);
      break;
    case Way::back:
      append_counted(out, pen_.col - col, 'D');
      break;
    case Way::carriage_return:
      out += '\r';
      from_line_start(out, row, col);
      break;
    case Way::next_line:
      out += "\r\n";
      from_line_start(out, row, col);
      break;
    case Way::down:
      append_counted(out, row - pen_.row, 'B');
      break;
  }
  pen_.col = col;
  pen_.row = row;
}

// After the model's last column the terminal's cursor waits to wrap, or
// (the terminal's own last column, on a terminal that wraps at once) has
// gone to the start of the next row.
void Painter::advance_pen(int col, int row) {
  if (options_.wraps_at_last_column && origin_col_ + col == terminal_columns_) {
    pen_.col = origin_col_ == 1 ? 0 : -1;
    pen_.row = row + 1;
    return;
  }
  pen_.col = col + 1 < screen_columns ? col + 1 : -1;
}

// The terminal's bottom-right cell, on a terminal that would scroll for it.
bool Painter::scrolls_the_terminal(int col, int row) const {
  return options_.wraps_at_last_column && origin_col_ + col == terminal_columns_ &&
         origin_row_ + row == terminal_rows_;
}

void Painter::paint_span(int row, int from, int to) {
  for (int col = from; col < to; ++col) {
    const Look& want = this->want(col, row);
    Look& have = shown(col, row);
    if ((valid_ && have == want) || scrolls_the_terminal(col, row)) continue;
    if (col != pen_.col || row != pen_.row) move_cursor(out_, col, row);
    if (want.attr != pen_.attr) set_attr(out_, want.attr);
    append_glyph(out_, want.ch);
    have = want;
    advance_pen(col, row);
  }
}

// Where the row's run of identical blanks up to its last column starts, if
// they may be erased to the end of the line; screen_columns otherwise.
int Painter::erasable_tail(int row) const {
  const bool right_edge = terminal_columns_ == origin_col_ - 1 + screen_columns;
  if (!options_.erase_in_background || !right_edge) return screen_columns;
  const Look last = want(screen_columns - 1, row);
  if (last.ch != ' ') return screen_columns;
  int from = screen_columns - 1;
  while (from > 0 && want(from - 1, row) == last) --from;
  return from;
}

// The tail's changed cells one by one, or an erase from the first of them:
// whichever is shorter. Both leave the same cells.
void Painter::paint_tail(int row, int from) {
  int first = from;
  while (valid_ && first < screen_columns && shown(first, row) == want(first, row)) ++first;
  if (first == screen_columns) return;
  const Pen before = pen_;
  const std::size_t mark = out_.size();
  paint_span(row, first, screen_columns);
  const Pen cell_by_cell = pen_;

  pen_ = before;
  scratch_.clear();
  move_cursor(scratch_, first, row);
  set_attr(scratch_, want(first, row).attr);
  scratch_ += "\x1b[K";
  if (scratch_.size() < out_.size() - mark) {
    out_.resize(mark);
    out_ += scratch_;
  } else {
    pen_ = cell_by_cell;
  }
}

const std::string& Painter::paint(const ScreenModel& target) {
  out_.clear();
  if (!valid_) pen_ = {};
  for (std::size_t i = 0; i < want_.size(); ++i)
    want_[i] = look_of(target.cells[i], options_.depth);
  for (int row = 0; row < screen_rows; ++row) {
    const Look* wanted = &want(0, row);
    if (valid_ && std::equal(wanted, wanted + screen_columns, &shown(0, row))) continue;
    const int tail = erasable_tail(row);
    paint_span(row, 0, tail);
    if (tail < screen_columns) paint_tail(row, tail);
  }
  valid_ = true;
  move_cursor(out_, target.col, target.row);
  return out_;
}

}  // namespace console
