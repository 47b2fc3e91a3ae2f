#!/usr/bin/env bash
# The reader served over SSH by serve/dialpaper-serve, on loopback only: an
# instance on 127.0.0.1 and a free high port, with its host key, jail and
# configuration in a scratch folder and an account of its own, all removed at
# the end. Through `ssh -tt` in tmux (80x25): an anonymous caller gets the
# cover and reads an article; F2 finds nowhere to write; a resize repaints;
# Q and I end the session with status 0; a killed client leaves no process of
# the account. Forwarding, remote commands, sftp, scp, a second session on one
# connection and other accounts are refused. Setup while serving drops no
# arriving caller and leaves a reader's jail alone; PuTTY, Dropbear and a
# cryptlib-like offer get in, weak algorithms do not; `su` to the account
# runs nothing; sessions past the limits are refused with a message; stop,
# given only the state folder, ends the readers first, which give the
# caller's terminal back. Callers from the BBS world: a scripted telnet
# client answering as a PC terminal gets code page 437, IAC doubled, its
# window's size; Debian's telnet in tmux gets the line characters in UTF-8;
# telnet callers count against the same limits, by the connection's own
# address; an SSH client that sets DIALPAPER_CHARSET=cp437, or says it is
# SyncTERM, gets code page 437; --baud reaches every reader. Needs root
# (status 77 otherwise).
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
for tool in /usr/sbin/sshd /usr/sbin/xinetd ssh sftp scp tmux timeout useradd su runuser plink dbclient \
  telnet python3; do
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
# A local user with an account of their own, who tries `su` to the reader's.
local_user="dplocal$$"
# Where a save might land if the jail leaked: every place writable by anyone.
writable_places=(/tmp /var/tmp /dev/shm /run "$scratch")
port=
telnet_port=
serve_() {
  "$serve" --state "$scratch/state" --user "$account" --listen 127.0.0.1 --port "$port" \
    --telnet-port "$telnet_port" --reader "$reader" "$@"
}
bbs_caller="$(dirname "$0")/serve_bbs_caller.py"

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
  for name in "$account" "$local_user"; do
    if id -u "$name" > /dev/null 2>&1; then
      # Whatever a leaky jail let the account write goes with it.
      find "${writable_places[@]}" -xdev -user "$name" -delete 2> /dev/null || true
      userdel "$name" 2> /dev/null || true
    fi
    if getent group "$name" > /dev/null; then groupdel "$name" 2> /dev/null || true; fi
  done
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
telnet_port=$(pick_port)
[ "$telnet_port" != "$port" ] || telnet_port=$((port + 1))

# A state folder that exists keeps its mode (one that sshd accepts, not setup's 755).
mkdir -m 711 "$scratch/state"
serve_ start
[ "$(stat -c %a "$scratch/state")" = 711 ] || fail "setup changed the state folder's mode"
config=$scratch/state/sshd_config
jail=$scratch/state/jail
jails=$scratch/state/jails
gate=/usr/libexec/dialpaper/dialpaper-gate
for key in ed25519 rsa; do
  echo "[127.0.0.1]:$port $(cut -d' ' -f1,2 "$scratch/state/ssh_host_${key}_key.pub")"
done > "$scratch/known_hosts"
ssh_opts=(-F /dev/null -p "$port" -o BatchMode=yes -o ConnectTimeout=5
  -o StrictHostKeyChecking=yes -o UserKnownHostsFile="$scratch/known_hosts")
target=$account@127.0.0.1
# Given only the state folder, status takes the rest from what setup was given.
status_said=$("$serve" --state "$scratch/state" status) || fail "status: $status_said"
[[ $status_said == *"on 127.0.0.1:$port, 0 readers (at most 200, 10 from one address)"$'\n'*"telnet (pid "*") on 127.0.0.1:$telnet_port" ]] ||
  fail "status said: $status_said"

# --- what the instance runs with ---------------------------------------------------
# The settings in force for the account's sessions, as sshd resolves them.
effective=$(/usr/sbin/sshd -T -f "$config" -C "user=$account,host=localhost,addr=127.0.0.1")
settings=("listenaddress 127.0.0.1:$port" "permitrootlogin no" "disableforwarding yes"
  "allowagentforwarding no" "x11forwarding no" "permittunnel no" "maxsessions 1"
  "chrootdirectory $jail" "forcecommand $gate" "setenv LANG=C.UTF-8" "acceptenv DIALPAPER_CHARSET"
  "permituserrc no"
  "usepam no" "clientaliveinterval 15")
