#include "console/posix/terminal.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "console/posix/crlf_stream.h"
#include "console/posix/last_resort.h"
#include "console/posix/signals.h"

namespace console {
namespace {

// How much input one read takes, and how many reads a discard drops before
// it lets the reader go on (a flood is never waited out).
constexpr std::size_t read_bytes = 4096;
constexpr int discard_reads = 16;

constexpr const char* enter_screen = "\x1b[?1049h\x1b[?7l\x1b[0m\x1b[2J";
constexpr const char* leave_screen = "\x1b[0m\x1b[?7h\x1b[?1049l";
// The PC text mode's cursor: a blinking underline (DECSCUSR 3), light grey.
constexpr const char* pc_cursor = "\x1b[3 q";
constexpr const char* pc_cursor_colour = "#aaaaaa";

bool is_black_blank(const Cell& c) {
  return c.ch == ' ' && (c.attr & 0xF0) == 0;
}

}  // namespace

// Autowrap is off on the terminal, so the notice is broken into lines of at
// most `columns` characters (the words are shorter than 20).
std::string size_notice(int columns, int rows) {
  const std::string text = "DialPaper needs a terminal of 80 columns by 25 rows. This one is " +
                           std::to_string(columns) + " by " + std::to_string(rows) +
                           ": please make it larger, or press Ctrl-C to leave.";
  const std::size_t width = static_cast<std::size_t>(std::max(columns, 1));
  std::string out = "\x1b[0m\x1b[2J\x1b[H";
  std::size_t line = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t space = text.find(' ', at);
    const std::size_t end = space == std::string::npos ? text.size() : space;
    const std::size_t word = end - at;
    if (line > 0 && line + 1 + word > width) {
      out += "\r\n";
      line = 0;
    } else if (line > 0) {
      out += ' ';
      ++line;
    }
    out.append(text, at, word);
    line += word;
    at = end + 1;
  }
  return out;
}

std::string final_screen_text(const ScreenModel& screen, PaintOptions options) {
  int last_row = screen.row - 1;
  for (int r = screen_rows - 1; r > last_row; --r) {
    for (int c = 0; c < screen_columns && last_row < r; ++c)
      if (!is_black_blank(screen.at(c, r))) last_row = r;
  }
  // Every row is printed whole, so that on a light terminal the screen still
  // stands as the PC's black 80-column screen.
  std::string out;
  for (int r = 0; r <= last_row; ++r) {
    int attr = -1;
    for (int c = 0; c < screen_columns; ++c) {
      const Look look = look_of(screen.at(c, r), options.depth);
      if (look.attr != attr) out += sgr_for_look(look.attr, options.depth);
      attr = look.attr;
      append_glyph(out, look.ch, options.charset);
    }
    out += "\x1b[0m\r\n";
  }
  return out;
}

TerminalStyle pc_terminal_style(TerminalStyle style) {
  style.pc_terminal = true;
  style.paint.depth = ColourDepth::pc_16;
  style.paint.erase_in_background = true;
  style.paint.wraps_at_last_column = true;
  return style;
}

TerminalOutput::TerminalOutput(int fd, TerminalStyle style, Clock clock)
    : fd_(fd),
      style_(style),
      clock_(clock),
      pace_(style_.bytes_per_second),
      painter_(style_.paint) {
  choose_sequences();
  send(enter_);
  keep_screen_restore(fd_, leave_);
  size_changed();
  if (showing()) place_screen();
}

// A PC terminal gets no private modes. Elsewhere the cursor changes only
// where it can be given back: its style, and its colour where the
// terminal's own is too dark to see on the black screen.
void TerminalOutput::choose_sequences() {
  if (style_.pc_terminal) {
    enter_ = "\x1b[0m\x1b[2J";
    leave_ = "\x1b[0m";
    return;
  }
  cursor_.clear();
  std::string own;
  if (const auto colour = cursor_colour_restore(style_.answers, style_.known)) {
    cursor_ += set_cursor_colour(pc_cursor_colour);
    own += set_cursor_colour(*colour);
  }
  if (const auto style = cursor_style_restore(style_.answers, style_.known)) {
    cursor_ += pc_cursor;
    own += *style;
  }
  enter_ = enter_screen + cursor_;
  leave_ = own + leave_screen;
}

