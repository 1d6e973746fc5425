#!/usr/bin/env bash
# A start without the pictures fails with its reason and exit status 1, the window's way as
# well as headless. With no window system there is no message box to wait for; with one (a
# virtual X display, when Xvfb is installed) and no terminal on standard error, as from the
# desktop's menu, a box titled Kids Kitchen says it until it is closed.
# A loaded machine may take seconds to show the box: it is waited for up to 30 s.
#   start_without_pictures.sh GAME
set -u
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo x > "$work/afile"
status=0
for mode in "" --headless; do
  for dir in "$work/none" "$work/afile" "$work"; do
    err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u KIDSKITCHEN_RESOURCES \
          timeout 30 "$game" $mode --resources "$dir" 2>&1 >/dev/null </dev/null)
    got=$?
    if [ "$got" -ne 1 ] || ! grep -q "^kidskitchen: the pictures and sounds are not in $dir" <<<"$err"; then
      echo "${mode:-window} --resources $dir: exit $got (want 1), stderr: $err"; status=1
    fi
  done
done

command -v Xvfb >/dev/null && command -v xwininfo >/dev/null && command -v xdotool >/dev/null ||
  { echo "no Xvfb, xwininfo or xdotool: the message box is not checked"; exit $status; }
Xvfb -displayfd 3 -screen 0 1024x768x24 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display")
"$game" --resources "$work/none" 2>"$work/err" >/dev/null </dev/null &
pid=$!
box=""
for _ in $(seq 300); do
  box=$(xwininfo -root -tree 2>/dev/null | awk '/"Kids Kitchen"/ {print $1; exit}')
  [ -n "$box" ] && break
  kill -0 $pid 2>/dev/null || break
  sleep 0.1
done
if [ -z "$box" ]; then
  echo "no message box titled Kids Kitchen; stderr: $(cat "$work/err")"; kill $pid 2>/dev/null
  exit 1
fi
kill -0 $pid 2>/dev/null || { echo "the game did not wait for the box to be closed"; status=1; }
grep -q "^kidskitchen: the pictures and sounds are not in $work/none" "$work/err" ||
  { echo "stderr: $(cat "$work/err")"; status=1; }
xdotool key --window "$box" Return 2>/dev/null
for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
if kill -0 $pid 2>/dev/null; then
  echo "closing the box did not end the game"; kill $pid; status=1
else
  wait $pid; got=$?
  [ "$got" -eq 1 ] || { echo "exit $got after the box (want 1)"; status=1; }
fi
exit $status
