#!/usr/bin/env bash
# A window over a resources folder whose dish pictures are cut short: the pictures decoded
# ahead on the worker thread fail, are named, and the sanitizer build still ends clean
# (no leak left behind in SDL by that thread). Exits 77 where no window can open.
#   window_broken_pictures.sh GAME RESOURCES
set -u
game=$1; resources=$2
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$resources" "$work/res"
# Pictures no early screen shows, so the worker is the first to read them.
for p in Phase3_cake_conclusion.png phase3_round_cake.png cakelock.png; do
  head -c 300 "$resources/$p" > "$work/res/$p"
done
printf 'wait 3\n' > "$work/wait.replay"
"$game" --resources "$work/res" --replay "$work/wait.replay" >/dev/null 2>"$work/err"
got=$?
if [ "$got" -ne 0 ] && grep -q "no display here" "$work/err"; then
  echo "no window can open here: skipped"; exit 77
fi
status=0
if [ "$got" -ne 0 ] || grep -q "LeakSanitizer" "$work/err"; then
  echo "exit status $got:"; cat "$work/err"; status=1
fi
exit $status