void TerminalOutput::late_answer(std::string_view answer) {
  if (finished_ || style_.pc_terminal) return;
  take_answer(style_.answers, answer);
  if (style_.paint.depth != ColourDepth::true_colour &&
      draws_true_colour(style_.answers, style_.known)) {
    style_.paint.depth = ColourDepth::true_colour;
    painter_.set_depth(ColourDepth::true_colour);
    if (showing()) place_screen();  // the margin too, in the new colours
  }
  const std::string cursor_before = cursor_;
  choose_sequences();
  if (cursor_ != cursor_before) send(cursor_);
  keep_screen_restore(fd_, leave_);
}

TerminalOutput::~TerminalOutput() {
  if (!finished_) suspend();
}

// Output errors are ignored: a terminal that has gone away ends the reader
// through its input (the hangup), not through a write.
void TerminalOutput::send(const std::string& bytes) const {
  (void)write_all(fd_, bytes.data(), bytes.size());
}

bool TerminalOutput::size_changed() {
  winsize ws{};
  if (ioctl(fd_, TIOCGWINSZ, &ws) != 0 || ws.ws_col == 0) {
    ws.ws_col = screen_columns;
    ws.ws_row = screen_rows;
  }
  const bool changed = ws.ws_col != columns_ || ws.ws_row != rows_;
  columns_ = ws.ws_col;
  rows_ = ws.ws_row;
  return changed;
}

// In a terminal larger than the screen, the screen stands centred and the
// margin around it is black: where the terminal erases in the colour in
// force, by the erase alone; elsewhere painted cell by cell as well, as far
// as that stays cheap.
std::string black_margin(int columns, int rows, int left, int top, PaintOptions options) {
  std::string out = "\x1b[0m" + sgr_for(default_attribute, options.depth) + "\x1b[2J";
  if (options.erase_in_background || long{columns} * rows > max_painted_margin) return out;
  const auto blanks_at = [&](int row, int col, int count) {
    if (count <= 0) return;
    out += "\x1b[" + std::to_string(row) + ";" + std::to_string(col) + "H";
    out.append(static_cast<std::size_t>(count), ' ');
  };
  for (int r = 1; r <= rows; ++r) {
    if (r < top || r >= top + screen_rows) {
      blanks_at(r, 1, columns);
    } else {
      blanks_at(r, 1, left - 1);
      blanks_at(r, left + screen_columns, columns - (left + screen_columns) + 1);
    }
  }
  return out;
}

void TerminalOutput::place_screen() {
  const int left = (columns_ - screen_columns) / 2 + 1;
  const int top = (rows_ - screen_rows) / 2 + 1;
  painter_.set_origin(left, top);
  painter_.set_terminal_columns(columns_);
  painter_.set_terminal_rows(rows_);
  send(black_margin(columns_, rows_, left, top, style_.paint));
}

void TerminalOutput::present(const ScreenModel& screen) {
  if (finished_) return;
  if (size_changed()) {
    painter_.invalidate();
    if (showing()) {
      place_screen();
    } else {
      send("\x1b[0m\x1b[2J");
    }
  }
  if (columns_ < screen_columns || rows_ < screen_rows) {
    send(size_notice(columns_, rows_));
    painter_.invalidate();
    return;
  }
  send(painter_.paint(screen));
}

std::size_t TerminalOutput::frame_bytes() const {
  return frame_bytes_at(style_.bytes_per_second);
}

int TerminalOutput::show_frame(const ScreenModel& screen, std::size_t bytes) {
  present(screen);
  return pace_.after(bytes, clock_());
}

