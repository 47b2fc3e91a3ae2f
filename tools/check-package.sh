#!/usr/bin/env bash
# Checks the Debian package in BUILD_DIR as a user would meet it: lintian
# finds no error; unpacked into a scratch root, the installed reader runs
# with redirected input and output; the installed man page formats cleanly.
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
