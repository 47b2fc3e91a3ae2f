// The output stream and the text window on one screen, driven by arbitrary
// operations. After every step the cursor is on the screen and every cell
// holds a byte that was written (or the blank of a clear); a saved
// rectangle always comes back exactly.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdlib>
#include <vector>

#include "console/core/ansi_stream.h"
#include "console/core/text_window.h"

namespace {

using console::ScreenModel;

void require(bool condition) {
  if (!condition) std::abort();
}

struct Written {
  std::array<bool, 256> seen{};
  Written() { seen[' '] = true; }
  void add(const std::string& s) {
    for (unsigned char c : s) seen[c] = true;
  }
  bool holds(const ScreenModel& screen) const {
    for (const console::Cell& c : screen.cells)
      if (!seen[c.ch]) return false;
    return true;
  }
};

console::Rect random_rect(FuzzedDataProvider& in) {
  const int left = in.ConsumeIntegralInRange(0, 79);
  const int top = in.ConsumeIntegralInRange(0, 24);
  return {left, top, in.ConsumeIntegralInRange(left, 79), in.ConsumeIntegralInRange(top, 24)};
}

bool same_cells(const ScreenModel& a, const ScreenModel& b, console::Rect r) {
  for (int y = r.top; y <= r.bottom; ++y)
    for (int x = r.left; x <= r.right; ++x)
      if (!(a.at(x, y) == b.at(x, y))) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  ScreenModel screen;
  console::AnsiStream stream(screen);
  console::TextWindow window(screen);
  Written written;
  while (in.remaining_bytes() > 0) {
    switch (in.ConsumeIntegralInRange(0, 4)) {
      case 0: {
        const std::string bytes = in.ConsumeRandomLengthString(256);
        written.add(bytes);
        stream.write(bytes);
        break;
      }
      case 1: {
        const std::string text = in.ConsumeRandomLengthString(64);
        written.add(text);
        window.write(text);
        break;
      }
      case 2:
        window.set(in.ConsumeIntegralInRange(-2, 82), in.ConsumeIntegralInRange(-2, 27),
                   in.ConsumeIntegralInRange(-2, 82), in.ConsumeIntegralInRange(-2, 27));
        break;
      case 3:
        window.set_foreground(in.ConsumeIntegralInRange(0, 255));
        window.set_background(in.ConsumeIntegralInRange(0, 15));
        if (in.ConsumeBool()) window.clear();
        break;
      case 4: {  // save a rectangle, draw over it, put it back
        const console::Rect r = random_rect(in);
        std::vector<std::uint8_t> buffer(
            static_cast<std::size_t>(2 * (r.right - r.left + 1) * (r.bottom - r.top + 1)));
        require(console::save_rect(screen, r, buffer));
        const ScreenModel before = screen;
        const std::string bytes = in.ConsumeRandomLengthString(128);
        written.add(bytes);
        stream.write(bytes);
        require(console::restore_rect(screen, r, buffer));
        require(same_cells(screen, before, r));
        break;
      }
    }
    require(screen.col >= 0 && screen.col < console::screen_columns);
    require(screen.row >= 0 && screen.row < console::screen_rows);
    require(written.holds(screen));
  }
  return 0;
}
