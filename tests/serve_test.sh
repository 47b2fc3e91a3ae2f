#!/usr/bin/env bash
# The reader served over SSH by serve/dialpaper-serve, on loopback only: an
# instance on 127.0.0.1 and a free high port, with its host key, jail and
# configuration in a scratch folder and an account of its own, all removed at
# the end. Through `ssh -tt` in tmux (80x25): an anonymous caller gets the
# cover and reads an article; F2 finds nowhere to write; a resize repaints;
# Q and I end the session with status 0; a killed client leaves no process of
# the account. Forwarding, remote commands, sftp, scp, a second session on one
# connection and other accounts are refused. Needs root (status 77 otherwise).
#
#   serve_test.sh DIALPAPER_BINARY SERVE_SCRIPT
set -Eeuo pipefail
# A step that fails outside the checks says where.
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND"' ERR
reader=$(readlink -f "$1")
serve=$(readlink -f "$2")

if [ "$(id -u)" -ne 0 ]; then
  echo "SKIP: serving needs root (a chroot jail, an account, sshd)"
  exit 77
fi
for tool in /usr/sbin/sshd ssh sftp scp tmux timeout useradd; do
  command -v "$tool" > /dev/null || { echo "FAIL: $tool is missing"; exit 1; }
done

sock="dialpaper-serve-test-$$"
session=cover
# shellcheck source=tests/tmux_lib.sh
. "$(dirname "$0")/tmux_lib.sh"

# sshd's chroot wants every directory above the jail root's and written by no
# one else, which /tmp is not.
scratch_parent=/run
[ "$(stat -c '%u %a' /run)" = "0 755" ] || scratch_parent=/var/lib
scratch=$(mktemp -d -p "$scratch_parent" dialpaper-serve-test.XXXXXX)
chmod 755 "$scratch"
account="dpserve$$"
# Where a save might land if the jail leaked: every place writable by anyone.
writable_places=(/tmp /var/tmp /dev/shm /run "$scratch")
port=
serve_() {
  "$serve" --state "$scratch/state" --user "$account" --listen 127.0.0.1 --port "$port" \
    --reader "$reader" "$@"
}

# The whole run is bounded: past it the test stops itself, cleaning up.
watchdog_seconds=240
watch_time() {
  sleep "$1" > /dev/null 2>&1 &
  local sleeper=$!
  trap 'kill $sleeper 2> /dev/null; exit 0' TERM
  wait "$sleeper"
  echo "FAIL: over $1 s"
  kill -TERM $$
}
watch_time "$watchdog_seconds" &
watchdog=$!

stop_everything() {
  if [ -n "$port" ]; then serve_ stop > /dev/null 2>&1 || true; fi
  cleanup # tmux_lib.sh: the tmux server and its scratch folder
  if id -u "$account" > /dev/null 2>&1; then
    # Whatever a leaky jail let the account write goes with it.
    find "${writable_places[@]}" -xdev -user "$account" -delete 2> /dev/null || true
    userdel "$account" 2> /dev/null || true
  fi
  if getent group "$account" > /dev/null; then groupdel "$account" 2> /dev/null || true; fi
  rm -rf "$scratch"
  kill "$watchdog" 2> /dev/null || true
}
trap stop_everything EXIT
trap 'exit 1' TERM INT HUP

# A port on loopback that nothing answers on.
pick_port() {
  local p
  for _ in $(seq 50); do
    p=$((40000 + RANDOM % 20000))
    (: < "/dev/tcp/127.0.0.1/$p") 2> /dev/null || { echo "$p"; return; }
  done
  echo "FAIL: no free port found" >&2
  exit 1
}
port=$(pick_port)

serve_ start
config=$scratch/state/sshd_config
jail=$scratch/state/jail
echo "[127.0.0.1]:$port $(cut -d' ' -f1,2 "$scratch/state/ssh_host_ed25519_key.pub")" > "$scratch/known_hosts"
ssh_opts=(-F /dev/null -p "$port" -o BatchMode=yes -o ConnectTimeout=5
  -o StrictHostKeyChecking=yes -o UserKnownHostsFile="$scratch/known_hosts")

# --- what the instance runs with ---------------------------------------------------
# The settings in force for the account's sessions, as sshd resolves them.
effective=$(/usr/sbin/sshd -T -f "$config" -C "user=$account,host=localhost,addr=127.0.0.1")
settings=("listenaddress 127.0.0.1:$port" "permitrootlogin no" "disableforwarding yes"
  "allowagentforwarding no" "x11forwarding no" "permittunnel no" "maxsessions 1"
  "chrootdirectory $jail" "forcecommand $reader" "setenv LANG=C.UTF-8" "permituserrc no"
  "usepam no" "clientaliveinterval 15")
for want in "${settings[@]}"; do
  grep -qxF "$want" <<< "$effective" || fail "sshd does not run with: $want"
done
grep -q '^subsystem' <<< "$effective" && fail "a subsystem is configured"
# The jail: root's, written by no one else.
[ -z "$(find "$jail" \( ! -user root -o -perm /022 \) -print -quit)" ] || fail "the jail is writable"

