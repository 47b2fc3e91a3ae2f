#!/usr/bin/env bash
# The reader in a real terminal: tmux at 80x25. F1 at the cover shows the help
# box in black on cyan and the next key puts every cell back; Q shows the
# farewells; after the exit the last screen stays and the shell still works.
set -euo pipefail
binary=$1
sock="dialpaper-test-$$"
session=reader
. "$(dirname "$0")/tmux_lib.sh"

# Waits until the pane shows the text (or gives up after 5 s), then settles.
wait_for() {
  for _ in $(seq 50); do
    if tmux_ capture-pane -p -t $session | grep -qF -- "$1"; then
      settle
      return 0
    fi
    sleep 0.1
  done
  fail "never showed: $1"
}

# Presses a key and waits until the pane shows the text.
press() {
  tmux_ send-keys -t $session "$1"
  wait_for "$2"
}

# The text stands at row, column (1-based) of the pane.
expect_at() {
  local line
  line=$(tmux_ capture-pane -p -t $session -S $(($1 - 1)) -E $(($1 - 1)))
  [ "${line:$(($2 - 1)):${#3}}" = "$3" ] || fail "'$3' not at row $1, column $2"
}

# Presses a key and expects the pane to be exactly as it was before the popup.
expect_restored_by() {
  tmux_ send-keys -t $session "$1"
  sleep 0.3
  [ "$(tmux_ capture-pane -p -e -t $session)" = "$2" ] || fail "cells not put back: $3"
}

tmux_ -f /dev/null new-session -d -s $session -x 80 -y 25 "bash --norc --noprofile"
tmux_ set -t $session status off
tmux_ send-keys -t $session "PS1='$ '; '$binary'" Enter

# The title assembles while it is written: captures taken meanwhile show
# distinct stages before the whole title (its last row written is row 19).
stages=$work/stages
: > "$stages"
for _ in $(seq 100); do
  tmux_ capture-pane -p -t $session > "$work/now"
  grep -q '▄▄' "$work/now" && md5sum < "$work/now" >> "$stages"
  grep -q 'Volume 2' "$work/now" && grep -q 'THE ELECTRONIC MAGAZINE' "$work/now" && break
  sleep 0.02
done
[ "$(sort -u "$stages" | wc -l)" -ge 3 ] || fail "the title did not assemble in stages"
wait_for "THE ELECTRONIC MAGAZINE"
press x "How to reach us"
press x "Writer's Block"
cover=$(tmux_ capture-pane -p -e -t $session)
mapfile -t cover_rows < <(tmux_ capture-pane -p -N -t $session)

# In a larger terminal the cover stands centred, cell for cell, on black;
# a resize centres it again.
expect_centred() {
  local columns=$1 rows=$2 left=$((($1 - 80) / 2)) top=$((($2 - 25) / 2)) pane r
  tmux_ resize-window -t $session -x "$columns" -y "$rows"
  sleep 0.3
  settle
  mapfile -t pane < <(tmux_ capture-pane -p -N -t $session)
  for r in $(seq 0 24); do
    [ "${pane[$((r + top))]:$left:80}" = "${cover_rows[$r]}" ] ||
      fail "row $((r + 1)) of the cover is not centred at ${columns}x${rows}"
  done
  tmux_ capture-pane -p -e -t $session -S 0 -E 0 | grep -qE '48;5;16m|40m|48;2;0;0;0m' ||
    fail "the margin is not black at ${columns}x${rows}"
}
tmux_ set -t $session window-size manual
expect_centred 120 40
expect_centred 100 30
tmux_ resize-window -t $session -x 80 -y 25
sleep 0.3
settle
[ "$(tmux_ capture-pane -p -e -t $session)" = "$cover" ] || fail "the cover is not as it was at 80x25"

# Too small a terminal: the notice fits it whole; a key typed meanwhile waits;
# back at 80x25 the cover is exactly as it was, then the waiting key acts.
tmux_ resize-window -t $session -x 30 -y 10
wait_for "Ctrl-C"
notice=$(tmux_ capture-pane -p -t $session | tr '\n' ' ' | tr -s ' ')
echo "$notice" | grep -qF "This one is 30 by 10: please make it larger, or press Ctrl-C to leave." ||
  fail "the notice does not fit 30 columns: $notice"
tmux_ resize-window -t $session -x 80 -y 25
sleep 0.3
[ "$(tmux_ capture-pane -p -e -t $session)" = "$cover" ] || fail "the cover is not restored after the notice"
tmux_ resize-window -t $session -x 30 -y 10
wait_for "Ctrl-C"
tmux_ send-keys -t $session v
sleep 0.3
tmux_ capture-pane -p -t $session | grep -qF "Ctrl-C" || fail "a key was acted on unseen"
tmux_ resize-window -t $session -x 80 -y 25
wait_for "[R] Return to Page One"
press r "Writer's Block"

