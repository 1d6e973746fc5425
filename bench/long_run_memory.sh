#!/usr/bin/env bash
# Memory of a long headless monkey run: the resident size every few seconds and the peak,
# to show that it stays flat however long the run goes (nothing the game does is kept).
# The aiming monkey (AIM 50) keeps the places it has been, up to a bound; AIM 0 (purely
# random) keeps nothing, so what is measured is the game alone.
#   bench/long_run_memory.sh GAME [EVENTS] [SEED] [EVERY_SECONDS] [AIM]
# e.g. bench/long_run_memory.sh build/bench/kidskitchen 1000000 5 10 0
set -eu
game=$1; events=${2:-1000000}; seed=${3:-5}; every=${4:-10}; aim=${5:-50}
"$game" --headless --monkey "$events" --seed "$seed" --aim "$aim" 2>/dev/null &
pid=$!
start=$(date +%s)
printf 'seconds  rss_MiB\n'
while kill -0 "$pid" 2>/dev/null; do
  rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)
  peak=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)
  [ -n "$rss" ] && printf '%7d  %7.1f\n' $(( $(date +%s) - start )) "$(echo "$rss / 1024" | bc -l)"
  [ -n "$peak" ] && last_peak=$peak
  sleep "$every"
done
wait "$pid"
printf 'peak (VmHWM) %.1f MiB over %s events in %d s\n' "$(echo "${last_peak:-0} / 1024" | bc -l)" \
  "$events" $(( $(date +%s) - start ))
