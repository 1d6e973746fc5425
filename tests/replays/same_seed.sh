#!/usr/bin/env bash
# A seed replays identically: two monkey runs with one seed give the same trace; another
# seed gives another.
#   same_seed.sh GAME EVENTS SEED
set -eu
game=$1; events=$2; seed=$3
a=$(mktemp); b=$(mktemp); c=$(mktemp)
"$game" --headless --monkey "$events" --seed "$seed" --trace "$a" 2>/dev/null
"$game" --headless --monkey "$events" --seed "$seed" --trace "$b" 2>/dev/null
"$game" --headless --monkey "$events" --seed $((seed + 1)) --trace "$c" 2>/dev/null
status=0
cmp -s "$a" "$b" || { echo "same seed, different traces"; diff "$a" "$b" | head; status=1; }
cmp -s "$a" "$c" && { echo "different seeds gave the same trace"; status=1; }
[ -s "$a" ] || { echo "empty trace"; status=1; }
rm -f "$a" "$b" "$c"
exit $status