for want in "${settings[@]}"; do
  grep -qxF "$want" <<< "$effective" || fail "sshd does not run with: $want"
done
grep -q '^subsystem' <<< "$effective" && fail "a subsystem is configured"
# The jail: root's, written by no one else.
[ -z "$(find "$jail/" \( ! -user root -o -perm /022 \) -print -quit)" ] || fail "the jail is writable"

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
  ps -u "$account" -o stat=,comm=,pid= | awk -v name="${1:-}" '$1 !~ /^Z/ && (name == "" || $2 == name)'
}

# Waits until N readers run as the account (5 s at most).
expect_readers() {
  for _ in $(seq 100); do
    [ "$(live_processes dialpaper | wc -l)" -eq "$1" ] && return 0
    sleep 0.05
  done
  fail "$(live_processes dialpaper | wc -l) readers run, not $1"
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
  find "$jail/" -printf '%p %s %m %u %T@\n' | sort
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
save_names=(saved.txt /saved.txt /tmp/saved.txt ../../../tmp/saved.txt /usr/bin/dialpaper
  /lib/terminfo/x/xterm /proc/self/fd/1 /dev/pts/0 /dialpaper-sessions /dialpaper-jail.conf)
for name in "${save_names[@]}"; do
  press b "<ESC>Quit this article"
  press F2 "Save this article as :"
  tmux_ send-keys -t cover -l "$name"
  tmux_ send-keys -t cover Enter
  wait_for "cannot open"
  pane=$(tmux_ capture-pane -p -t cover)
  grep -qF "cannot open ${name:0:20}" <<< "$pane" || fail "F2 $name: not refused"
  press x "[R] Return to Page One"
done
manifest > "$work/jail.after"
diff "$work/jail.before" "$work/jail.after" > /dev/null || fail "a save changed the jail"
# A file that another program removes while find walks by is no failure.
found=$({ find "${writable_places[@]}" -xdev \( -user "$account" -o -name 'saved.txt' -o -newer "$work/stamp" \
  -name '*saved.txt*' \) -print 2> /dev/null || true; } | head -5)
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

# --- callers from the BBS world: telnet, and SSH in code page 437 ------------------------------
# A PC terminal by telnet (TTYPE syncterm, NAWS, binary both ways) reads the
# title, the cover and an article in code page 437, its typed 255 doubled
# each way, a new window size repainted where it is; I hangs up.
timeout 60 "$bbs_caller" telnet-read "$telnet_port" || fail "the scripted telnet caller"
expect_no_reader_left > /dev/null

# Debian's telnet in tmux, a UTF-8 terminal that says it is xterm-256color.
session=telnet
tmux_ -f /dev/null new-session -d -s telnet -x 80 -y 25 \
  "TERM=xterm-256color timeout --foreground 60 telnet 127.0.0.1 $telnet_port; echo \$? > $work/telnet.status; sleep 60"
tmux_ set -t telnet status off
tmux_ set -t telnet window-size manual
to_cover
grep -qF '══════' <<< "$(tmux_ capture-pane -p -t telnet)" || fail "telnet: the cover is drawn without line characters"
press v "[R] Return to Page One"
tmux_ send-keys -t telnet I
wait_for "Connection closed by foreign host"
expect_no_reader_left > /dev/null
echo "serve: Debian's telnet, as xterm-256color, read the cover in UTF-8"

# A telnet caller's reader and what stands between: the front end runs as the
# account in the jail, the reader has the caller's own address and type and
# nothing the caller claimed; only xinetd is root's.
"$bbs_caller" telnet-hold "$telnet_port" 127.0.0.2 < <(sleep 60) > "$work/hold.out" &
hold=$!
for _ in $(seq 100); do grep -q held "$work/hold.out" && break; sleep 0.1; done
grep -q held "$work/hold.out" || fail "the held telnet caller: $(cat "$work/hold.out")"
telnet_reader=$(live_processes dialpaper | awk '{ print $3 }')
front_end=$(ps -o ppid= -p "$telnet_reader" | tr -d ' ')
environment=$(tr '\0' '\n' < "/proc/$telnet_reader/environ")
for want in DIALPAPER_PEER=127.0.0.2 TERM=syncterm LANG=C.UTF-8; do
  grep -qxF "$want" <<< "$environment" || fail "the telnet caller's reader lacks $want: $environment"
done
grep -q '^SSH_\|^DIALPAPER_BAUD=' <<< "$environment" && fail "the telnet reader has: $environment"
xinetd_pid=$(cat "$scratch/state/xinetd.pid")
[ "$(ps -o ppid= -p "$front_end" | tr -d ' ')" = "$xinetd_pid" ] || fail "the reader's parent is not the front end"
for pid in "$front_end" "$telnet_reader"; do
  [ "$(stat -c %U "/proc/$pid")" = "$account" ] || fail "process $pid of the telnet call is not the account's"
  [ "$(readlink "/proc/$pid/root")" = "$(readlink -f "$jail")" ] || fail "process $pid of the telnet call is not in the jail"
done
kill "$hold"
wait "$hold" 2> /dev/null || true
expect_no_reader_left > /dev/null

# SSH: the charset the client sets, SyncTERM's type, and neither (UTF-8).
ssh_call=("${ssh_opts[@]}" "$target")
for row in "cp437 xterm-256color -o SetEnv=DIALPAPER_CHARSET=cp437" "cp437 syncterm" \
  "utf-8 xterm-256color" "utf-8 syncterm -o SetEnv=DIALPAPER_CHARSET=utf-8"; do
  read -ra words <<< "$row"
  timeout 60 "$bbs_caller" ssh "${words[@]}" "${ssh_call[@]}" || fail "ssh: $row"
done
expect_no_reader_left > /dev/null

# --- setup while serving: no arriving caller fails, no jail in use goes ---------------------------
# A reader at the cover stays in its jail through six setups, while four
# callers at a time keep arriving, each a whole session: the cover's stream
# (stdin is not a terminal), status 0.
connect steady
to_cover
steady_reader=$(live_processes dialpaper | awk '{ print $3 }')
steady_jail=$(readlink -f "/proc/$steady_reader/root")
arrivals() {
  local out
  while [ ! -e "$work/arrivals.stop" ]; do
    if out=$(timeout 15 ssh "${ssh_opts[@]}" "$target" < /dev/null 2> /dev/null) &&
      [ "${out:0:4}" = $'\e[2J' ]; then
      echo arrived
    else
      echo "failed: $(head -c 200 <<< "$out" | tr -c '[:print:]' ' ')"
    fi
  done > "$work/arrivals.$1"
}
arriving=()
for caller in 1 2 3 4; do
  arrivals "$caller" &
  arriving+=($!)
done
for _ in $(seq 6); do serve_ setup > /dev/null; done
touch "$work/arrivals.stop"
wait "${arriving[@]}"
calls=$(cat "$work"/arrivals.[0-9] | wc -l)
failures=$(cat "$work"/arrivals.[0-9] | grep -c '^failed' || true)
[ "$failures" -eq 0 ] ||
  fail "$failures of $calls callers failed during setups: $(grep -h -m1 '^failed' "$work"/arrivals.[0-9] | head -1)"
[ "$calls" -ge 8 ] || fail "only $calls callers arrived during the setups"
[ -x "/proc/$steady_reader/root/usr/bin/dialpaper" ] || fail "setup removed the jail a reader runs in"
[ "$(readlink -f "$jail")" != "$steady_jail" ] || fail "setup did not swap in a new jail"
press v "[R] Return to Page One"
tmux_ send-keys -t steady I
expect_status steady 0
expect_no_reader_left > /dev/null
# Once no process is in it, the next setup removes that jail; the current
# one stays, and the one it replaced.
serve_ setup > /dev/null
[ ! -e "$steady_jail" ] || fail "a jail no one is in was left"
[ "$(find "$jails" -mindepth 1 -maxdepth 1 | wc -l)" -eq 2 ] || fail "jails left: $(ls "$jails")"
echo "serve: $calls callers arrived during 6 setups, none failed; the reader in the old jail read on"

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

# --- the algorithms: current clients get in, weak algorithms alone do not -------------------------
# Each offer replaces the client's list of its kinds; the rest are its defaults.
offers=(
  "a cryptlib-like offer|ok|-o KexAlgorithms=diffie-hellman-group-exchange-sha256 -o Ciphers=aes128-ctr -o MACs=hmac-sha2-256 -o HostKeyAlgorithms=rsa-sha2-256"
  "HMAC-SHA1|refused|-o Ciphers=aes128-ctr -o MACs=hmac-sha1,hmac-sha1-etm@openssh.com"
  "64-bit UMAC|refused|-o Ciphers=aes128-ctr -o MACs=umac-64@openssh.com,umac-64-etm@openssh.com"
  "UMAC without encrypt-then-MAC|refused|-o Ciphers=aes128-ctr -o MACs=umac-128@openssh.com"
  "CBC ciphers|refused|-o Ciphers=aes128-cbc,aes256-cbc,3des-cbc"
  "SHA-1 key exchange|refused|-o KexAlgorithms=diffie-hellman-group14-sha1,diffie-hellman-group-exchange-sha1,diffie-hellman-group1-sha1"
  "a 2048-bit group|refused|-o KexAlgorithms=diffie-hellman-group14-sha256"
  "NIST curves|refused|-o KexAlgorithms=ecdh-sha2-nistp256,ecdh-sha2-nistp384,ecdh-sha2-nistp521"
  "ssh-rsa's SHA-1 signature|refused|-o HostKeyAlgorithms=ssh-rsa"
)
for row in "${offers[@]}"; do
  IFS='|' read -r what outcome options <<< "$row"
  # shellcheck disable=SC2086 # the options are words
  if [ "$outcome" = ok ]; then
    out=$(timeout 15 ssh "${ssh_opts[@]}" $options "$target" < /dev/null 2> "$work/offer.err") ||
      fail "$what was refused: $(tail -c 300 "$work/offer.err")"
    [ "${out:0:4}" = $'\e[2J' ] || fail "$what: no reader"
  else
    expect_refused "$what" "no matching" ssh "${ssh_opts[@]}" $options "$target"
  fi
done
# PuTTY's plink with its own choices; Dropbear's client held to AES-CTR and
# its plain HMAC-SHA2, since it has no encrypt-then-MAC.
host_key=$(ssh-keygen -l -E sha256 -f "$scratch/state/ssh_host_ed25519_key.pub" | cut -d' ' -f2)
out=$(timeout 15 plink -ssh -batch -T -P "$port" -hostkey "$host_key" "$target" < /dev/null 2> "$work/plink.err") ||
  fail "plink was refused: $(head -c 300 "$work/plink.err")"
[ "${out:0:4}" = $'\e[2J' ] || fail "plink: no reader"
out=$(HOME=$scratch timeout 15 dbclient -y -T -p "$port" -c aes128-ctr -m hmac-sha2-256 "$target" \
  < /dev/null 2> "$work/dbclient.err") || fail "dbclient was refused: $(head -c 300 "$work/dbclient.err")"
[ "${out:0:4}" = $'\e[2J' ] || fail "dbclient: no reader"
grep -qF "$host_key" "$work/dbclient.err" || fail "dbclient met another host key"
expect_no_reader_left > /dev/null

# --- su to the account, by a local user, runs nothing ----------------------------------------------
# The account's password is empty (sshd lets it in so), and su asks for none.
useradd --no-create-home --shell /bin/sh "$local_user"
su_marker=/tmp/dialpaper-serve-test-su-$$
# Each form's words, between commas.
su_forms=("" "-" "-c,id" "-s,/bin/sh,-c,id" "-c,touch $su_marker")
for form in "${su_forms[@]}"; do
  IFS=, read -ra words <<< "$form"
  if out=$(timeout 10 runuser -u "$local_user" -- su "${words[@]}" "$account" < /dev/null 2>&1); then
    fail "su ${words[*]} $account succeeded: $(head -c 200 <<< "$out" | tr -c '[:print:]' .)"
  fi
  grep -qE 'uid=|\[2J' <<< "$out" && fail "su ${words[*]} $account ran something: ${out:0:200}"
  grep -qF dialpaper-gate <<< "$out" || fail "su ${words[*]} $account failed otherwise: ${out:0:200}"
done
[ ! -e "$su_marker" ] || { rm -f "$su_marker"; fail "su ran a command as the account"; }
expect_no_reader_left > /dev/null

# --- limits: sessions from one address, and in all ----------------------------------------------------
# New limits reach new callers at the next setup, without a restart. SSH and
# telnet callers count together; a telnet caller counts from the address it
# calls from, whatever it claims in its environment.
serve_ --per-source-max-readers 2 --max-readers 3 setup > /dev/null
connect held1 -b 127.0.0.1
connect held2 -b 127.0.0.1
expect_readers 2
out=$(timeout 15 ssh -tt -b 127.0.0.1 "${ssh_opts[@]}" "$target" < /dev/null 2> /dev/null) &&
  fail "a third session from one address was let in"
grep -qF "2 readers are already connected from your address" <<< "$out" ||
  fail "a third session from one address was refused otherwise: ${out:0:300}"
timeout 30 "$bbs_caller" telnet-refused "$telnet_port" 127.0.0.1 \
  "DialPaper: 2 readers are already connected from your address" || fail "a third caller by telnet"
"$bbs_caller" telnet-hold "$telnet_port" 127.0.0.2 < <(sleep 60) > "$work/held3.out" &
held3=$!
expect_readers 3
out=$(timeout 15 ssh -tt -b 127.0.0.3 "${ssh_opts[@]}" "$target" < /dev/null 2> /dev/null) &&
  fail "a fourth session was let in"
grep -qF "all 3 lines are busy" <<< "$out" || fail "a fourth session was refused otherwise: ${out:0:300}"
timeout 30 "$bbs_caller" telnet-refused "$telnet_port" 127.0.0.4 "DialPaper: all 3 lines are busy" ||
  fail "a fourth caller by telnet"
# An ended session frees its slots.
tmux_ kill-session -t held1
expect_readers 2
out=$(timeout 15 ssh -b 127.0.0.1 "${ssh_opts[@]}" "$target" < /dev/null 2> /dev/null) ||
  fail "no session after one ended: ${out:0:300}"
[ "${out:0:4}" = $'\e[2J' ] || fail "no reader after one ended"
tmux_ kill-session -t held2
kill "$held3"
wait "$held3" 2> /dev/null || true
expect_no_reader_left > /dev/null

# --- a modem's pace for every caller, remembered --------------------------------------------------------
# Every reader gets the server's DIALPAPER_BAUD, by SSH and by telnet; the
# next setup, given no --baud, keeps it; none takes it away.
serve_ --baud 2400 setup > /dev/null
serve_ setup > /dev/null
grep -qx 'baud 2400' "$jail/dialpaper-jail.conf" || fail "a setup without --baud forgot it"
connect paced
"$bbs_caller" telnet-hold "$telnet_port" 127.0.0.2 < <(sleep 60) > /dev/null &
paced=$!
expect_readers 2
for pid in $(live_processes dialpaper | awk '{ print $3 }'); do
  grep -qxF DIALPAPER_BAUD=2400 < <(tr '\0' '\n' < "/proc/$pid/environ") ||
    fail "a reader runs without DIALPAPER_BAUD=2400"
done
kill "$paced"
tmux_ kill-session -t paced
expect_no_reader_left > /dev/null
serve_ --baud none setup > /dev/null
grep -qx 'baud none' "$jail/dialpaper-jail.conf" || fail "--baud none did not take the pace away"

# --- status and stop, given only the state folder ----------------------------------------------------
# Both take what setup was given. Stop ends the readers first: each leaves
# the caller's terminal as it found it (the main screen, autowrap on) before
# its connection closes, by SSH and by telnet alike.
connect last
wait_for "THE ELECTRONIC MAGAZINE"
session=lasttelnet
tmux_ -f /dev/null new-session -d -s lasttelnet -x 80 -y 25 \
  "TERM=xterm-256color timeout --foreground 60 telnet 127.0.0.1 $telnet_port; sleep 60"
wait_for "THE ELECTRONIC MAGAZINE"
for s in last lasttelnet; do
  [ "$(tmux_ display -p -t $s '#{alternate_on} #{wrap_flag}')" = "1 0" ] ||
    fail "the reader ($s) is not on its own screen without autowrap"
done
status_said=$("$serve" --state "$scratch/state" status) || fail "status: $status_said"
grep -qF "running (pid $(cat "$scratch/state/sshd.pid")) on 127.0.0.1:$port, 2 readers" <<< "$status_said" ||
  fail "status, given only the state folder, said: $status_said"
grep -qxF "dialpaper-serve: telnet (pid $(cat "$scratch/state/xinetd.pid")) on 127.0.0.1:$telnet_port" \
  <<< "$status_said" || fail "status, given only the state folder, said: $status_said"
"$serve" --state "$scratch/state" stop > /dev/null
expect_status last 0
wait_for "Connection closed by foreign host"
for s in last lasttelnet; do
  [ "$(tmux_ display -p -t $s '#{alternate_on} #{wrap_flag}')" = "0 1" ] ||
    fail "stop left the caller's terminal ($s) on the reader's screen or without autowrap"
done
expect_no_reader_left > /dev/null
"$serve" --state "$scratch/state" status > /dev/null && fail "status says the stopped instance runs"
for p in "$port" "$telnet_port"; do
  (: < "/dev/tcp/127.0.0.1/$p") 2> /dev/null && fail "something still listens on $p"
done
[ "$(ls "$jails")" = "$(basename "$(readlink -f "$jail")")" ] || fail "stop left unused jails: $(ls "$jails")"
echo "serve test: 1 passed, 0 failed"
