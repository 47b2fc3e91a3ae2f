#!/usr/bin/env bash
# dialpaper-serve refuses option values that would not make a sound sshd
# configuration (each goes into it), and state folders that sshd would not
# chroot below, before it touches anything; good ones pass. Runs as any user;
# as root it also makes the state folders that only root can make.
#   serve_options.sh DIALPAPER_SERVE
set -uo pipefail
serve=$1
failures=0
checked=0
# A state folder that does not exist, below folders that are root's and
# written by no one else: every check passes it, and status makes nothing.
good_state=/var/lib/dialpaper-serve-options-test-$$
# Root's fixtures, in a folder sshd would accept, each unsafe in its own way.
fixtures=
trap 'rm -rf ${fixtures:+"$fixtures"}' EXIT

# Runs status with the arguments; it must stop with status 1 saying the text.
expect_refusal() {
  local expected=$1 message status
  shift
  message=$("$serve" "$@" status 2>&1)
  status=$?
  checked=$((checked + 1))
  if [ "$status" -ne 1 ] || [[ $message != *"$expected"* ]]; then
    echo "FAIL: $*: status $status, said: $message"
    failures=$((failures + 1))
  fi
}

# option, value, what the refusal names
refused=(
  "--port|0|the port must be a number from 1 to 65535"
  "--port|65536|the port must be a number from 1 to 65535"
  "--port|22 ; ls|the port must be a number"
  "--listen|0.0.0.0
PermitRootLogin yes|is not an address"
  "--listen|a|b|is not an address"
  "--listen|127.0.0.1:22824|has a port in it"
  "--listen|0.0.0.0:22|has a port in it"
  "--listen|[::1]:22|has a port in it"
  "--listen|localhost:2222|has a port in it"
  "--user|Read|is not a plain account name"
  "--user|read
PermitRootLogin yes|is not a plain account name"
  "--state|relative/dir|must be an absolute path"
  "--state|/var/lib/my state|must be an absolute path"
  "--reader|/usr/bin/x|y|the reader's path"
  "--max-readers|0|--max-readers is a number from 1 to 5000, or none"
  "--max-readers|5001|--max-readers is a number from 1 to 5000"
  "--per-source-max-readers|1001|--per-source-max-readers is a number from 1 to 1000"
  "--per-source-max-readers|ten|--per-source-max-readers is a number from 1 to 1000"
  "--max-startups|10:30|--max-startups is start or start:rate:full"
  "--per-source-max-startups|ten|--per-source-max-startups is a number or none"
  "--telnet-port|0|--telnet-port is a number from 1 to 65535, or none"
  "--telnet-port|23 ; ls|--telnet-port is a number from 1 to 65535, or none"
  "--telnet-port|2222|--telnet-port 2222 is the SSH port too"
  "--baud|109|--baud is a number of bits a second from 110 to 1000000, or none"
  "--baud|1000001|--baud is a number of bits a second from 110 to 1000000"
  "--baud|2400bps|--baud is a number of bits a second"
)
for row in "${refused[@]}"; do
  option=${row%%|*}
  rest=${row#*|}
  value=${rest%|*}
  expected=${rest##*|}
  # Any state folder would do for the others: the state's own rows give theirs.
  state=$good_state
  [ "$option" = --state ] && state=$value
  expect_refusal "$expected" --state "$state" "$option" "$value"
done

# State folders sshd would drop every caller below, or whose mode setup
# would have to change: each refused, the folder as it was.
unsafe_states=("/tmp/dialpaper-serve-options-$$/state|/tmp can be written by others than root (mode 1777)")
if [ "$(id -u)" -eq 0 ]; then
  fixtures=$(mktemp -d -p /var/lib dialpaper-serve-options.XXXXXX)
  chmod 755 "$fixtures"
  mkdir -m 1777 "$fixtures/shared"
  mkdir -m 775 "$fixtures/group"
  mkdir -m 755 "$fixtures/nobodys"
  chown nobody "$fixtures/nobodys"
  touch "$fixtures/file"
  # Sound as given, but the link leads below a folder that others may write.
  mkdir -m 755 "$fixtures/group/inner"
  ln -s group/inner "$fixtures/to-inner"
  ln -s "$fixtures/gone" "$fixtures/dangling"
  unsafe_states+=(
    "$fixtures/shared|can be written by others than root (mode 1777)"
    "$fixtures/shared/state|can be written by others than root (mode 1777)"
    "$fixtures/group/state|can be written by others than root (mode 775)"
    "$fixtures/nobodys/state|is not root's"
    "$fixtures/file/state|is not a folder"
    "$fixtures/to-inner/state|$fixtures/group can be written by others than root (mode 775)"
    "$fixtures/dangling/state|is a link to nothing"
  )
fi
before=$(find ${fixtures:+"$fixtures"} -printf '%p %m %u\n' 2> /dev/null | sort)
for row in "${unsafe_states[@]}"; do
  for command in status setup; do
    message=$("$serve" --state "${row%%|*}" "$command" 2>&1)
    status=$?
    checked=$((checked + 1))
    if [ "$status" -ne 1 ] || [[ $message != *"refusing the state folder"*"${row##*|}"* ]]; then
      echo "FAIL: $command --state ${row%%|*}: status $status, said: $message"
      failures=$((failures + 1))
    fi
  done
done
after=$(find ${fixtures:+"$fixtures"} -printf '%p %m %u\n' 2> /dev/null | sort)
if [ "$before" != "$after" ]; then
  echo "FAIL: a refused state folder was changed:"
  diff <(echo "$before") <(echo "$after")
  failures=$((failures + 1))
fi
if [ -e /tmp/dialpaper-serve-options-$$ ]; then
  echo "FAIL: a refused run made /tmp/dialpaper-serve-options-$$"
  rm -rf "/tmp/dialpaper-serve-options-$$"
  failures=$((failures + 1))
fi

# Good values pass: status finds nothing running there.
for listen in "[::1]" "::1" "127.0.0.1" "board.example"; do
  message=$("$serve" --port 2222 --telnet-port 2323 --baud 2400 --state "$good_state" --listen "$listen" \
    --user read status 2>&1)
  status=$?
  if [ "$status" -ne 3 ] || [[ $message != *"not running"* ]]; then
    echo "FAIL: good options (--listen $listen): status $status, said: $message"
    failures=$((failures + 1))
  fi
done

message=$("$serve" --port 2>&1)
if [ $? -ne 1 ] || [[ $message != *"--port wants a value"* ]]; then
  echo "FAIL: --port without a value said: $message"
  failures=$((failures + 1))
fi

[ -e "$good_state" ] && { echo "FAIL: a refused run made $good_state"; failures=$((failures + 1)); }
echo "serve options: $checked refusals checked, $failures failures"
[ "$failures" -eq 0 ]
