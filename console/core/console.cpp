#include "console/core/console.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "console/core/ansi_stream.h"
#include "console/core/backend.h"
#include "console/core/text_window.h"

namespace console {
namespace {

// The screen and everything that draws on it; replaced whole by reset_state.
struct Display {
  ScreenModel screen;
  AnsiStream stream{screen};
  TextWindow window{screen};
};

struct Core {
  std::unique_ptr<Display> display = std::make_unique<Display>();
  OutputSink* sink = nullptr;
  KeySource* keys = nullptr;
  EndHandler on_end = nullptr;
};

Core& core() {
  static Core instance;
  return instance;
}

Rect rect_of(int left, int top, int right, int bottom) {
  return {left - 1, top - 1, right - 1, bottom - 1};
}

}  // namespace

void attach(OutputSink& sink, KeySource& keys) {
  core().sink = &sink;
  core().keys = &keys;
}

void reset_state() {
  core().display = std::make_unique<Display>();
}

void set_end_handler(EndHandler handler) {
  core().on_end = handler;
}

const ScreenModel& screen() {
  return core().display->screen;
}

void finish_program() {
  Core& c = core();
  if (c.sink) c.sink->finish(c.display->screen);
  if (c.keys) c.keys->restore_modes();
  if (c.on_end) c.on_end();
}

void end_program() {
  finish_program();
  std::exit(0);
}

namespace {

// What an event other than a key asks of the console; false for a key.
bool answer(Core& c, const KeyEvent& e) {
  switch (e.kind) {
    case KeyEvent::Kind::key:
      return false;
    case KeyEvent::Kind::end:
      end_program();
    case KeyEvent::Kind::stop:
      c.sink->suspend();
      c.keys->stop_process();
      c.sink->resume();
      break;
    case KeyEvent::Kind::continued:
      c.sink->resume();
      break;
    case KeyEvent::Kind::redraw:
      break;
  }
  return true;
}

}  // namespace

// With nothing to show the model (redirected output), the popups and the
// save dialog draw on it for no one: the stream's bytes are the whole output.
void write_output(std::string_view bytes) {
  Core& c = core();
  const std::size_t frame = c.sink ? c.sink->frame_bytes() : 0;
  if (frame == 0) {
    if (c.sink == nullptr || c.sink->shows_model()) c.display->stream.write(bytes);
    if (c.sink) c.sink->stream_bytes(bytes);
    return;
  }
  for (std::size_t at = 0; at < bytes.size(); at += frame) {
    const std::string_view part = bytes.substr(at, frame);
    c.display->stream.write(part);
    c.sink->stream_bytes(part);
    const int stand_ms = c.sink->show_frame(c.display->screen, part.size());
    if (stand_ms > 0)
      if (const auto e = c.keys->idle(stand_ms)) answer(c, *e);
  }
}

bool key_pending() {
  return core().keys->pending();
}

std::uint8_t read_key() {
  Core& c = core();
  for (;;) {
    if (c.sink->closed()) end_program();
    c.sink->present(c.display->screen);
    // While the display cannot show the screen, no key is taken unseen.
    const KeyEvent e = c.sink->showing() ? c.keys->next() : c.keys->wait_for_change();
    if (!answer(c, e)) return e.code;
  }
}

void discard_keys() {
  core().keys->discard();
}

std::uint8_t wait_key() {
  discard_keys();
  return read_key();
}

std::uint8_t read_key_echo() {
  const std::uint8_t code = read_key();
  window_write(std::string_view(reinterpret_cast<const char*>(&code), 1));
  return code;
}

// A window off the screen is refused and the old one stays (nothing to
// report: the reader's windows are all constants on the screen).
void set_window(int left, int top, int right, int bottom) {
  (void)core().display->window.set(left, top, right, bottom);
}

void set_foreground(int colour) {
  core().display->window.set_foreground(colour);
}

void set_background(int colour) {
  core().display->window.set_background(colour);
}

void clear_window() {
  core().display->window.clear();
}

void window_write(std::string_view text) {
  if (core().display->window.write(text) && core().sink) core().sink->bell();
}

void window_write_formatted(std::string_view format, std::string_view text) {
  std::string out;
  const auto at = format.find("%s");
  if (at == std::string_view::npos) {
    out = format;
  } else {
    out.append(format.substr(0, at)).append(text).append(format.substr(at + 2));
  }
  window_write(out);
}

// A rectangle off the screen or a buffer too small for it copies nothing
// (nothing to report: the help box's rectangle and buffer are constants made
// for each other).
void save_cells(int left, int top, int right, int bottom, std::span<std::uint8_t> buffer) {
  (void)save_rect(core().display->screen, rect_of(left, top, right, bottom), buffer);
}

void restore_cells(int left, int top, int right, int bottom, std::span<const std::uint8_t> buffer) {
  (void)restore_rect(core().display->screen, rect_of(left, top, right, bottom), buffer);
}

}  // namespace console
