#!/usr/bin/env bash
# A replay played in a real window under the sanitizers, the graphics and sound libraries
# loaded, and the leak check at exit on (with the system libraries' suppressions only).
# SDL's offscreen video driver stands in for a display unless SDL_VIDEODRIVER names one.
# Exits 77 (skipped) where no window can open at all.
#   window_replay.sh GAME REPLAY SHOTS_DIR
set -u
game=$1; replay=$2; shots=$3
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen}
trace=$(mktemp)
"$game" --replay "$replay" --shots "$shots" --trace "$trace" >/dev/null 2>"$trace.err"
got=$?
status=0
if [ "$got" -ne 0 ] && grep -q "no display here" "$trace.err"; then
  echo "no window can open here: skipped"; rm -f "$trace" "$trace.err"; exit 77
fi
if [ "$got" -ne 0 ]; then
  echo "exit status $got"; cat "$trace.err"; status=1
fi
tail -n 1 "$trace" | grep -q '"ev":"exit","how":"end of run"' || {
  echo "the trace does not end with the end of the run: $(tail -n 1 "$trace")"; status=1; }
rm -f "$trace" "$trace.err"
exit $status
