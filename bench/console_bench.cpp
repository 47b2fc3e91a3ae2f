// How fast the console works through the issue's screens, and what it costs
// to paint them on a terminal.
//   make bench
#include <benchmark/benchmark.h>
#include <vterm.h>

#include <cstring>
#include <string>
#include <vector>

#include "bench/reference_interpreter.h"
#include "bench/tour.h"
#include "console/core/ansi_stream.h"
#include "console/core/key_decoder.h"
#include "console/core/painter.h"
#include "issue/model.h"

namespace {

using issue::dialpaper_issue;

// Every screen's bytes, as show_screen writes them (the screen, then LF).
std::vector<std::string> screen_writes() {
  std::vector<std::string> out;
  for (issue::Screen s : issue::every_screen(dialpaper_issue)) out.push_back(std::string(s) + "\n");
  return out;
}

template <typename Interpreter>
void interpret_every_screen(benchmark::State& state, Interpreter&& write) {
  const std::vector<std::string> screens = screen_writes();
  std::size_t bytes = 0;
  for (const std::string& s : screens) bytes += s.size();
  for (auto _ : state) {
    for (const std::string& s : screens) write(s);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  state.counters["screens"] = static_cast<double>(screens.size());
  state.counters["issue_bytes"] = static_cast<double>(bytes);
}

// The console's interpreter: parser, stream and cells.
void BM_InterpretEveryScreen(benchmark::State& state) {
  console::ScreenModel model;
  console::AnsiStream stream(model);
  interpret_every_screen(state, [&](const std::string& s) {
    stream.write(s);
    benchmark::DoNotOptimize(model.cells.data());
  });
}
BENCHMARK(BM_InterpretEveryScreen);

// The plain switch-based interpreter of the same dialect (bench/). It must
// leave the cells the console's does, or the comparison means nothing.
void BM_ReferenceEveryScreen(benchmark::State& state) {
  bench::ReferenceInterpreter check;
  console::ScreenModel model;
  console::AnsiStream stream(model);
  for (const std::string& s : screen_writes()) {
    check.write(s);
    stream.write(s);
    for (std::size_t i = 0; i < model.cells.size(); ++i)
      if (check.cells[i] != (model.cells[i].ch | model.cells[i].attr << 8))
        return state.SkipWithError("the reference leaves other cells than the console");
  }
  bench::ReferenceInterpreter reference;
  interpret_every_screen(state, [&](const std::string& s) {
    reference.write(s);
    benchmark::DoNotOptimize(reference.cells.data());
  });
}
BENCHMARK(BM_ReferenceEveryScreen);

// libvterm's parser, state and screen at 80x25, UTF-8 off, on the same bytes.
void BM_LibvtermEveryScreen(benchmark::State& state) {
  VTerm* vt = vterm_new(25, 80);
  vterm_set_utf8(vt, 0);
  VTermScreen* screen = vterm_obtain_screen(vt);
  vterm_screen_reset(screen, 1);
  interpret_every_screen(state, [&](const std::string& s) {
    benchmark::DoNotOptimize(vterm_input_write(vt, s.data(), s.size()));
  });
  vterm_free(vt);
}
BENCHMARK(BM_LibvtermEveryScreen);

// A terminal that sends ESC [ and then parameters without end, in reads of
// 4 KB: the cost per byte stays flat as the sequence grows.
void BM_DecodeAnUnterminatedSequence(benchmark::State& state) {
  const std::string chunk(4096, '7');
  const auto reads = state.range(0);
  for (auto _ : state) {
    console::KeyDecoder d(console::builtin_key_strings(), console::Charset::utf8);
    d.feed("\x1b[");
    for (std::int64_t i = 0; i < reads; ++i) d.feed(chunk);
    benchmark::DoNotOptimize(d.held_bytes());
  }
  state.SetBytesProcessed(state.iterations() * reads * static_cast<std::int64_t>(chunk.size()));
}
BENCHMARK(BM_DecodeAnUnterminatedSequence)->Arg(16)->Arg(256);

// The cover painted on a terminal whose contents are unknown (the first paint).
void BM_PaintCover(benchmark::State& state) {
  const auto depth = static_cast<console::ColourDepth>(state.range(0));
  console::ScreenModel model;
  console::AnsiStream(model).write(dialpaper_issue.cover);
  std::size_t sent = 0;
  for (auto _ : state) {
    console::Painter painter({depth, true});
    sent = painter.paint(model).size();
    benchmark::DoNotOptimize(sent);
  }
  state.counters["bytes_sent"] = static_cast<double>(sent);
}
BENCHMARK(BM_PaintCover)->Arg(0)->Arg(1)->Arg(2)->ArgNames({"depth(0=24bit,1=256,2=16)"});

// The help box drawn over the cover: only the changed cells go out.
void BM_PaintHelpBoxOverCover(benchmark::State& state) {
  console::ScreenModel cover;
  console::AnsiStream(cover).write(dialpaper_issue.cover);
  console::ScreenModel with_box = cover;
  for (int r = 3; r < 20; ++r)
    for (int c = 16; c < 65; ++c)
      with_box.at(c, r) = {
          static_cast<std::uint8_t>(dialpaper_issue.help_menu[(r - 3) * 49 + c - 16]), 0x30};
  std::size_t sent = 0;
  for (auto _ : state) {
    state.PauseTiming();
    console::Painter painter({console::ColourDepth::true_colour, true});
    painter.paint(cover);
    state.ResumeTiming();
    sent = painter.paint(with_box).size();
    benchmark::DoNotOptimize(sent);
  }
  state.counters["bytes_sent"] = static_cast<double>(sent);
}
BENCHMARK(BM_PaintHelpBoxOverCover);

}  // namespace
