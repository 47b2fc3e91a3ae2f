// The painter on arbitrary screens, in every colour depth, erasing or not:
// replayed through a small terminal its bytes leave exactly the model's cells
// and cursor; its UTF-8 is valid; in ASCII mode it sends nothing above 0x7F.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>

#include "console/core/painter.h"
#include "tests/replay_terminal.h"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

bool valid_utf8(const std::string& s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    const std::size_t n = b < 0x80         ? 1
                          : (b >> 5) == 6  ? 2
                          : (b >> 4) == 14 ? 3
                          : (b >> 3) == 30 ? 4
                                           : 0;
    if (n == 0 || i + n > s.size()) return false;
    for (std::size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    i += n;
  }
  return true;
}

console::ScreenModel screen_from(FuzzedDataProvider& in, const console::ScreenModel& base) {
  console::ScreenModel s = base;
  const int changes = in.ConsumeIntegralInRange(0, 300);
  for (int i = 0; i < changes && in.remaining_bytes() > 0; ++i) {
    const int at = in.ConsumeIntegralInRange(0, 80 * 25 - 1);
    s.cells[static_cast<std::size_t>(at)] = {
        static_cast<std::uint8_t>(in.ConsumeIntegralInRange(1, 255)),  // 0 draws as a blank
        in.ConsumeIntegral<std::uint8_t>()};
  }
  s.col = in.ConsumeIntegralInRange(0, 79);
  s.row = in.ConsumeIntegralInRange(0, 24);
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const auto depth = static_cast<console::ColourDepth>(in.ConsumeIntegralInRange(0, 2));
  const bool erase = in.ConsumeBool();
  console::Painter utf8({depth, console::Charset::utf8, erase});
  utf8.set_terminal_columns(80);
  console::Painter ascii({depth, console::Charset::ascii, erase});
  testing_support::ReplayTerminal term;
  console::ScreenModel model;
  for (int frame = 0; frame < 4 && in.remaining_bytes() > 0; ++frame) {
    model = screen_from(in, model);
    if (in.ConsumeBool()) utf8.invalidate();
    const std::string bytes = utf8.paint(model);
    require(valid_utf8(bytes));
    term.play(bytes);
    const console::ScreenModel shown = term.view();
    std::vector<console::Look> looks;
    for (const console::Cell& c : model.cells) looks.push_back(console::look_of(c, depth));
    require(!term.confused && term.looks() == looks);
    require(shown.col == model.col && shown.row == model.row);
    for (unsigned char c : ascii.paint(model)) require(c < 0x80);
  }
  return 0;
}
