#!/usr/bin/env bash
# The window as a desktop shows it, under a virtual X display of 1366 x 768 with a window
# manager: the whole window, its frame included, lies on the screen; it carries the game's
# own icon (64 x 64 and larger among its sizes); its class is the launcher's StartupWMClass.
# Exits 77 (skipped) without Xvfb, openbox, xdotool, xprop, xwininfo or python3.
#   window_frame.sh GAME DESKTOP_FILE
set -u
game=$1
desktop=$2
here=$(dirname "$0")
. "$here/virtual_display.sh" 1366x768 openbox xdotool xprop xwininfo python3
openbox --sm-disable >/dev/null 2>&1 &
pids="$pids $!"
for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
"$game" --size 1024x768 >/dev/null 2>"$work/err" &
pid=$!
pids="$pids $pid"
win=""
for _ in $(seq 400); do
  win=$(xdotool search --onlyvisible --pid $pid 2>/dev/null | head -n 1)
  [ -n "$win" ] && break
  sleep 0.1
done
[ -n "$win" ] || { echo "no window appeared in 40 s"; cat "$work/err"; exit 1; }
status=0
# The frame is the window manager's window around the game's.
frame=$(xwininfo -children -id "$win" | awk '/Parent window id/ { print $4 }')
inside=""
for _ in $(seq 100); do
  read -r x y w h < <(xwininfo -id "$frame" |
    awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
         /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }')
  if [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le 1366 ] && [ $((y + h)) -le 768 ]; then
    inside=1; break
  fi
  sleep 0.1
done
[ -n "$inside" ] || { echo "the framed window, ${w}x${h} at $x,$y, reaches past the 1366x768 screen"; status=1; }
largest=$(xprop -len 100000000 -id "$win" _NET_WM_ICON | sed -n 's/.*Icon (\([0-9]*\) x [0-9]*).*/\1/p' | sort -n | tail -n 1)
[ "${largest:-0}" -ge 64 ] || { echo "the window's largest icon is ${largest:-none} wide, not 64 or more"; status=1; }
class=$(xprop -id "$win" WM_CLASS | sed -n 's/.*", "\(.*\)"$/\1/p')
wants=$(sed -n 's/^StartupWMClass=//p' "$desktop")
[ -n "$class" ] && [ "$class" = "$wants" ] ||
  { echo "the window's class \"$class\" is not the launcher's StartupWMClass \"$wants\""; status=1; }
python3 "$here/close_window.py" "$win"
for _ in $(seq 300); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
exit $status
