#!/usr/bin/env bash
# How much memory the pictures hold over the whole game played in a window: the five
# dishes' walkthroughs in one run, beside the same run with every picture one pixel big
# (what the program, its libraries and the renderer take without the pictures). A run
# without a display gets a virtual one (Xvfb).
#   bench/picture_memory.sh GAME [RUNS]
# Prints each run's peak and final resident size and the pictures' share of both.
set -eu
game=$(realpath "$1"); runs=${2:-1}
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"; [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null' EXIT
if [ -z "${DISPLAY:-}" ]; then
  Xvfb :77 -screen 0 1280x1024x24 >/dev/null 2>&1 &
  xvfb=$!
  export DISPLAY=:77
  sleep 1
fi
# The whole game; the expectations go, since one-pixel pictures move what a tap reaches.
for dish in softy pizza burger tikki cake_round; do
  grep -v -e '^shot' -e '^expect' "$here/tests/replays/${dish}_walkthrough.replay"
done >"$work/whole.replay"
cp -r "$here/resources" "$work/tiny"
for f in "$work"/tiny/*.png; do cp "$here/bench/one_pixel.png" "$f"; done
sample() {  # RESOURCES -> "peak_kib end_kib"
  "$game" --resources "$1" --replay "$work/whole.replay" >/dev/null 2>&1 &
  local pid=$! peak=0 rss=0 r
  while kill -0 "$pid" 2>/dev/null; do
    r=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)
    p=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)
    [ -n "$r" ] && rss=$r
    [ -n "$p" ] && peak=$p
    sleep 0.2
  done
  wait "$pid" || true
  echo "$peak $rss"
}
printf 'run  pictures_peak_MiB  tiny_peak_MiB  share_peak_MiB  pictures_end_MiB  tiny_end_MiB  share_end_MiB\n'
for i in $(seq "$runs"); do
  read -r pp pe < <(sample "$here/resources")
  read -r tp te < <(sample "$work/tiny")
  awk -v i="$i" -v pp="$pp" -v pe="$pe" -v tp="$tp" -v te="$te" 'BEGIN {
    printf "%3d  %17.1f  %13.1f  %14.1f  %16.1f  %12.1f  %13.1f\n", i, pp/1024, tp/1024,
      (pp-tp)/1024, pe/1024, te/1024, (pe-te)/1024 }'
done
