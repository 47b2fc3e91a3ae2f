// What the reading server's gate spends on one caller while N sessions hold
// their slots, each from its own address, under a limit in all: letting the
// caller in while there is room, refusing it once the limit is reached. Each
// probe for a slot walks every lock the file holds.
//   make bench (or build/bench/bench/dialpaper_bench --benchmark_filter=OneCaller)
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

#include "serve/session_slots.h"

namespace {

void BM_OneCaller(benchmark::State& state) {
  const int held = static_cast<int>(state.range(0));
  const serve::Limits limits{.total = static_cast<int>(state.range(1)), .per_source = 10};
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);

  char path[] = "/tmp/dialpaper-gate-bench-XXXXXX";
  close(mkstemp(path));
  // Sessions arrive until `held` are in, or one is refused: past 256 slots
  // the limit is held to within about 1%, and the board may be full early.
  std::vector<int> sessions;
  for (int i = 0; i < held; ++i) {
    sessions.push_back(open(path, O_RDONLY | O_CLOEXEC));
    const std::uint64_t source = 0x0A000000U + static_cast<std::uint64_t>(i);
    if (serve::take_slot(sessions.back(), source, limits) != serve::Admission::admitted) {
      close(sessions.back());
      sessions.pop_back();
      break;
    }
  }
  serve::Admission answer = serve::Admission::failed;
  for (auto _ : state) {
    const int caller = open(path, O_RDONLY | O_CLOEXEC);
    answer = serve::take_slot(caller, 0xC0000201U, limits);
    close(caller);  // its slots go with it
  }
  for (const int fd : sessions) close(fd);
  std::remove(path);
  state.counters["held"] = static_cast<double>(sessions.size());
  state.SetLabel(answer == serve::Admission::admitted   ? "let in"
                 : answer == serve::Admission::all_full ? "refused, all lines busy"
                                                        : "failed");
}
// Filling the file costs more than what is measured: each case is set up once.
BENCHMARK(BM_OneCaller)
    ->ArgNames({"held", "limit"})
    ->Args({10, 200})
    ->Args({190, 200})
    ->Args({200, 200})
    ->Args({1000, 5000})
    ->Args({4000, 5000})
    ->Args({5000, 5000})
    ->Args({2000, 2000})
    ->Iterations(50)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