# Stopped from outside: the shell gets its screen and modes back; fg resumes
# the reader, raw and on the alternate screen, with the cover repainted.
reader_pid=$(pgrep -P "$(tmux_ display -p -t $session '#{pane_pid}')")
kill -TSTP "$reader_pid"
wait_for "Stopped"
[ "$(tmux_ display -p -t $session '#{alternate_on}')" = 0 ] || fail "still on the alternate screen after a stop"
[ "$(tmux_ display -p -t $session '#{wrap_flag}')" = 1 ] || fail "autowrap is off after a stop"
tmux_ send-keys -t $session "fg" Enter
sleep 0.5
[ "$(tmux_ display -p -t $session '#{alternate_on}')" = 1 ] || fail "not on the alternate screen after fg"
[ "$(tmux_ capture-pane -p -e -t $session)" = "$cover" ] || fail "the cover is not repainted after fg"
tmux_ send-keys -t $session v
wait_for "[R] Return to Page One"
tmux_ capture-pane -p -t $session | grep -q "^v" && fail "a key was echoed after fg"
press r "Writer's Block"

press F1 "Welcome To DialPaper Magazine"
row5=$(tmux_ capture-pane -p -e -t $session -S 4 -E 4 | sed 's/m\x1b\[/;/g')
# black on cyan, in 24-bit, 256 or 16 colours
echo "$row5" | grep -qE '(38;2;0;0;0|38;5;16|30);(48;2;0;170;170|48;5;37|46)m ╔' || fail "help box is not black on cyan: $row5"
expect_at 5 18 "╔═══════ Welcome To DialPaper Magazine ═══════╗"
expect_restored_by x "$cover" "the cover after the help box"

# An article: F1 over a page puts every cell back, footer included.
press v "[R] Return to Page One"
press b "<ESC>Quit this article"
page=$(tmux_ capture-pane -p -e -t $session)
press F1 "DialPaper Help!"
expect_restored_by k "$page" "the page and its footer after the help box"

# The save dialog in its box; ESC leaves the article.
press F2 "Save this article as :"
expect_at 8 20 "Save this article as :"
expect_at 9 20 "( ESC to abort )"
press Escape "[R] Return to Page One"
press r "Writer's Block"

# A notice section refuses to save.
tmux_ send-keys -t $session a
sleep 0.3
press F2 "NewsStand Information cannot"
expect_at 10 16 "NewsStand Information cannot"
tmux_ send-keys -t $session k
sleep 0.2
press Escape "Writer's Block"

press Q "Wendell Farrow"
press x "555-0143"
press x "Please strike a key to return to DOS"
tmux_ send-keys -t $session x
sleep 0.5
after=$(tmux_ capture-pane -p -t $session)
echo "$after" | grep -qF "strike a key" || fail "the final screen did not stay on the display"
tmux_ send-keys -t $session "echo still-echoing" Enter
wait_for "still-echoing"
tmux_ capture-pane -p -t $session | grep -q '^still-echoing' || fail "the shell does not read lines"
# On a light terminal the screen printed back at exit stands as the PC's
# black screen: every row black to column 80, no cell in the terminal's own
# background before the prompt.
light=light
tmux_ new-session -d -s $light -x 80 -y 25 "bash --norc --noprofile"
tmux_ set -t $light window-style 'bg=white'
tmux_ set -t $light status off
tmux_ send-keys -t $light "PS1='$ '; '$binary' /0" Enter
session=$light
wait_for "Writer's Block"
press Q "Please strike a key to return to DOS"
tmux_ send-keys -t $light x
sleep 0.3
tmux_ send-keys -t $light "echo light-done" Enter
wait_for "light-done"
rows=$(tmux_ capture-pane -p -e -N -t $light | sed '/light-done/,$d')
echo "$rows" | head -1 | grep -qE '(48;5;16|48;2;0;0;0|40)m' || fail "the printed screen is not black"
echo "$rows" | grep -qE '\[(49|0)m|;49m' && fail "a cell of the printed screen is not black"
while IFS= read -r row; do
  width=$(printf '%s' "$row" | sed 's/\x1b\[[0-9;]*m//g' | wc -m)
  [ "$width" -eq 80 ] || fail "a row of the printed screen is $width columns, not 80"
done <<< "$rows"

echo "tmux session: 1 passed, 0 failed"
