// The console on a real terminal: the model is painted on the alternate
// screen, keys are decoded from raw input, and at the end the terminal gets
// its modes back with the last screen printed into its normal screen.
#pragma once

#include <termios.h>

#include <chrono>
#include <optional>
#include <string>

#include "console/backend.h"
#include "console/key_decoder.h"
#include "console/pace.h"
#include "console/painter.h"
#include "console/signals.h"

namespace console {

using Clock = std::chrono::steady_clock::time_point (*)();

class TerminalOutput final : public OutputSink {
 public:
  // pc_cursor_shape: the terminal takes DECSCUSR, so the cursor can be the
  // PC's while the reader runs.
  TerminalOutput(int fd, PaintOptions options, bool pc_cursor_shape = false,
                 Clock clock = std::chrono::steady_clock::now);
  void stream_bytes(std::string_view) override {}
  void present(const ScreenModel& screen) override;
  std::size_t frame_bytes() const override;
  int show_frame(const ScreenModel& screen, std::size_t bytes) override;
  void bell() override;
  void finish(const ScreenModel& screen) override;
  bool showing() const override;
  void suspend() override;
  void resume() override;

 private:
  void send(const std::string& bytes) const;
  bool size_changed();
  // Centres the screen in the terminal on a black margin.
  void place_screen();

  int fd_;
  PaintOptions options_;
  Clock clock_;
  std::string enter_;  // what takes the terminal, and what gives it back
  std::string leave_;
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
// top-left cell stands at left, top (1-based).
std::string black_margin(int columns, int rows, int left, int top, ColourDepth depth);

// What a terminal smaller than the screen shows instead.
std::string size_notice(int columns, int rows);

class TerminalKeys final : public KeySource {
 public:
  TerminalKeys(int fd, KeyDecoder decoder);
  ~TerminalKeys() override { restore_modes(); }
  TerminalKeys(const TerminalKeys&) = delete;
  TerminalKeys& operator=(const TerminalKeys&) = delete;

  bool pending() override;
  KeyEvent next() override;
  KeyEvent wait_for_change() override;
  std::optional<KeyEvent> idle(int ms) override;
  void restore_modes() override;
  void stop_process() override;
  // Bytes read before the keys were (while the terminal was asked about itself).
  void take_typed(std::string_view bytes);

 private:
  void take_terminal();
  // Reads what has arrived into the decoder; false at the end of input.
  bool read_some();
  static std::optional<KeyEvent::Kind> signal_event(WaitResult w);
  // One wait for input, at most timeout_ms (-1: no limit): what arrives goes
  // to the decoder, the end of input or an interrupt ends, and a signal's
  // event is kept for the next answer.
  enum class Waited : std::uint8_t { input, timed_out, signal };
  Waited wait_once(int timeout_ms);
  // How long a wait may be: short while the decoder holds a lone ESC.
  int decode_wait(int otherwise) const;
  KeyEvent deferred_event();
  bool end_typed() const;

  int fd_;
  KeyDecoder decoder_;
  termios saved_{};
  bool raw_ = false;
  bool ended_ = false;
  // A resize, stop or continuation seen while only looking for pending keys.
  std::optional<KeyEvent::Kind> deferred_;
};

}  // namespace console
