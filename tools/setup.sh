#!/usr/bin/env bash
# The README's commands, for a bare Debian 12:
#   tools/setup.sh read    installs what the build needs, builds, starts the reader
#   tools/setup.sh web     that and emscripten, builds the browser edition's site
#   tools/setup.sh test    adds the test tools, builds, runs every test and check
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
  read) tools/install-deps.sh read && exec make run ;;
  web) tools/install-deps.sh web && exec make web ;;
  test) tools/install-deps.sh test && exec make check ;;
  *) echo "usage: $0 read|web|test" >&2; exit 2 ;;
esac
