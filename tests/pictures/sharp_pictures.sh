#!/usr/bin/env bash
# A screen of 2048 x 1536 pixels reads the 2x pictures: on the home screen and in each
# dish's busiest shot (the most pictures), the headless shot at that size has at least 1.5
# times the fine detail of the 1024 x 768 shot enlarged twice, and matches the same scene
# rendered at that size straight from the SVG drawings.
#   sharp_pictures.sh GAME SCENE_CHECK SOURCE_DIR WORK_DIR
set -euo pipefail
game=$1 check=$2 src=$3 work=$4
command -v rsvg-convert >/dev/null || { echo "needs rsvg-convert (scripts/deps test installs it)" >&2; exit 1; }
rm -rf "$work"
mkdir -p "$work"
printf 'expect scene Home_Screen\nwait 1\nshot home\n' >"$work/home.replay"
status=0
for replay in "$work/home.replay" "$src"/tests/replays/*_walkthrough.replay; do
  name=$(basename "$replay" .replay)
  # A replay that does not play through at a size is said, and its shots up to there
  # are still compared: the pictures are what is checked here.
  for size in 1024x768 2048x1536; do
    "$game" --headless --size "$size" --replay "$replay" --shots "$work/$size/$name" >/dev/null 2>"$work/$name.$size.err" ||
      echo "$name stops at $size: $(tail -1 "$work/$name.$size.err")"
  done
  # The scene's SVG sits beside the drawings it places: rsvg-convert reads no others.
  mkdir -p "$work/svg/$name"
  cp "$src"/art/pictures/*.svg "$work/svg/$name/"
  "$check" svg "$src/resources" 2048x1536 "$replay" "$work/svg/$name" 2>/dev/null || true
  # The shot with the most pictures.
  busiest=$(grep -H -o '^<!-- items [0-9]*' "$work/svg/$name"/*.svg | sed 's/<!-- //'  | sort -t' ' -k2,2nr | head -1 | cut -d: -f1)
  shot=$(basename "$busiest" .svg)
  rsvg-convert -o "$work/svg/$name/$shot.png" "$busiest"
  line=$("$check" compare "$work/1024x768/$name/$shot.png" "$work/2048x1536/$name/$shot.png" \
    "$work/svg/$name/$shot.png")
  echo "$name $shot ($(grep -o '^<!-- items [0-9]*' "$busiest" | cut -c6-)): $line"
  read -r _ detail _ off _ worst _ <<<"$line"
  # Off and worst leave room for what a bitmap drawn at a fraction of its size or between
  # pixels (the pulsing hand) loses against the drawing rendered at that very size.
  if awk -v d="$detail" -v o="$off" -v w="$worst" 'BEGIN { exit !(d < 1.5 || o > 0.01 || w > 40) }'; then
    echo "  not sharp enough, or not the drawings (detail under 1.5, off over 0.01 or worst over 40)" >&2
    status=1
  fi
done
exit $status
