#!/usr/bin/env bash
# Installs the Debian packages that are missing for one use of the project:
#   install-deps.sh read    building and running the reader
#   install-deps.sh web     that, and building the browser edition (make web)
#   install-deps.sh test    all that, and every test, check and package step
# As root it runs apt-get; as a user with sudo, sudo apt-get; as a user with
# neither it names the packages to install and stops with status 1. A held
# package lock is waited for.
set -euo pipefail

read_packages=(cmake g++ make libncurses-dev)
web_packages=(emscripten nodejs python3)
test_packages=(libgtest-dev libbenchmark-dev tmux hunspell hunspell-en-us hunspell-fr
  clang libclang-rt-14-dev dpkg-dev lintian groff-base man-db libvterm-dev hyperfine
  chromium console-setup-linux python3-pil ansilove openssh-server openssh-client procps
  putty-tools dropbear-bin logrotate xinetd telnet)

case "${1:-read}" in
  read) wanted=("${read_packages[@]}") ;;
  web) wanted=("${read_packages[@]}" "${web_packages[@]}") ;;
  test) wanted=("${read_packages[@]}" "${web_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: $0 read|web|test" >&2; exit 2 ;;
esac

missing=()
for p in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "DialPaper needs these Debian packages, and installing them needs root:" >&2
  echo "  apt-get install ${missing[*]}" >&2
  echo "Run that as root (or install sudo), then run this command again." >&2
  exit 1
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
wait_lock=(-o DPkg::Lock::Timeout=600)
# apt-get update takes the lists lock, which the timeout above does not cover.
for attempt in $(seq 60); do
  "${as_root[@]}" apt-get "${wait_lock[@]}" update -qq && break
  [ "$attempt" -eq 60 ] && exit 1
  echo "apt-get update failed (a held lock?); trying again in 10 s" >&2
  sleep 10
done
"${as_root[@]}" apt-get "${wait_lock[@]}" install -y -qq --no-install-recommends "${missing[@]}"
