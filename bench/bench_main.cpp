// Runs the benchmarks, then prints the ratios that matter side by side: the
// console's interpreter against the reference and libvterm.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

class RatioReporter final : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    // Runs without this counter, such as the painting benchmarks, are passed over. A later run
    // with the same name replaces the earlier rate.
    for (const Run& run : runs) {
      const auto it = run.counters.find("bytes_per_second");
      if (it != run.counters.end()) rates[run.benchmark_name()] = it->second;
    }
    // The base class prints the usual results table, so dropping this call would leave only the
    // ratio line.
    ConsoleReporter::ReportRuns(runs);
  }
  void print_ratios() const {
    const double own = rate("BM_InterpretEveryScreen");
    // Zero means no rate was recorded, for instance because a filter left this benchmark out.
    if (own == 0) return;
    std::printf("\ninterpreter: %.0f MB/s, %.2fx the reference, %.2fx libvterm\n", own / 1e6,
                own / rate("BM_ReferenceEveryScreen"), own / rate("BM_LibvtermEveryScreen"));
  }

 private:
  double rate(const std::string& name) const {
    const auto it = rates.find(name);
    return it == rates.end() ? 0 : it->second;
  }
  std::map<std::string, double> rates;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // Must follow the run, because ReportRuns fills the rates while the benchmarks execute.
  reporter.print_ratios();
  benchmark::Shutdown();
}