# --- helpers for a reader's session in tmux ------------------------------------------
# Waits until the pane has not changed for 0.3 s: over a connection a screen
# may arrive with pauses, and a key sent before its end would be discarded.
settle_long() {
  local before now still=0
  before=$(tmux_ capture-pane -p -e -t "$session")
  for _ in $(seq 50); do
    sleep 0.1
    now=$(tmux_ capture-pane -p -e -t "$session")
    if [ "$now" = "$before" ]; then
      still=$((still + 1))
      [ "$still" -ge 3 ] && return 0
    else
      still=0
    fi
    before=$now
  done
}

# Waits until the pane shows the text (10 s at most: a connection's start,
# then the title at the PC's pace), then settles.
wait_for() {
  for _ in $(seq 100); do
    if tmux_ capture-pane -p -t "$session" | grep -qF -- "$1"; then
      settle_long
      return 0
    fi
    sleep 0.1
  done
  fail "never showed: $1"
}

press() {
  tmux_ send-keys -t "$session" "$1"
  wait_for "$2"
}

# Opens a tmux session at 80x25 running `ssh -tt` as the account; its exit
# status lands in $work/NAME.status.
connect() {
  session=$1
  shift
  tmux_ -f /dev/null new-session -d -s "$session" -x 80 -y 25 \
    "timeout --foreground 60 ssh -tt ${ssh_opts[*]} $* $account@127.0.0.1; echo \$? > $work/$session.status; sleep 60"
  tmux_ set -t "$session" status off
  tmux_ set -t "$session" window-size manual
}

# Waits for the session's exit status (5 s at most) and expects it.
expect_status() {
  for _ in $(seq 50); do
    [ -s "$work/$1.status" ] && break
    sleep 0.1
  done
  [ "$(cat "$work/$1.status" 2> /dev/null)" = "$2" ] ||
    fail "session $1 ended with status '$(cat "$work/$1.status" 2> /dev/null)', not $2"
}

# The account's live processes (of the name given, or all): an ended process
# whose parent ended too waits as a zombie until init reaps it, and is not counted.
live_processes() {
  ps -u "$account" -o stat=,comm= | awk -v name="${1:-}" '$1 !~ /^Z/ && (name == "" || $2 == name)'
}

# No live process of the account (or of the name given) is left, 5 s at
# most; prints how long it took.
expect_no_reader_left() {
  local start=$EPOCHREALTIME
  for _ in $(seq 500); do
    if [ -z "$(live_processes "${1:-}")" ]; then
      echo "$(((${EPOCHREALTIME/./} - ${start/./}) / 1000))"
      return 0
    fi
    sleep 0.01
  done
  fail "processes of the account are left: $(live_processes | tr '\n' ' ')"
}

to_cover() {
  wait_for "THE ELECTRONIC MAGAZINE"
  press x "How to reach us"
  press x "Writer's Block"
}

# --- a caller reads an article, tries to save it, resizes, and quits with Q -----------
manifest() {
  find "$jail" -printf '%p %s %m %u %T@\n' | sort
}
manifest > "$work/jail.before"
touch "$work/stamp"

connect cover
to_cover
cover=$(tmux_ capture-pane -p -e -t cover)
# The jail's C.UTF-8 locale: the PC's line characters, not their ASCII stand-ins.
grep -qF '══════' <<< "$cover" || fail "the cover is drawn without the PC's characters"
cover_rows=$(tmux_ capture-pane -p -N -t cover)
press v "[R] Return to Page One"
press b "<ESC>Quit this article"
first_page=$(tmux_ capture-pane -p -t cover)
press d "Pgdown"
[ "$(tmux_ capture-pane -p -t cover)" != "$first_page" ] || fail "D did not turn the page"
press Escape "[R] Return to Page One"

# F2 with names inside the jail, outside it, and of files there: each answers
# that it cannot open the name, as the reader does for any name it cannot
# open, and the next key leaves the article.
save_names=(saved.txt /saved.txt /tmp/saved.txt ../../../tmp/saved.txt "$reader"
  /lib/terminfo/x/xterm /proc/self/fd/1 /dev/pts/0)
for name in "${save_names[@]}"; do
  press b "<ESC>Quit this article"
  press F2 "Save this article as :"
  tmux_ send-keys -t cover -l "$name"
  tmux_ send-keys -t cover Enter
  wait_for "cannot open"
  tmux_ capture-pane -p -t cover | grep -qF "cannot open ${name:0:20}" || fail "F2 $name: not refused"
  press x "[R] Return to Page One"
done
manifest > "$work/jail.after"
diff "$work/jail.before" "$work/jail.after" > /dev/null || fail "a save changed the jail"
found=$(find "${writable_places[@]}" -xdev \( -user "$account" -o -name 'saved.txt' -o -newer "$work/stamp" \
  -name '*saved.txt*' \) -print 2> /dev/null | head -5)
[ -z "$found" ] || fail "a save left a file: $found"

