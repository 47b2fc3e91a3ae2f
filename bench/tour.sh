#!/usr/bin/env bash
# The redirected tour: the reader shows every screen of the issue with its
# keys read from a file and its output written to a file. hyperfine times it
# against cat of that output to /dev/null and the ratio is printed, with the
# peak memory of one tour, the binary's size and the UTF-8 passthrough size.
#   bench/tour.sh [BUILD_DIR]     (default build/bench; `make bench` builds it)
set -euo pipefail
build=$(realpath "${1:-build/bench}")
reader=$build/dialpaper
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$build/bench/tour_keys" > "$work/keys"
"$reader" < "$work/keys" > "$work/out"
echo "tour: $(wc -c < "$work/keys") keys, $(wc -c < "$work/out") bytes of output"
echo "tour: UTF-8 passthrough (iconv -f CP437 -t UTF-8): $(iconv -f CP437 -t UTF-8 "$work/out" | wc -c) bytes"

/usr/bin/time -f '%M' -o "$work/rss" "$reader" < "$work/keys" > /dev/null
echo "tour: peak RSS $(cat "$work/rss") KB"
echo "binary: $(stat -c %s "$reader") bytes, $(strip -o "$work/stripped" "$reader" && stat -c %s "$work/stripped") stripped"

cd "$work"
# hyperfine subtracts the shell's own start-up from both commands.
hyperfine --warmup 20 --min-runs 300 --export-json times.json \
  "'$reader' < keys > tour.out" "cat out > /dev/null" >/dev/null 2>&1
cmp -s tour.out out || { echo "tour: the output changed between runs" >&2; exit 1; }
python3 - times.json <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))["results"]
tour, cat = r[0]["mean"], r[1]["mean"]
print(f"tour: {tour * 1e3:.3f} ms, cat of its output {cat * 1e3:.3f} ms, ratio {tour / cat:.2f}x")
PY
