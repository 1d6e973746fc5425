#!/usr/bin/env bash
# Renders the SVG sources under art/ to the PNGs the game loads from resources/.
# One design unit is one pixel in resources/: each SVG's width and height are its size in
# the game. The same SVG is rendered again at 2 and 3 pixels per unit into resources/2x/
# and resources/3x/ for screens with more pixels, so the sets never drift apart.
# Usage: art/render.sh            (every picture)
#        art/render.sh a.svg ...  (just these)
# Needs rsvg-convert (Debian: librsvg2-bin) and the titles' font (fonts-comic-neue) only
# when art changes; the PNGs are committed.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out="$here/../resources"
command -v rsvg-convert >/dev/null || { echo "rsvg-convert missing: apt-get install librsvg2-bin" >&2; exit 1; }
if [ $# -eq 0 ]; then set -- "$here"/pictures/*.svg; fi
mkdir -p "$out/2x" "$out/3x"
for svg in "$@"; do
  name=$(basename "$svg" .svg)
  rsvg-convert --format=png -o "$out/$name.png" "$svg"
  rsvg-convert --format=png --zoom=2 -o "$out/2x/$name.png" "$svg"
  rsvg-convert --format=png --zoom=3 -o "$out/3x/$name.png" "$svg"
done
