#!/usr/bin/env bash
# The monkey's trace tells each event in one line and each going back in one line (what
# was played again on the way is not written), and stays small: the log lines of a
# gesture are folded, so a run of EVENTS takes at most BYTES bytes an event.
#   monkey_trace.sh GAME EVENTS SEED BYTES
set -u
game=$1; events=$2; seed=$3; bytes=$4
trace=$(mktemp)
trap 'rm -f "$trace"' EXIT
said=$("$game" --headless --monkey "$events" --seed "$seed" --trace "$trace" 2>&1 >/dev/null) ||
  { echo "the monkey failed: $said"; exit 1; }
status=0
backs=$(sed -n 's/.*went back \([0-9]*\) times.*/\1/p' <<<"$said")
traced_backs=$(grep -c '"ev":"monkey","do":"back"' "$trace")
traced_events=$(grep '"ev":"monkey"' "$trace" | grep -vc '"do":"back"')
[ "$traced_events" -eq "$events" ] || { echo "$traced_events events traced, not $events"; status=1; }
[ "$traced_backs" = "$backs" ] || { echo "$traced_backs goings back traced, $backs said"; status=1; }
size=$(stat -c %s "$trace")
[ "$size" -le $((events * bytes)) ] || { echo "a trace of $size bytes for $events events"; status=1; }
# The story still reads from the start: the scenes entered and the exit line.
grep -q '"ev":"scene"' "$trace" || { echo "no scene traced"; status=1; }
tail -n 1 "$trace" | grep -q '"ev":"exit"' || { echo "the trace does not end with its exit"; status=1; }
exit $status
