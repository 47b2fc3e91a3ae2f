#!/usr/bin/env bash
# Runs every fuzz target for SECONDS, from the seed corpora (the issue's
# screens, the terminals' key strings) and a corpus of its own that grows
# in WORK_DIR. A crash stops the run with its reproducer saved there.
#
#   run.sh BUILD_DIR SECONDS [WORK_DIR]
set -euo pipefail
build=$(cd "$1" && pwd)
seconds=$2
root=$(cd "$(dirname "$0")/../.." && pwd)
work=${3:-$build/fuzz-work}
content=$root/issue/content

declare -A seeds=(
  [fuzz_interpreter]="$content"
  [fuzz_painter]="$root/tests/fuzz/corpus/painter"
  [fuzz_content]="$content"
  [fuzz_key_decoder]="$root/tests/fuzz/corpus/key_decoder"
)
status=0
for target in fuzz_interpreter fuzz_key_decoder fuzz_painter fuzz_content; do
  mkdir -p "$work/$target"
  log="$work/$target.log"
  if ! (cd "$work" && "$build/tests/fuzz/$target" -max_total_time="$seconds" -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=1 "$work/$target" ${seeds[$target]}) > "$log" 2>&1; then
    echo "FAIL: $target (see $log)"
    tail -20 "$log"
    status=1
    continue
  fi
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
  echo "$target: $runs runs in ${seconds}s, no crash"
done
exit $status
