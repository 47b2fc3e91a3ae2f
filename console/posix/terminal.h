// The console on a real terminal: the model is painted on the alternate
// screen, keys are decoded from raw input, and at the end the terminal gets
// its modes back with the last screen printed into its normal screen.
#pragma once

#include <termios.h>

#include <chrono>
#include <optional>
#include <string>

#include "console/core/backend.h"
#include "console/core/key_decoder.h"
#include "console/core/pace.h"
#include "console/core/painter.h"
#include "console/core/terminal_query.h"
#include "console/posix/signals.h"

namespace console {

using Clock = std::chrono::steady_clock::time_point (*)();

// How the reader draws on one terminal.
struct TerminalStyle {
  PaintOptions paint;
  // One of the PC's own terminals: no alternate screen and no private
  // modes; the screen is drawn where it stays.
  bool pc_terminal = false;
  // The pace of the screens: the console's, or a modem's.
  int bytes_per_second = console_bytes_per_second;
  // What the terminal is and has said: the cursor is the PC's while the
  // reader runs where its own can be given back at the end.
  TerminalKnown known;
  TerminalAnswers answers;
};

// Where the terminal's answers go that come after the wait at start.
class AnswerSink {
 public:
  virtual ~AnswerSink() = default;
  virtual void late_answer(std::string_view answer) = 0;
};

// The terminal style of a PC terminal, over what else is known.
TerminalStyle pc_terminal_style(TerminalStyle style);

class TerminalOutput final : public OutputSink, public AnswerSink {
 public:
  TerminalOutput(int fd, TerminalStyle style, Clock clock = std::chrono::steady_clock::now);
  // Gives the terminal back its screen if finish never came.
  ~TerminalOutput() override;
  TerminalOutput(const TerminalOutput&) = delete;
  TerminalOutput& operator=(const TerminalOutput&) = delete;
  void stream_bytes(std::string_view) override {}
  void present(const ScreenModel& screen) override;
  std::size_t frame_bytes() const override;
  int show_frame(const ScreenModel& screen, std::size_t bytes) override;
  void bell() override;
  void finish(const ScreenModel& screen) override;
  bool showing() const override;
  bool closed() const override;
  void suspend() override;
  void resume() override;
  // A late answer may switch to 24-bit colour (repainting all) or let the
  // cursor be the PC's after all.
  void late_answer(std::string_view answer) override;

 private:
  // What takes the terminal, and what gives it back, as far as is known now.
  void choose_sequences();
  void send(const std::string& bytes) const;
  bool size_changed();
  // Centres the screen in the terminal on a black margin.
  void place_screen();

  int fd_;
  TerminalStyle style_;
  Clock clock_;
  std::string enter_;  // what takes the terminal, and what gives it back
  std::string leave_;
  std::string cursor_;  // what makes the cursor the PC's (in enter_)
  Pace pace_;
  Painter painter_;
  int columns_ = 0;
  int rows_ = 0;
  bool finished_ = false;
};

// The screen as lines of text for the terminal's normal screen: every row up
// to the last one in use or the one above the cursor, each all 80 columns.
std::string final_screen_text(const ScreenModel& screen, PaintOptions options);

// What clears a terminal of columns x rows to black around the screen whose
// top-left cell stands at left, top (1-based). A terminal that erases in the
// current background is cleared with one erase; any other gets black blanks
// painted around the screen, unless it is too large for that to be cheap.
std::string black_margin(int columns, int rows, int left, int top, PaintOptions options);
// The most cells painted as a margin (about 300x200).
inline constexpr long max_painted_margin = 65536;

// What a terminal smaller than the screen shows instead.
std::string size_notice(int columns, int rows);

// The keys of a real terminal. Whatever is typed, the reader's end (a
// signal, a typed Ctrl-C, the input's end) is answered before any key that
// waits, and at most the decoder's few hundred codes wait.
class TerminalKeys final : public KeySource, public EndWatch {
 public:
  TerminalKeys(int fd, KeyDecoder decoder);
  ~TerminalKeys() override;
  TerminalKeys(const TerminalKeys&) = delete;
  TerminalKeys& operator=(const TerminalKeys&) = delete;

  bool pending() override;
  KeyEvent next() override;
  KeyEvent wait_for_change() override;
  std::optional<KeyEvent> idle(int ms) override;
  void discard() override;
  void restore_modes() override;
  void stop_process() override;
  // Waits at most timeout_ms for the answers to the question just sent to
  // the terminal, until the last is answered; keys typed meanwhile wait as
  // keys, and an end or a stop ends the wait (and is answered after it).
  void await_answers(TerminalAnswers& answers, int timeout_ms);
  // Where later answers go; each is followed by a redraw.
  void set_late_answers(AnswerSink* sink) { late_answers_ = sink; }

  // EndWatch: output that waits still hears a typed Ctrl-C or a hang-up.
  int fd() const override { return fd_; }
  bool read_for_end() override;

 private:
  // The modes to give back: the shell's, read while the terminal is not ours.
  void read_shell_modes();
  void take_terminal();
  // Reads what has arrived into the decoder; false at the end of input.
  bool read_some();
  static std::optional<KeyEvent::Kind> signal_event(WaitResult w);
  // One wait for input, at most timeout_ms (-1: no limit): what arrives goes
  // to the decoder, the end of input or an interrupt ends, and a signal's
  // event is kept for the next answer.
  enum class Waited : std::uint8_t { input, timed_out, signal };
  Waited wait_once(int timeout_ms);
  // How long a wait may be: the decoder's, while it holds undecided bytes.
  int decode_wait(int otherwise) const;
  // Lets a held ESC become the ESC key (or a sequence) before keys are counted.
  void decide_held_escape();
  KeyEvent deferred_event();
  bool ending() const;
  // Hands the answers the decoder kept to whoever waits for them.
  void deliver_answers();
  // What cannot wait for the keys ahead of it: the end, then a stop,
  // continuation or resize.
  std::optional<KeyEvent> urgent();

  int fd_;
  KeyDecoder decoder_;
  termios saved_{};
  bool have_saved_ = false;
  bool raw_ = false;
  bool ended_ = false;
  // A resize, stop or continuation seen while only looking for pending keys.
  std::optional<KeyEvent::Kind> deferred_;
  TerminalAnswers* awaited_ = nullptr;  // answers during the wait at start
  AnswerSink* late_answers_ = nullptr;
  bool answered_late_ = false;  // a redraw is due
};

}  // namespace console
