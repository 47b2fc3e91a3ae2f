# What the tmux suites share: a private tmux server, a scratch folder, and
# waiting for a screen to finish. Sourced; the caller sets `session` (the
# tmux session the helpers look at) and `sock` (the server's name).
export LC_ALL=C.UTF-8
work=$(mktemp -d)
tmux_() { tmux -L "$sock" "$@"; }
cleanup() { tmux_ kill-server 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
fail() { echo "FAIL: $*"; echo "--- screen:"; tmux_ capture-pane -p -t "$session" || true; exit 1; }

# Waits until the pane has stopped changing: a screen is shown while it is
# written, and a key typed before its end is discarded, as on the PC.
settle() {
  local before now
  before=$(tmux_ capture-pane -p -e -t "$session")
  for _ in $(seq 50); do
    sleep 0.05
    now=$(tmux_ capture-pane -p -e -t "$session")
    [ "$now" = "$before" ] && return 0
    before=$now
  done
}
