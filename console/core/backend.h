// What the console core needs from the outside world. The terminal, the
// redirected streams and the tests' scripted console each supply one side.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "console/core/screen.h"

namespace console {

// Where the screen goes.
class OutputSink {
 public:
  virtual ~OutputSink() = default;
  // The stream's bytes exactly as the reader wrote them.
  virtual void stream_bytes(std::string_view bytes) = 0;
  // Called before every wait for a key: make the display show the model.
  virtual void present(const ScreenModel& screen) = 0;
  virtual void bell() {}
  // The last call: flush, restore, leave the final screen in view.
  virtual void finish(const ScreenModel& screen) = 0;
  // A terminal shows a screen while it is written, a frame at a time: the
  // stream bytes of one frame at most (0: not paced), and, after each
  // frame's bytes, showing the model and answering how many ms the screen
  // still takes before the next bytes may follow.
  virtual std::size_t frame_bytes() const { return 0; }
  virtual int show_frame(const ScreenModel& screen, std::size_t bytes) {
    (void)bytes;
    present(screen);
    return 0;
  }
  // False while the display cannot show the screen (a terminal too small):
  // keys then wait until it can.
  virtual bool showing() const { return true; }
  // The process is about to stop: give the display back as at the end, but
  // without the final screen. After it continues: take it again, and paint
  // everything at the next present.
  virtual void suspend() {}
  virtual void resume() {}
  // False when nothing can ever show the model (output that is not a
  // terminal): the stream's bytes then go out without being interpreted.
  virtual bool shows_model() const { return true; }
  // Nothing will ever read what is written (a pipe whose reader has gone):
  // the reader ends as at the end of its input.
  virtual bool closed() const { return false; }
};

struct KeyEvent {
  // redraw: the display changed size. stop: the process is asked to stop.
  // continued: it was stopped from outside and now goes on.
  enum class Kind : std::uint8_t { key, end, redraw, stop, continued };
  Kind kind = Kind::end;
  std::uint8_t code = 0;
};

// Where the key codes come from.
class KeySource {
 public:
  virtual ~KeySource() = default;
  virtual bool pending() = 0;
  // Blocks until a code, the end of input (or an interrupt), or a reason
  // to repaint (the terminal was resized).
  virtual KeyEvent next() = 0;
  // Lets ms pass while a screen is being written. Typed keys stay pending;
  // what cannot wait (an end, a typed Ctrl-C, a resize, a stop) is answered.
  virtual std::optional<KeyEvent> idle(int ms) {
    (void)ms;
    return std::nullopt;
  }
  // Drops the keys typed so far (what has arrived by now, not what goes on
  // arriving). What is not a key stays for next(); this default serves a
  // source whose pending() means a key is ready.
  virtual void discard() {
    while (pending()) (void)next();
  }
  // Waits, leaving typed keys queued, until the display may have changed
  // (redraw, stop) or the reader is to end (end, also for a typed Ctrl-C).
  virtual KeyEvent wait_for_change() { return next(); }
  // The last call: give the terminal back its modes.
  virtual void restore_modes() {}
  // Gives the terminal back its modes, stops the process, and once it is
  // continued takes the terminal again.
  virtual void stop_process() {}
};

// Installs the two sides; the console keeps no ownership.
void attach(OutputSink& sink, KeySource& keys);
// Forgets the screen, window and stream state (tests start from power-on).
void reset_state();
// What finish_program (and end_program) does after finishing the sink:
// nothing by default (the tests' double ends the run it drives).
using EndHandler = void (*)();
void set_end_handler(EndHandler handler);
// The cell model, for the tests and the benchmark.
const ScreenModel& screen();

}  // namespace console
