# Sourced by the window tests: skips (status 77) without the tools named, then starts a
# virtual X display of the size given and points DISPLAY at it. Sets `work` (a folder
# removed at the end) and `pids` (what is stopped at the end; add to it).
#   . virtual_display.sh WxH TOOL...
size=$1
shift
for tool in Xvfb "$@"; do
  command -v "$tool" >/dev/null || { echo "no $tool here: skipped"; exit 77; }
done
work=$(mktemp -d)
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
pids=$!
trap 'kill $pids 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start: skipped"; exit 77; }
export DISPLAY=:$(head -n 1 "$work/display")
unset SDL_VIDEODRIVER
