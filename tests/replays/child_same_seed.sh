#!/usr/bin/env bash
# The child player replays identically for a seed: two runs give the same trace (its
# touches, the hands, the scenes); another seed plays otherwise.
#   child_same_seed.sh GAME STEPS SEED [more arguments]
set -u
game=$1; steps=$2; seed=$3; shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for run in "a $seed" "b $seed" "c $((seed + 1))"; do
  set -- $run "$@"
  "$game" --headless --child "$steps" --seed "$2" --trace "$work/$1" "${@:3}" 2>/dev/null
  shift 2
done
status=0
grep -q '"ev":"child"' "$work/a" || { echo "no move of the child in the trace"; status=1; }
cmp -s "$work/a" "$work/b" || { echo "same seed, different traces"; diff "$work/a" "$work/b" | head; status=1; }
cmp -s "$work/a" "$work/c" && { echo "different seeds gave the same trace"; status=1; }
exit $status
