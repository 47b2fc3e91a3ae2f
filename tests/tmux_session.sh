#!/usr/bin/env bash
# The reader in a real terminal: tmux at 80x25. F1 at the cover shows the help
# box in black on cyan and the next key puts every cell back; Q shows the
# farewells; after the exit the last screen stays and the shell still works.
set -euo pipefail
export LC_ALL=C.UTF-8
binary=$1
sock="dialpaper-test-$$"
session=reader
tmux_() { tmux -L "$sock" "$@"; }
cleanup() { tmux_ kill-server 2>/dev/null || true; }
trap cleanup EXIT
fail() { echo "FAIL: $*"; echo "--- screen:"; tmux_ capture-pane -p -t $session || true; exit 1; }

# Waits until the pane shows the text (or gives up after 5 s).
wait_for() {
  for _ in $(seq 50); do
    tmux_ capture-pane -p -t $session | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  fail "never showed: $1"
}

tmux_ -f /dev/null new-session -d -s $session -x 80 -y 25 "bash --norc --noprofile"
tmux_ set -t $session status off
tmux_ send-keys -t $session "PS1='$ '; '$binary'" Enter
wait_for "THE ELECTRONIC MAGAZINE"
tmux_ send-keys -t $session x
wait_for "How to reach us"
tmux_ send-keys -t $session x
wait_for "Writer's Block"
cover=$(tmux_ capture-pane -p -e -t $session)

tmux_ send-keys -t $session F1
wait_for "Welcome To DialPaper Magazine"
row5=$(tmux_ capture-pane -p -e -t $session -S 4 -E 4 | sed 's/m\x1b\[/;/g')
# black on cyan, in 24-bit, 256 or 16 colours
echo "$row5" | grep -qE '(38;2;0;0;0|38;5;16|30);(48;2;0;170;170|48;5;37|46)m ╔' || fail "help box is not black on cyan: $row5"
frame=$(tmux_ capture-pane -p -t $session -S 4 -E 4)
[ "${frame:16:48}" = " ╔═══════ Welcome To DialPaper Magazine ═══════╗" ] ||
  fail "help box frame not at columns 17-65 of row 5"

tmux_ send-keys -t $session x
sleep 0.3
[ "$(tmux_ capture-pane -p -e -t $session)" = "$cover" ] || fail "cells not put back after the help box"

# An article: F1 over a page puts every cell back, footer included.
tmux_ send-keys -t $session v
wait_for "[R] Return to Page One"
tmux_ send-keys -t $session b
wait_for "<ESC>Quit this article"
page=$(tmux_ capture-pane -p -e -t $session)
tmux_ send-keys -t $session F1
wait_for "DialPaper Help!"
tmux_ send-keys -t $session k
sleep 0.3
[ "$(tmux_ capture-pane -p -e -t $session)" = "$page" ] || fail "page or footer not put back after the help box"

# The save dialog in its box; ESC leaves the article.
tmux_ send-keys -t $session F2
wait_for "Save this article as :"
row8=$(tmux_ capture-pane -p -t $session -S 7 -E 7)
[ "${row8:19:22}" = "Save this article as :" ] || fail "save prompt not at row 8, columns 20-41"
tmux_ send-keys -t $session Escape
wait_for "[R] Return to Page One"
tmux_ send-keys -t $session r
wait_for "Writer's Block"

# A notice section refuses to save.
tmux_ send-keys -t $session a
sleep 0.3
tmux_ send-keys -t $session F2
wait_for "NewsStand Information cannot"
row10=$(tmux_ capture-pane -p -t $session -S 9 -E 9)
[ "${row10:15:28}" = "NewsStand Information cannot" ] || fail "cannot-save text not at row 10, column 16"
tmux_ send-keys -t $session k
sleep 0.2
tmux_ send-keys -t $session Escape
wait_for "Writer's Block"

tmux_ send-keys -t $session Q
wait_for "Wendell Farrow"
tmux_ send-keys -t $session x
wait_for "555-0143"
tmux_ send-keys -t $session x
wait_for "Please strike a key to return to DOS"
tmux_ send-keys -t $session x
sleep 0.5
after=$(tmux_ capture-pane -p -t $session)
echo "$after" | grep -qF "strike a key" || fail "the final screen did not stay on the display"
tmux_ send-keys -t $session "echo still-echoing" Enter
wait_for "still-echoing"
tmux_ capture-pane -p -t $session | grep -q '^still-echoing' || fail "the shell does not read lines"
echo "tmux session: 1 passed, 0 failed"
