#!/usr/bin/env bash
# dialpaper-serve refuses option values that would not make a sound sshd
# configuration (each goes into it), before it touches anything; good ones pass.
#   serve_options.sh DIALPAPER_SERVE
set -uo pipefail
serve=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

# option, value, what the refusal names
refused=(
  "--port|0|the port must be a number from 1 to 65535"
  "--port|65536|the port must be a number from 1 to 65535"
  "--port|22 ; ls|the port must be a number"
  "--listen|0.0.0.0
PermitRootLogin yes|is not an address"
  "--listen|a|b|is not an address"
  "--user|Read|is not a plain account name"
  "--user|read
PermitRootLogin yes|is not a plain account name"
  "--state|relative/dir|must be an absolute path"
  "--state|/var/lib/my state|must be an absolute path"
  "--reader|/usr/bin/x|y|the reader's path"
  "--max-startups|10:30|--max-startups is start or start:rate:full"
  "--per-source-max-startups|ten|--per-source-max-startups is a number or none"
)

for row in "${refused[@]}"; do
  option=${row%%|*}
  rest=${row#*|}
  value=${rest%|*}
  expected=${rest##*|}
  message=$("$serve" --state "$scratch/state" "$option" "$value" status 2>&1)
  status=$?
  if [ "$status" -ne 1 ] || [[ $message != *"$expected"* ]]; then
    echo "FAIL: $option '$value': status $status, said: $message"
    failures=$((failures + 1))
  fi
done

message=$("$serve" --port 2222 2>&1 --state "$scratch/state" --listen "[::1]" --user read status)
status=$?
if [ "$status" -ne 3 ] || [[ $message != *"not running"* ]]; then
  echo "FAIL: good options: status $status, said: $message"
  failures=$((failures + 1))
fi

message=$("$serve" --port 2>&1)
if [ $? -ne 1 ] || [[ $message != *"--port wants a value"* ]]; then
  echo "FAIL: --port without a value said: $message"
  failures=$((failures + 1))
fi

[ -e "$scratch/state" ] && { echo "FAIL: a refused run made $scratch/state"; failures=$((failures + 1)); }
echo "serve options: ${#refused[@]} refusals checked, $failures failures"
[ "$failures" -eq 0 ]
