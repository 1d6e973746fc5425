#!/usr/bin/env bash
# Failed output and bad input are errors with their reason and a non-zero exit, and a
# polite kill stops even the monkey, with the trace closed and ending in an exit event.
#   honest_exits.sh GAME
set -u
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
printf 'shot one\n' > "$work/shot.replay"
printf 'wait 0.1\n' > "$work/short.replay"
printf 'tap 1e39 1\n' > "$work/overflow.replay"
head -c 5000 /dev/zero | tr '\0' 'a' > "$work/long.replay"
printf 'wait 0.1\ntap 1 2\0tap 3 4\n' > "$work/nul.replay"
# A folder that cannot be made, even by root: its parent is a file.
echo x > "$work/afile"

# name | expected exit | what stderr must say | arguments
while IFS='|' read -r name want says args; do
  [ -z "$name" ] && continue
  err=$("$game" --headless $args 2>&1 >/dev/null)
  got=$?
  if [ "$got" -ne "$want" ] || ! grep -q -- "$says" <<<"$err"; then
    echo "$name: exit $got (want $want), stderr: $err"; status=1
  fi
done <<CASES
unwritable shots folder|1|Not a directory|--replay $work/shot.replay --shots $work/afile/shots
trace on a full disk|1|No space left on device|--replay $work/short.replay --trace /dev/full
a folder as the replay|2|not a regular file|--replay $work
an over-long line|2|line longer than|--replay $work/long.replay
a NUL byte in a line|2|not a text file|--replay $work/nul.replay
a device as the replay|2|not a regular file|--replay /dev/zero
a number too big for a float|2|is not a number|--replay $work/overflow.replay
CASES

"$game" --headless --monkey 100000000 --seed 3 --trace "$work/trace" >/dev/null 2>&1 &
pid=$!
sleep 2
kill -TERM $pid
for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
if kill -0 $pid 2>/dev/null; then
  echo "SIGTERM did not stop the monkey"; kill -KILL $pid; status=1
else
  wait $pid
  tail -n 1 "$work/trace" | grep -q '"ev":"exit","how":"signal"' || {
    echo "the trace does not end with the exit: $(tail -n 1 "$work/trace")"; status=1; }
fi
exit $status
