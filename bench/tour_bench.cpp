// The painter over a whole tour: the reader is driven in-process with the
// tour's keys, the model is recorded at every wait for a key, and those
// frames are painted in each colour depth. Beside it, the size of the plain
// UTF-8 passthrough of the same tour (what `iconv -f CP437 -t UTF-8` makes of
// the redirected output).
#include <benchmark/benchmark.h>

#include <deque>
#include <vector>

#include "bench/tour.h"
#include "console/core/backend.h"
#include "console/core/cp437.h"
#include "console/core/painter.h"
#include "reader/reader.h"

namespace {

struct TourEnded {};

class TourRecorder final : public console::OutputSink, public console::KeySource {
 public:
  explicit TourRecorder(const std::string& keys) : keys_(keys.begin(), keys.end()) {}

  void stream_bytes(std::string_view bytes) override { stream.append(bytes); }
  void present(const console::ScreenModel& screen) override { frames.push_back(screen); }
  void finish(const console::ScreenModel& screen) override { frames.push_back(screen); }
  bool pending() override { return after_zero_; }
  console::KeyEvent next() override {
    if (keys_.empty()) return {console::KeyEvent::Kind::end};
    const auto code = static_cast<std::uint8_t>(keys_.front());
    keys_.pop_front();
    after_zero_ = !after_zero_ && code == 0;
    return {console::KeyEvent::Kind::key, code};
  }

  std::string stream;
  std::vector<console::ScreenModel> frames;

 private:
  std::deque<char> keys_;
  bool after_zero_ = false;
};

struct Tour {
  std::vector<console::ScreenModel> frames;
  std::size_t passthrough_bytes = 0;
};

// The redirected output as UTF-8: LF as CR LF, code page 437 above 0x7F.
std::size_t utf8_passthrough_size(std::string_view stream) {
  std::size_t n = 0;
  for (char b : stream) {
    const auto byte = static_cast<std::uint8_t>(b);
    char buf[4];
    n += byte == '\n'  ? 2
         : byte < 0x80 ? 1
                       : static_cast<std::size_t>(
                             console::encode_utf8(console::cp437_to_unicode(byte), buf) - buf);
  }
  return n;
}

const Tour& recorded_tour() {
  static const Tour tour = [] {
    TourRecorder recorder(bench::tour_keys(issue::dialpaper_issue));
    console::reset_state();
    console::attach(recorder, recorder);
    console::set_end_handler([] { throw TourEnded{}; });
    char name[] = "dialpaper";
    char* argv[] = {name, nullptr};
    try {
      reader::run_reader(1, argv);
    } catch (const TourEnded&) {
    }
    console::set_end_handler(nullptr);
    return Tour{recorder.frames, utf8_passthrough_size(recorder.stream)};
  }();
  return tour;
}

void BM_PaintTour(benchmark::State& state) {
  const Tour& tour = recorded_tour();
  console::PaintOptions options;
  options.depth = static_cast<console::ColourDepth>(state.range(0));
  options.erase_in_background = state.range(1) != 0;
  std::size_t sent = 0;
  for (auto _ : state) {
    console::Painter painter(options);
    painter.set_terminal_columns(console::screen_columns);
    sent = 0;
    for (const console::ScreenModel& frame : tour.frames) sent += painter.paint(frame).size();
    benchmark::DoNotOptimize(sent);
  }
  state.counters["frames"] = static_cast<double>(tour.frames.size());
  state.counters["bytes_sent"] = static_cast<double>(sent);
  state.counters["passthrough"] = static_cast<double>(tour.passthrough_bytes);
  state.counters["x_passthrough"] =
      static_cast<double>(sent) / static_cast<double>(tour.passthrough_bytes);
}
BENCHMARK(BM_PaintTour)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->ArgNames({"depth(0=24bit,1=256,2=16)", "bce"});

}  // namespace
