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
. "$(dirname "$0")/serve_instance.sh"
start_instance
# shellcheck disable=SC2068
"$(dirname "$0")/flood.py" --ssh "$port" "$account" "$scratch/known_hosts" --mb ${sizes[@]}
