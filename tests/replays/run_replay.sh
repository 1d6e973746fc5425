#!/usr/bin/env bash
# Runs the game headless and checks its exit status; a missing picture or sound in the
# trace fails the run too.
#   run_replay.sh GAME EXPECTED_STATUS [game arguments...]
set -u
game=$1; want=$2; shift 2
trace=$(mktemp)
"$game" --headless --trace "$trace" "$@" >/dev/null 2>"$trace.err"
got=$?
status=0
if [ "$got" -ne "$want" ]; then
  echo "exit status $got, expected $want"; cat "$trace.err"; status=1
fi
if grep -E '"text":"missing (picture|sound)' "$trace" | head -5 | grep .; then
  echo "the run used a missing picture or sound"; status=1
fi
rm -f "$trace" "$trace.err"
exit $status
