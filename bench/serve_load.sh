#!/usr/bin/env bash
# A load run of the reader served over SSH or telnet (not part of CI): an
# instance of serve/dialpaper-serve on 127.0.0.1, then N readers at once (ssh
# -tt, or telnet callers answering as a PC terminal), each reading an article
# a screen at a time; prints the memory per reader, the time to the first
# screen and the CPU per session. Root only; it makes and removes its own
# account, jail and host key.
#
#   serve_load.sh DIALPAPER_BINARY SERVE_SCRIPT [N=100] [ssh|telnet]
set -euo pipefail
reader=$(readlink -f "$1")
serve=$(readlink -f "$2")
count=${3:-100}
over=${4:-ssh}
[[ $over == ssh || $over == telnet ]] || { echo "serve_load.sh: ssh or telnet, not $over" >&2; exit 2; }
. "$(dirname "$0")/serve_instance.sh"
telnet_port=none
[ "$over" = telnet ] && telnet_port=$((port + 1))
# All the readers come from 127.0.0.1: the per-source limits are lifted for
# this run, and room made for them all arriving together.
serve_extra=(--telnet-port "$telnet_port" --per-source-max-startups none
  --per-source-max-readers none --max-readers "$count"
  --max-startups "$((count * 2)):30:$((count * 4))")
start_instance
# More open files than the default for 100 ssh clients and their ptys.
ulimit -n 4096
echo "machine: $(nproc) cores, $(uname -r), $(/usr/sbin/sshd -V 2>&1 | head -1)"
echo "jail: $(du -sh "$scratch/state/jail/" | cut -f1)"
if [ "$over" = telnet ]; then
  echo "telnet: $(/usr/sbin/xinetd -version 2>&1 | head -1)"
  timeout 300 python3 "$(dirname "$0")/serve_load.py" --telnet "$telnet_port" "$account" "$count" \
    "$(cat "$scratch/state/xinetd.pid")"
else
  timeout 300 python3 "$(dirname "$0")/serve_load.py" "$port" "$account" "$scratch/known_hosts" "$count" \
    "$(cat "$scratch/state/sshd.pid")"
fi