bool TerminalOutput::showing() const {
  return columns_ >= screen_columns && rows_ >= screen_rows;
}

bool TerminalOutput::closed() const {
  return far_end_closed(fd_);
}

void TerminalOutput::suspend() {
  if (finished_) return;
  send(leave_);
  forget_screen_restore();
}

void TerminalOutput::resume() {
  if (finished_) return;
  send(enter_);
  keep_screen_restore(fd_, leave_);
  columns_ = rows_ = 0;  // the next present measures, clears and paints it all
  painter_.invalidate();
}

void TerminalOutput::bell() {
  send("\a");
}

// On the normal screen the last screen is printed again; a PC terminal
// already shows it, and the next line is the caller's.
void TerminalOutput::finish(const ScreenModel& screen) {
  if (finished_) return;
  finished_ = true;
  if (style_.pc_terminal) {
    send(painter_.paint(screen) + leave_ + "\r\n");
  } else {
    send(leave_ + final_screen_text(screen, style_.paint));
  }
  forget_screen_restore();
}

TerminalKeys::TerminalKeys(int fd, KeyDecoder decoder) : fd_(fd), decoder_(std::move(decoder)) {
  read_shell_modes();
  take_terminal();
  set_end_watch(this);
}

TerminalKeys::~TerminalKeys() {
  set_end_watch(nullptr);
  restore_modes();
}

void TerminalKeys::read_shell_modes() {
  have_saved_ = tcgetattr(fd_, &saved_) == 0;
}

// Raw input over the shell's modes. Taken again after a continuation, over
// whatever the terminal was left in meanwhile.
void TerminalKeys::take_terminal() {
  if (!have_saved_) return;
  termios raw = saved_;
  raw.c_iflag &= ~static_cast<tcflag_t>(BRKINT | ICRNL | INPCK | ISTRIP | IXON);
  raw.c_cflag |= CS8;
  raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON | IEXTEN | ISIG);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  keep_modes(fd_, saved_);
  raw_ = tcsetattr(fd_, TCSAFLUSH, &raw) == 0;
  if (!raw_) forget_modes();
}

// What was typed and not read is dropped with the modes, so the shell is
// not handed a flood; the output is not waited for, as a terminal that has
// stopped reading would never let the reader go.
void TerminalKeys::restore_modes() {
  if (raw_) {
    (void)tcflush(fd_, TCIFLUSH);
    (void)tcsetattr(fd_, TCSANOW, &saved_);
  }
  raw_ = false;
  forget_modes();
}

void TerminalKeys::deliver_answers() {
  for (auto& kept = decoder_.answers(); !kept.empty(); kept.pop_front()) {
    if (awaited_) {
      take_answer(*awaited_, kept.front());
    } else if (late_answers_) {
      late_answers_->late_answer(kept.front());
      answered_late_ = true;
    }
  }
}

void TerminalKeys::await_answers(TerminalAnswers& answers, int timeout_ms) {
  using namespace std::chrono;
  awaited_ = &answers;
  const auto until = steady_clock::now() + milliseconds(timeout_ms);
  while (!answers.complete && !ending() && !deferred_) {
    const auto left = ceil<milliseconds>(until - steady_clock::now()).count();
    if (left <= 0 || wait_once(static_cast<int>(left)) == Waited::timed_out) break;
  }
  awaited_ = nullptr;
}

void TerminalKeys::stop_process() {
  if (raw_) (void)tcsetattr(fd_, TCSANOW, &saved_);  // as at the end
  raw_ = false;
  forget_modes();
  console::stop_process();
  read_shell_modes();  // the shell's again, and it may have changed them
  take_terminal();
}

KeyEvent TerminalKeys::deferred_event() {
  const KeyEvent::Kind kind = *deferred_;
  deferred_.reset();
  if (kind == KeyEvent::Kind::continued) take_terminal();
  return {kind};
}

