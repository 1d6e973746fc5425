#!/usr/bin/env bash
# The aiming monkey gets further than the purely random one: from the same screen, with
# the same seed and budget, it reaches a screen the random one does not.
#   aiming_monkey.sh GAME START_SCREEN EVENTS SEED SCREEN
set -u
game=$1; start=$2; events=$3; seed=$4; screen=$5
script=$(mktemp)
trap 'rm -f "$script"' EXIT
echo "goto $start" > "$script"
reached() {  # the screens one run had events on
  "$game" --headless --replay "$script" --monkey "$events" --seed "$seed" --aim "$1" 2>&1 >/dev/null |
    sed -n 's/^monkey: events per screen://p' | tr ' ' '\n' | sed -n 's/=.*//p'
}
aimed=$(reached 50); random=$(reached 0)
status=0
grep -qx "$screen" <<<"$aimed" || { echo "the aiming monkey did not reach $screen:" $aimed; status=1; }
grep -qx "$screen" <<<"$random" && { echo "the random monkey reached $screen too"; status=1; }
exit $status
