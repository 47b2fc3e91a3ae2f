// The page's sides: what they hand to the page's script and ask of it. The
// script (web/page.js) gives each instance a `host` with show, bell, ended,
// download, unpaced, pending and next_key.
#include "web/page_console.h"

#include <emscripten.h>

namespace web {
namespace {

// clang-format off
EM_JS(void, host_show, (const void* cells, int col, int row), {
  Module.host.show(HEAPU8.subarray(cells, cells + 4000), col, row);
});
EM_JS(void, host_bell, (), { Module.host.bell(); });
EM_JS(void, host_ended, (), { Module.host.ended(); });
EM_JS(void, host_download, (const char* name, int name_size, const char* bytes, int size), {
  Module.host.download(UTF8ToString(name, name_size), HEAPU8.slice(bytes, bytes + size));
});
EM_JS(int, host_pending, (), { return Module.host.pending() ? 1 : 0; });
// While the page plays back the keys of an earlier visit, screens are
// shown whole rather than at the console's pace.
EM_JS(int, host_unpaced, (), { return Module.host.unpaced() ? 1 : 0; });
// A key press the page has queued; waits for one when none is.
EM_ASYNC_JS(int, host_next_key, (), { return await Module.host.next_key(); });
// Never returns: the instance stays where it is, asleep.
EM_ASYNC_JS(void, host_sleep_for_good, (), { await new Promise(() => {}); });
// clang-format on

static_assert(sizeof(console::ScreenModel::cells) == 4000, "cells are character, attribute");

}  // namespace

void PageDisplay::present(const console::ScreenModel& screen) {
  host_show(screen.cells.data(), screen.col, screen.row);
  for (const SavedFile& file : take_saved_files(save_folder_))
    host_download(file.name.data(), static_cast<int>(file.name.size()), file.bytes.data(),
                  static_cast<int>(file.bytes.size()));
}

void PageDisplay::bell() {
  host_bell();
}

void PageDisplay::finish(const console::ScreenModel& screen) {
  present(screen);
  host_ended();
}

std::size_t PageDisplay::frame_bytes() const {
  return host_unpaced() != 0 ? 0 : console::bytes_per_frame;
}

int PageDisplay::show_frame(const console::ScreenModel& screen, std::size_t bytes) {
  present(screen);
  return pace_.after(bytes, console::Pace::Clock::now());
}

bool PageKeys::pending() {
  return host_pending() != 0;
}

console::KeyEvent PageKeys::next() {
  return {console::KeyEvent::Kind::key, static_cast<std::uint8_t>(host_next_key())};
}

// The browser paints the frame meanwhile; keys pressed stay queued.
std::optional<console::KeyEvent> PageKeys::idle(int ms) {
  emscripten_sleep(static_cast<unsigned>(ms));
  return std::nullopt;
}

void sleep_for_good() {
  host_sleep_for_good();
}

}  // namespace web
