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
# A full disk under the shot's own name.
mkdir "$work/full" && ln -s /dev/full "$work/full/one.png"
# A pipe no one reads: opening it to write would wait for a reader for ever.
mkfifo "$work/fifo"

# name | expected exit | what stderr must say | arguments
while IFS='|' read -r name want says args; do
  [ -z "$name" ] && continue
  err=$(timeout 60 "$game" --headless $args 2>&1 >/dev/null)
  got=$?
  if [ "$got" -ne "$want" ] || ! grep -q -- "$says" <<<"$err"; then
    echo "$name: exit $got (want $want), stderr: $err"; status=1
  fi
done <<CASES
unwritable shots folder|1|Not a directory|--replay $work/shot.replay --shots $work/afile/shots
trace on a full disk|1|No space left on device|--replay $work/short.replay --trace /dev/full
shot on a full disk|1|cannot write $work/full/one.png: No space left on device|--replay $work/shot.replay --shots $work/full
a folder as the replay|2|not a regular file|--replay $work
an over-long line|2|line longer than|--replay $work/long.replay
a NUL byte in a line|2|not a text file|--replay $work/nul.replay
a device as the replay|2|not a regular file|--replay /dev/zero
a number too big for a float|2|is not a number|--replay $work/overflow.replay
a folder as the trace|2|cannot write the trace to /: Is a directory|--replay $work/short.replay --trace /
a pipe no one reads as the trace|2|trace to $work/fifo: no one reads the pipe|--replay $work/short.replay --trace $work/fifo
CASES

# A run that fails says how in its trace's last line, with the reason it gave.
printf 'expect scene Level_Screen\n' > "$work/fails.replay"
"$game" --headless --replay "$work/fails.replay" --trace "$work/failed_trace" >/dev/null 2>&1
got=$?
[ $got -eq 1 ] && tail -n 1 "$work/failed_trace" |
  grep -q '"ev":"exit","how":"failed","why":"[^"]*fails.replay:1: expected scene Level_Screen, got Home_Screen"}' ||
  { echo "a failed run: exit $got, the trace ends: $(tail -n 1 "$work/failed_trace")"; status=1; }

# A windowed run where a window can open (SDL's offscreen driver stands in for a display).
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen}
windowed=1
if "$game" --replay "$work/short.replay" 2>&1 >/dev/null | grep -q "no display here"; then
  echo "no window can open here: the windowed cases are skipped"; windowed=0
fi
if [ $windowed -eq 1 ]; then
  err=$("$game" --replay "$work/shot.replay" --shots "$work/full" 2>&1 >/dev/null); got=$?
  [ $got -eq 1 ] && grep -q "one.png: No space left on device" <<<"$err" ||
    { echo "windowed shot on a full disk: exit $got, stderr: $err"; status=1; }
fi

# A signal stops even the monkey, or a replay in a window, with the trace ending in its
# exit; the status is 128 + the signal.
printf 'wait 60\nexpect scene Home_Screen\n' > "$work/long.replay"
stop() {  # signal number, what runs, arguments
  local sig=$1 what=$2; shift 2
  rm -f "$work/trace"
  "$game" "$@" --trace "$work/trace" >/dev/null 2>"$work/err" &
  local pid=$!
  # A loaded machine may take seconds to start the game: the signal comes once its trace has
  # begun, and a little after.
  for _ in $(seq 300); do [ -s "$work/trace" ] && break; sleep 0.1; done
  sleep 1.5
  kill -"$sig" $pid
  # It stops at its next frame; the sanitizer build's first window frame, decoding every
  # picture it shows, can take many seconds on a loaded machine.
  for _ in $(seq 600); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
  if kill -0 $pid 2>/dev/null; then
    echo "signal $sig did not stop the $what"; kill -KILL $pid; status=1; return
  fi
  wait $pid
  local got=$?
  [ $got -eq $((128 + sig)) ] || { echo "$what stopped by signal $sig: exit $got"; cat "$work/err"; status=1; }
  tail -n 1 "$work/trace" | grep -q "\"ev\":\"exit\",\"how\":\"signal\",\"signal\":$sig}" || {
    echo "$what: the trace does not end with the exit: $(tail -n 1 "$work/trace")"; status=1; }
}
for sig in 15 2 1; do
  stop $sig "headless monkey" --headless --monkey 100000000 --seed 3
  [ $windowed -eq 1 ] && stop $sig "windowed replay" --replay "$work/long.replay"
done

# A trace piped into a reader that stops early ends the run: status 1, and why.
"$game" --headless --monkey 100000000 --trace - 2>"$work/err" | head -n 3 >/dev/null
got=${PIPESTATUS[0]}
[ "$got" -eq 1 ] && grep -q "cannot write the trace to -: Broken pipe" "$work/err" ||
  { echo "trace into a closed pipe: exit $got, stderr: $(tail -n 2 "$work/err")"; status=1; }
exit $status