# A resize reaches the reader through the connection: at 100x30 the page
# stands centred, and back at 80x25 the cover is exactly as it was.
press r "Writer's Block"
tmux_ resize-window -t cover -x 100 -y 30
sleep 0.5
settle
mapfile -t wide < <(tmux_ capture-pane -p -N -t cover)
mapfile -t narrow <<< "$cover_rows"
for r in $(seq 0 24); do
  [ "${wide[$((r + 2))]:10:80}" = "${narrow[$r]}" ] || fail "row $((r + 1)) is not centred at 100x30"
done
tmux_ resize-window -t cover -x 80 -y 25
sleep 0.5
settle
[ "$(tmux_ capture-pane -p -e -t cover)" = "$cover" ] || fail "the cover is not repainted after a resize back"

press Q "Wendell Farrow"
press x "555-0143"
press x "Please strike a key to return to DOS"
tmux_ send-keys -t cover x
expect_status cover 0
expect_no_reader_left > /dev/null

# --- I quits at once, with status 0 ------------------------------------------------------
connect instant
to_cover
tmux_ send-keys -t instant I
expect_status instant 0
expect_no_reader_left > /dev/null

# --- a killed client: the reader ends with it ----------------------------------------------
connect killed
to_cover
[ -n "$(live_processes dialpaper)" ] || fail "no reader runs as the account"
client=$(pgrep -P "$(tmux_ display -p -t killed '#{pane_pid}')" -x timeout)
kill -KILL "$(pgrep -P "$client" -x ssh)"
echo "serve: a killed client's reader ended within $(expect_no_reader_left dialpaper) ms," \
  "its connection within $(expect_no_reader_left) ms"

# --- a second session on one connection is refused ------------------------------------------
connect master -o ControlMaster=yes -o ControlPath="$scratch/mux" -o ControlPersist=no
to_cover
second=$(timeout 15 ssh "${ssh_opts[@]}" -o ControlMaster=no -o ControlPath="$scratch/mux" -tt \
  "$account@127.0.0.1" < /dev/null 2>&1) && fail "a second session on one connection was opened"
grep -qiE 'administratively prohibited|open failed|refused' <<< "$second" ||
  fail "the second session failed otherwise: $second"
tmux_ send-keys -t master I
expect_status master 0
expect_no_reader_left > /dev/null

# --- refusals -----------------------------------------------------------------------------------
# Runs the command, which must fail with output matching the pattern.
expect_refused() {
  local what=$1 pattern=$2 out
  shift 2
  if out=$(timeout 15 "$@" < /dev/null 2>&1); then fail "$what was not refused"; fi
  grep -qiE -- "$pattern" <<< "$out" || fail "$what failed otherwise: ${out:0:300}"
}
target=$account@127.0.0.1
expect_refused "stdio forwarding (-W)" "administratively prohibited|open failed" \
  ssh "${ssh_opts[@]}" -W "127.0.0.1:$port" "$target"
expect_refused "remote forwarding (-R)" "remote port forwarding failed" \
  ssh "${ssh_opts[@]}" -N -o ExitOnForwardFailure=yes -R "127.0.0.1:$((port + 1)):127.0.0.1:$port" "$target"
expect_refused "sftp" "subsystem request failed|connection closed" \
  sftp -F /dev/null -P "$port" -o BatchMode=yes -o UserKnownHostsFile="$scratch/known_hosts" -b /dev/null "$target"
expect_refused "scp" "subsystem request failed|connection closed" \
  scp -F /dev/null -P "$port" -o BatchMode=yes -o UserKnownHostsFile="$scratch/known_hosts" \
  "$target:$reader" "$scratch/copied"
# The old protocol runs a command, the reader's stream answers it, scp stops.
expect_refused "scp's old protocol" 'protocol error|033\[2J' \
  scp -O -F /dev/null -P "$port" -o BatchMode=yes -o UserKnownHostsFile="$scratch/known_hosts" \
  "$target:$reader" "$scratch/copied"
[ ! -e "$scratch/copied" ] || fail "scp copied a file out"
expect_refused "root" "permission denied" ssh "${ssh_opts[@]}" "root@127.0.0.1" true
expect_refused "another account" "permission denied" ssh "${ssh_opts[@]}" "nobody@127.0.0.1" true

# A remote command is ignored: the reader runs instead (with redirected input,
# at its end, so it shows the cover and stops), and the command never does.
marker=$scratch/remote-command-ran
out=$(timeout 15 ssh "${ssh_opts[@]}" "$target" "touch $marker; echo remote-command-ran" < /dev/null 2>&1) ||
  fail "the remote command's session failed"
grep -qF "remote-command-ran" <<< "$out" && fail "the remote command ran"
[ "${out:0:4}" = $'\e[2J' ] || fail "the reader did not run instead of the remote command"
[ ! -e "$marker" ] || fail "the remote command ran"
expect_no_reader_left > /dev/null

# --- stop ends the instance -----------------------------------------------------------------------
serve_ stop > /dev/null
serve_ status > /dev/null && fail "status says the stopped instance runs"
(: < "/dev/tcp/127.0.0.1/$port") 2> /dev/null && fail "something still listens on $port"
echo "serve test: 1 passed, 0 failed"
