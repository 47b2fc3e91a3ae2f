#!/usr/bin/env bash
# How long a screen takes on a terminal, from the key to the whole screen:
# the title, the cover, picture K of the ads and a full article page, under
# tmux at 80x25. Prints milliseconds; a measurement, not a test.
#
#   bench/pace.sh [DIALPAPER_BINARY]
set -euo pipefail
export LC_ALL=C.UTF-8
binary=${1:-build/release/dialpaper}
sock="dialpaper-pace-$$"
tmux_() { tmux -L "$sock" "$@"; }
trap 'tmux_ kill-server 2>/dev/null || true' EXIT
now_ms() { date +%s%3N; }
capture() { tmux_ capture-pane -p -e -t pace; }
# Waits until the pane stops changing; prints what it shows.
settled() {
  local before now
  before=$(capture)
  while sleep 0.1; now=$(capture); [ "$now" != "$before" ]; do before=$now; done
  printf '%s' "$now"
}
# Milliseconds from now until the pane shows exactly $1 (20 s at most).
until_shows() {
  local start
  start=$(now_ms)
  while [ "$(capture)" != "$1" ]; do
    sleep 0.005
    [ $(($(now_ms) - start)) -gt 20000 ] && { echo "never"; return; }
  done
  echo $(($(now_ms) - start))
}

start() {
  tmux_ kill-server 2>/dev/null || true
  sleep 0.2
  tmux_ -f /dev/null new-session -d -s pace -x 80 -y 25 "${2:-} '$binary' $1"
  tmux_ set -t pace status off
}

# The title, from the start of the program (twice: once to learn it).
start ""
title=$(settled)
start ""
echo "title: $(until_shows "$title") ms from the start"

# Each key, then the screen it settles on.
press() { tmux_ send-keys -t pace "$1"; settled; }
# A key whose screen is known: how long until it is all there.
time_key() { tmux_ send-keys -t pace "$1"; until_shows "$2"; }

start /0
cover=$(settled)
press b > /dev/null
k=$(press k)
press x > /dev/null
echo "picture K: $(time_key k "$k") ms from the key"
press x > /dev/null
echo "cover: $(time_key r "$cover") ms from the key"
press w > /dev/null
press a > /dev/null
page=$(press d)
press u > /dev/null
echo "article page (W-A page 1, $(wc -c < issue/content/w/a/02.ans) bytes): $(time_key d "$page") ms from the key"

# At a modem's pace (DIALPAPER_BAUD, 10 bits a byte) the cover takes its size
# x 10 / baud seconds, counted here from the start of the program.
cover_bytes=$(($(wc -c < issue/content/main/cover.ans) - 129))  # less its SAUCE record
for baud in 2400 14400; do
  start /0 "DIALPAPER_BAUD=$baud"
  took=$(until_shows "$cover")
  echo "cover at $baud bps: $took ms from the start ($((cover_bytes * 10 * 1000 / baud)) ms expected)"
done
