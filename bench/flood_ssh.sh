#!/usr/bin/env bash
# The flood measurement of bench/flood.py over SSH (not part of CI): an
# instance of serve/dialpaper-serve on 127.0.0.1 serving READER, then 10 and
# 100 MB typed through an ssh client at the cover; prints each reader's peak
# memory, CPU and the time from the end request (SIGTERM, Ctrl-C, the client
# killed) to its exit. Root only; it makes and removes its own account,
# jail and host key.
#
#   flood_ssh.sh DIALPAPER_BINARY SERVE_SCRIPT [MB...]
set -euo pipefail
reader=$(readlink -f "$1")
serve=$(readlink -f "$2")
shift 2
sizes=("${@:-10 100}")
[ "$(id -u)" -eq 0 ] || { echo "flood_ssh.sh: run as root" >&2; exit 1; }

scratch=$(mktemp -d -p /run dialpaper-flood.XXXXXX)
chmod 755 "$scratch"
account="dpflood$$"
port=$((40000 + RANDOM % 20000))
serve_() {
  "$serve" --state "$scratch/state" --user "$account" --listen 127.0.0.1 --port "$port" \
    --reader "$reader" "$@"
}
finish() {
  serve_ stop > /dev/null 2>&1 || true
  userdel "$account" 2> /dev/null || true
  groupdel "$account" 2> /dev/null || true
  rm -rf "$scratch"
}
trap finish EXIT
trap 'exit 1' TERM INT HUP

serve_ start > /dev/null
echo "[127.0.0.1]:$port $(cut -d' ' -f1,2 "$scratch/state/ssh_host_ed25519_key.pub")" > "$scratch/known_hosts"
# shellcheck disable=SC2068
"$(dirname "$0")/flood.py" --ssh "$port" "$account" "$scratch/known_hosts" --mb ${sizes[@]}
