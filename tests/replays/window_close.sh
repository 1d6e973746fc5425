#!/usr/bin/env bash
# The window's close button under a virtual X display: closing it before a replay or the
# monkey has ended is a failure (status 1, said on standard error, the trace ending with the
# close); closing it while a person plays is the normal end (status 0).
# Exits 77 (skipped) without Xvfb, xdotool or python3.
#   window_close.sh GAME
set -u
game=$1
here=$(dirname "$0")
. "$here/virtual_display.sh" 1280x1024 xdotool python3
printf 'wait 60\nexpect scene Home_Screen\n' > "$work/long.replay"
status=0
close() {  # expected status, what stderr says, what runs, arguments
  local want=$1 says=$2 what=$3; shift 3
  "$game" "$@" --trace "$work/trace" >/dev/null 2>"$work/err" &
  local pid=$! win=""
  # A loaded machine (the sanitizer build, tests side by side) may take a while to show it.
  for _ in $(seq 400); do
    # Shown only once its renderer is made, so the window found is the one that stays.
    win=$(xdotool search --onlyvisible --pid $pid 2>/dev/null | head -n 1)
    [ -n "$win" ] && break
    sleep 0.1
  done
  sleep 1
  [ -n "$win" ] || echo "$what: no window appeared in 40 s"
  [ -n "$win" ] && python3 "$here/close_window.py" "$win"
  for _ in $(seq 300); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
  if kill -0 $pid 2>/dev/null; then
    echo "$what: closing the window did not stop it"; kill -KILL $pid; status=1; return
  fi
  wait $pid
  local got=$?
  if [ "$got" -ne "$want" ] || { [ -n "$says" ] && ! grep -q -- "$says" "$work/err"; }; then
    echo "$what: exit $got (want $want), stderr:"; cat "$work/err"; status=1
  fi
  tail -n 1 "$work/trace" | grep -q '"ev":"exit","how":"window closed"' ||
    { echo "$what: the trace does not end with the close: $(tail -n 1 "$work/trace")"; status=1; }
}
close 1 "long.replay:2: the window was closed before this line ran" "a replay" --replay "$work/long.replay"
close 1 "the window was closed before the monkey ended" "the monkey" --monkey 100000000
close 0 "" "play" --size 1024x768
exit $status
