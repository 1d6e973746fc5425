#!/usr/bin/env bash
# The child player's arguments: whole numbers only (no sign, no space, nothing after),
# and not with the monkey; refused with status 2 and the reason.
#   child_arguments.sh GAME
set -u
game=$1
status=0
refused() {  # what stderr must say, then the arguments
  local says=$1; shift
  err=$("$game" --headless "$@" 2>&1 >/dev/null)
  got=$?
  if [ "$got" -ne 2 ] || ! grep -q -- "$says" <<<"$err"; then
    echo "$*: exit $got (want 2), stderr: $(head -n 1 <<<"$err")"; status=1
  fi
}
refused "takes a whole number" --child
refused "takes a whole number" --child ""
refused "takes a whole number" --child -5
refused "takes a whole number" --child +5
refused "takes a whole number" --child " 5"
refused "takes a whole number" --child "5 "
refused "takes a whole number" --child 5x
refused "takes a whole number" --child 0x10
refused "takes a whole number" --child 99999999999
refused "takes a whole number" --child 5 --seed -1
refused "takes a whole number" --child 5 --seed " 1"
refused "do not go together" --child 5 --monkey 5
refused "1 or more" --child 0 --seed 3
exit $status