// The event a wait's signal stands for; nullopt for data, a time-out or the end.
std::optional<KeyEvent::Kind> TerminalKeys::signal_event(WaitResult w) {
  switch (w) {
    case WaitResult::resized:
      return KeyEvent::Kind::redraw;
    case WaitResult::stop:
      return KeyEvent::Kind::stop;
    case WaitResult::continued:
      return KeyEvent::Kind::continued;
    default:
      return std::nullopt;
  }
}

bool TerminalKeys::ending() const {
  return ended_ || decoder_.end_typed() || end_requested();
}

std::optional<KeyEvent> TerminalKeys::urgent() {
  if (ending()) return KeyEvent{KeyEvent::Kind::end};
  if (deferred_) return deferred_event();
  if (std::exchange(answered_late_, false)) return KeyEvent{KeyEvent::Kind::redraw};
  return std::nullopt;
}

std::optional<KeyEvent> TerminalKeys::idle(int ms) {
  using namespace std::chrono;
  const auto until = steady_clock::now() + milliseconds(ms);
  for (;;) {
    if (const auto e = urgent()) return e;
    const auto left = ceil<milliseconds>(until - steady_clock::now()).count();
    if (left <= 0 || wait_once(static_cast<int>(left)) == Waited::timed_out) return std::nullopt;
  }
}

KeyEvent TerminalKeys::wait_for_change() {
  for (;;) {
    if (const auto e = urgent()) return *e;
    if (wait_once(decode_wait(-1)) == Waited::timed_out) decoder_.timeout();
  }
}

TerminalKeys::Waited TerminalKeys::wait_once(int timeout_ms) {
  const WaitResult w = wait_readable(fd_, timeout_ms);
  if (const auto kind = signal_event(w)) {
    deferred_ = *kind;
    return Waited::signal;
  }
  if (w == WaitResult::readable && !read_some()) ended_ = true;
  if (w == WaitResult::interrupted) ended_ = true;
  return w == WaitResult::timed_out ? Waited::timed_out : Waited::input;
}

int TerminalKeys::decode_wait(int otherwise) const {
  return decoder_.undecided() ? decoder_.decision_wait_ms() : otherwise;
}

bool TerminalKeys::read_some() {
  char buf[read_bytes];
  for (;;) {
    const ssize_t n = read(fd_, buf, sizeof buf);
    if (n > 0) {
      decoder_.feed(std::string_view(buf, static_cast<std::size_t>(n)));
      deliver_answers();
      return true;
    }
    if (n < 0 && errno == EINTR) continue;
    return n < 0 && errno == EAGAIN;
  }
}

// A lone ESC (or the start of a sequence) is given its short wait; a
// string the terminal is still sending is never waited for here.
void TerminalKeys::decide_held_escape() {
  if (decoder_.held_bytes() == 0) return;
  if (wait_once(decoder_.decision_wait_ms()) == Waited::timed_out) decoder_.timeout();
}

bool TerminalKeys::pending() {
  (void)wait_once(0);
  decide_held_escape();
  return ending() || !decoder_.events().empty();
}

void TerminalKeys::discard() {
  for (int i = 0; i < discard_reads; ++i) {
    decoder_.events().clear();
    if (ending() || deferred_ || wait_once(0) != Waited::input) break;
  }
  decide_held_escape();
  decoder_.events().clear();
}

bool TerminalKeys::read_for_end() {
  (void)wait_once(0);
  return ending();
}

KeyEvent TerminalKeys::next() {
  for (;;) {
    if (const auto e = urgent()) return *e;
    if (!decoder_.events().empty()) {
      const KeyEvent e = decoder_.events().front();
      decoder_.events().pop_front();
      return e;
    }
    if (wait_once(decode_wait(-1)) == Waited::timed_out) decoder_.timeout();
  }
}

}  // namespace console
