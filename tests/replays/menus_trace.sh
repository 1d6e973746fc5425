#!/usr/bin/env bash
# The trace of the menus replay tells the story in order: advertisements and music at
# start, the selection screen, home again (music restarted), sound off and on, the exit.
#   menus_trace.sh GAME REPLAY
set -u
game=$1; replay=$2
trace=$(mktemp)
"$game" --headless --replay "$replay" --trace "$trace" 2>/dev/null || { echo "replay failed"; exit 1; }
got=$(grep -v -E '"ev":"(log|var)"' "$trace" | sed -E 's/^\{"t":[^,]*,//; s/\}$//')
want='"ev":"ad","call":"showFullscreenAd"
"ev":"ad","call":"showBannerAd","arg":0
"ev":"music","file":"BG.mp3"
"ev":"music_volume","value":1
"ev":"scene","name":"Home_Screen"
"ev":"sound","file":"Selection button.mp3","loop":false
"ev":"scene","name":"Level_Screen"
"ev":"sound","file":"Selection button.mp3","loop":false
"ev":"ad","call":"showFullscreenAd"
"ev":"ad","call":"showBannerAd","arg":0
"ev":"music","file":"BG.mp3"
"ev":"music_volume","value":1
"ev":"scene","name":"Home_Screen"
"ev":"sound","file":"Selection button.mp3","loop":false
"ev":"music_volume","value":0
"ev":"music_volume","value":1'
status=0
if [ "$(printf '%s\n' "$got" | head -n 16)" != "$want" ]; then
  echo "trace differs from the expected story:"; diff <(printf '%s\n' "$want") <(printf '%s\n' "$got" | head -n 16); status=1
fi
grep -q '"name":"sound","value":0' "$trace" || { echo "no change of sound to 0 traced"; status=1; }
[ "$(tail -n 1 "$trace" | sed -E 's/^\{"t":[^,]*,//')" = '"ev":"exit","how":"game"}' ] || { echo "the trace does not end with the exit"; status=1; }
rm -f "$trace"
exit $status
