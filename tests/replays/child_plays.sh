#!/usr/bin/env bash
# The child player from a fresh start finishes every dish, never waiting more than 5 s
# with no hand on the screen. On failure it says where the child got stuck.
#   child_plays.sh GAME SIZE SEED STEPS [OPTION...]   (options go to the game as they are)
set -u
game=$1; size=$2; seed=$3; steps=$4
shift 4
report=$("$game" --headless --size "$size" --child "$steps" --seed "$seed" "$@" 2>&1 >/dev/null)
got=$?
status=0
[ "$got" -eq 0 ] || { echo "exit $got"; status=1; }
dishes=$("$game" --list-screens | sed 's/[0-9]*$//' | sort | uniq -d | wc -l)
finished=$(grep -c '^child: dish .*: finished' <<<"$report")
[ "$finished" -eq "$dishes" ] || { echo "finished $finished of $dishes dishes"; status=1; }
awk '/^child: dish / { for (i = 1; i < NF; ++i) if ($i == "hand") { sub(/ s.*/, "", $(i+1)); if ($(i+1) + 0 > 5) bad = 1 } }
     END { exit bad }' <<<"$report" || { echo "a wait over 5 s with no hand"; status=1; }
[ $status -eq 0 ] || echo "$report"
exit $status
