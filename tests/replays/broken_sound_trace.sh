#!/usr/bin/env bash
# Headless, a sound that is there but is no sound is named once on standard error, as a
# window names it; and the trace stays valid JSON Lines with a resources folder whose name
# is not UTF-8.
#   broken_sound_trace.sh GAME RESOURCES REPLAY
set -u
game=$1; resources=$2; replay=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
res="$work/res$(printf '\377')"
cp -r "$resources" "$res"
head -c 4096 /dev/urandom > "$res/Selection button.mp3"
# A picture gone, so that the trace names the folder.
rm "$res/Cooking.png"
"$game" --headless --replay "$replay" --resources "$res" --trace "$work/trace" \
  >/dev/null 2>"$work/err"
got=$?
status=0
[ "$got" -eq 0 ] || { echo "exit status $got"; cat "$work/err"; status=1; }
named=$(grep -c "Selection button.mp3 cannot be played" "$work/err")
[ "$named" -eq 1 ] || { echo "the broken sound is named $named times:"; cat "$work/err"; status=1; }
python3 - "$work/trace" <<'PY' || status=1
import json, sys
lines = open(sys.argv[1], 'rb').read().splitlines()
for n, raw in enumerate(lines, 1):
    try:
        json.loads(raw.decode('utf-8'))
    except ValueError as e:
        sys.exit(f"trace line {n} is not valid JSON ({e}): {raw[:120]!r}")
if not any(b'Selection button.mp3 cannot be played' in l for l in lines):
    sys.exit("the trace does not name the broken sound")
PY
exit $status
