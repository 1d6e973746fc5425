#!/usr/bin/env bash
# The game under ThreadSanitizer: the softy's walkthrough in a real window (the display, or
# a virtual one), with a trace and no sound device, so the sound's opening thread fails
# and logs while the frames write the trace; the picture decoders work meanwhile. Fails on
# any report in the game's own code (the system libraries' are suppressed by name,
# tests/tsan.supp). Builds build/tsan first. Too long for the test command: run by
# scripts/bench, or alone.
#   bench/thread_check.sh
set -uo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build/tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKK_TSAN=ON -DKK_TESTS=OFF >/dev/null &&
  cmake --build build/tsan -j4 --target kidskitchen >/dev/null || { echo "the ThreadSanitizer build failed"; exit 1; }
work=$(mktemp -d)
xvfb=""
trap 'rm -rf "$work"; [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null' EXIT
if [ -z "${DISPLAY:-}" ]; then
  Xvfb -displayfd 3 -screen 0 1280x1024x24 3>"$work/display" >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
  export DISPLAY=:$(cat "$work/display")
fi
TSAN_OPTIONS="suppressions=$PWD/tests/tsan.supp halt_on_error=0 report_signal_unsafe=0 second_deadlock_stack=1" \
SDL_AUDIODRIVER=bogus SDL_VIDEODRIVER=x11 \
  build/tsan/kidskitchen --replay tests/replays/softy_walkthrough.replay --shots "$work/shots" \
  --trace "$work/trace" >/dev/null 2>"$work/err"
got=$?
status=0
reports=$(grep -c "WARNING: ThreadSanitizer" "$work/err")
if [ "$reports" -gt 0 ]; then
  echo "ThreadSanitizer: $reports report(s) in the game's own code:"; cat "$work/err"; status=1
elif [ "$got" -ne 0 ]; then
  echo "exit status $got:"; cat "$work/err"; status=1
fi
# The opening thread did fail and say so, through the frames.
grep -q '"ev":"log","text":"No audio device' "$work/trace" || grep -q '"text":"Cannot open audio' "$work/trace" ||
  { echo "the trace does not say the sound device failed to open"; status=1; }
[ $status -eq 0 ] && echo "ThreadSanitizer: no report over the softy's walkthrough in a window, with a trace and no sound device"
exit $status
