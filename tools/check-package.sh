#!/usr/bin/env bash
# Checks the Debian package in BUILD_DIR as a user would meet it: lintian
# finds no error; unpacked into a scratch root, the installed reader runs
# with redirected input and output; the installed man page formats cleanly.
# As root, it is then installed for real: its reading server serves a caller,
# refuses a local user's su, rotates its log; removing the package stops it
# and purging takes its account and state folder.
#
#   check-package.sh BUILD_DIR
set -euo pipefail
build=$1
deb=$(ls "$build"/dialpaper_*.deb)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

echo "package: $(basename "$deb")"
dpkg-deb --info "$deb" | sed -n 's/^ \(Depends\|Section\|Installed-Size\):/  \1:/p'
lintian --fail-on error --tag-display-limit 0 "$deb"

dpkg -x "$deb" "$root"
printf 'Q' | "$root/usr/bin/dialpaper" /0 > "$root/out"
head -c 4 "$root/out" | grep -q $'\e\[2J' || { echo "FAIL: the installed reader wrote no screen"; exit 1; }
grep -aq 'Please strike a key to return to DOS' "$root/out" ||
  { echo "FAIL: the installed reader did not reach the farewell"; exit 1; }

man_page="$root/usr/share/man/man1/dialpaper.1.gz"
zcat "$man_page" | groff -man -ww -z
lexgrog "$man_page" | grep -q 'dialpaper - ' || { echo "FAIL: lexgrog finds no NAME"; exit 1; }
echo "package: lintian clean, the installed reader runs, its man page formats"

# --- installed for real (root only): the reading server serves, its log
# rotates, removing stops it, purging leaves nothing of it ---------------------
if [ "$(id -u)" -ne 0 ]; then
  echo "package: not installed for real (that needs root)"
  exit 0
fi
# One run at a time on a machine: the package and its state folder are the system's.
exec {lock}> /run/dialpaper-check-package.lock
flock "$lock"
state=/var/lib/dialpaper-serve
if dpkg-query -W -f='${Status}' dialpaper 2> /dev/null | grep -q installed || [ -e "$state" ] ||
  [ ! -x /usr/sbin/sshd ]; then
  echo "package: not installed for real (dialpaper is installed here already, $state exists, or sshd is missing)"
  exit 0
fi
account="dppkg$$"
caller="dppkgcaller$$"
fail() {
  echo "FAIL: $*"
  exit 1
}
purge_everything() {
  # What a failed check may have left: the instance, the package, the accounts, the state.
  if [ -f "$state/sshd.pid" ]; then kill "$(cat "$state/sshd.pid")" 2> /dev/null || true; fi
  dpkg --purge dialpaper > /dev/null 2>&1 || true
  for name in "$account" "$caller"; do
    if id -u "$name" > /dev/null 2>&1; then userdel "$name" 2> /dev/null || true; fi
    if getent group "$name" > /dev/null; then groupdel "$name" 2> /dev/null || true; fi
  done
  rm -rf "$root" "$state"
}
trap purge_everything EXIT
dpkg -i "$deb" > /dev/null
port=$((40000 + RANDOM % 20000))
dialpaper-serve --port "$port" --listen 127.0.0.1 --user "$account" start > /dev/null
echo "[127.0.0.1]:$port $(cut -d' ' -f1,2 "$state/ssh_host_ed25519_key.pub")" > "$root/known_hosts"
call() {
  timeout 15 ssh -F /dev/null -p "$port" -o BatchMode=yes -o StrictHostKeyChecking=yes \
    -o UserKnownHostsFile="$root/known_hosts" "$account@127.0.0.1" < /dev/null 2> /dev/null
}
out=$(call) && [ "${out:0:4}" = $'\e[2J' ] || fail "the installed reading server served no reader"

# The installed gate, outside the jail, refuses a local user's su.
useradd --no-create-home --shell /bin/sh "$caller"
out=$(timeout 10 runuser -u "$caller" -- su -c id "$account" < /dev/null 2>&1) &&
  fail "su to the account succeeded: $out"
[[ $out == *"dialpaper-gate: this account reads DialPaper"* ]] || fail "su to the account: $out"

# The rule rotates the log; sshd goes on writing to the file that stays.
[ -f /etc/logrotate.d/dialpaper-serve ] || fail "no logrotate rule is installed"
command -v logrotate > /dev/null || fail "logrotate is missing (tools/install-deps.sh test installs it)"
logrotate -f -s "$root/logrotate.status" /etc/logrotate.d/dialpaper-serve
[ -s "$state/sshd.log.1" ] || fail "the log was not rotated"
call > /dev/null || fail "no session after the rotation"
grep -q "Accepted none for $account" "$state/sshd.log" || fail "sshd no longer writes to its log"

# Removing stops the instance and keeps the account and state; purging takes them.
dpkg -r dialpaper > /dev/null
(: < "/dev/tcp/127.0.0.1/$port") 2> /dev/null && fail "the instance runs after the package was removed"
[ -z "$(ps -u "$account" -o stat= | grep -v '^Z')" ] || fail "the account's processes outlived the package"
id -u "$account" > /dev/null 2>&1 || fail "removing (not purging) took the account"
dpkg --purge dialpaper > /dev/null
! id -u "$account" > /dev/null 2>&1 || fail "purging left the account $account"
! getent group "$account" > /dev/null || fail "purging left the group $account"
[ ! -e "$state" ] || fail "purging left $state"
[ ! -e /etc/logrotate.d/dialpaper-serve ] || fail "purging left the logrotate rule"
echo "package: installed, served a caller, rotated its log; removing stopped it, purging left nothing"
