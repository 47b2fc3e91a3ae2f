// How fast the console works through the issue's screens, and what it costs
// to paint them on a terminal.
//   make bench
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "console/ansi_stream.h"
#include "console/key_decoder.h"
#include "console/painter.h"
#include "issue/model.h"

namespace {

using issue::dialpaper_issue;

void add_section(std::vector<issue::Screen>& out, const issue::Section& s) {
  if (s.menu) out.push_back(s.menu);
  for (int i = 0; i < s.notice.page_count; ++i) out.push_back(s.notice.pages[i]);
  for (const issue::MenuItem& item : s.items) {
    if (item.screen) out.push_back(item.screen);
    for (int i = 0; i < item.article.page_count; ++i) out.push_back(item.article.pages[i]);
    if (item.gallery) add_section(out, *item.gallery);
  }
}

std::vector<issue::Screen> every_screen() {
  std::vector<issue::Screen> out = {dialpaper_issue.intro[0], dialpaper_issue.intro[1],
                                    dialpaper_issue.cover};
  for (const issue::Section& s : dialpaper_issue.sections) add_section(out, s);
  for (issue::Screen f : dialpaper_issue.farewell) out.push_back(f);
  return out;
}

void BM_InterpretEveryScreen(benchmark::State& state) {
  const std::vector<issue::Screen> screens = every_screen();
  std::size_t bytes = 0;
  for (issue::Screen s : screens) bytes += std::strlen(s);
  console::ScreenModel model;
  console::AnsiStream stream(model);
  for (auto _ : state) {
    for (issue::Screen s : screens) stream.write(s);
    benchmark::DoNotOptimize(model.cells.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  state.counters["screens"] = static_cast<double>(screens.size());
  state.counters["issue_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_InterpretEveryScreen);

// A terminal that sends ESC [ and then parameters without end, in reads of
// 4 KB: the cost per byte stays flat as the sequence grows.
void BM_DecodeAnUnterminatedSequence(benchmark::State& state) {
  const std::string chunk(4096, '7');
  const auto reads = state.range(0);
  for (auto _ : state) {
    console::KeyDecoder d(console::builtin_key_strings(), true);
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
