// Prints the tour's keys, for bench/tour.sh.
#include <cstdio>

#include "bench/tour.h"

int main() {
  const std::string keys = bench::tour_keys(issue::dialpaper_issue);
  return std::fwrite(keys.data(), 1, keys.size(), stdout) == keys.size() ? 0 : 1;
}
