#!/usr/bin/env bash
# The aiming monkey gets further than the purely random one: from the same screen (or, with
# "-", from a fresh start), with the same seed and budget, it reaches every screen listed,
# and the random one does not reach the last of them.
#   aiming_monkey.sh GAME START_SCREEN EVENTS SEED SCREEN...
set -u
game=$1; start=$2; events=$3; seed=$4; shift 4
script=$(mktemp)
trap 'rm -f "$script"' EXIT
from=()
if [ "$start" != "-" ]; then
  echo "goto $start" > "$script"
  from=(--replay "$script")
fi
reached() {  # the screens one run had events on
  "$game" --headless "${from[@]}" --monkey "$events" --seed "$seed" --aim "$1" 2>&1 >/dev/null |
    sed -n 's/^monkey: events per screen://p' | tr ' ' '\n' | sed -n 's/=.*//p'
}
aimed=$(reached 50); random=$(reached 0)
status=0
for screen in "$@"; do
  grep -qx "$screen" <<<"$aimed" || { echo "the aiming monkey did not reach $screen:" $aimed; status=1; }
done
last=${*: -1}
grep -qx "$last" <<<"$random" && { echo "the random monkey reached $last too"; status=1; }
exit $status
