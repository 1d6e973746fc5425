#!/usr/bin/env bash
# Renders the SVG sources under art/ to the PNGs the game loads from resources/.
# One design unit is one pixel: each SVG's width and height are its size in the game.
# Usage: art/render.sh            (every picture)
#        art/render.sh a.svg ...  (just these)
# Needs rsvg-convert (Debian: librsvg2-bin) only when art changes; the PNGs are committed.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out="$here/../resources"
command -v rsvg-convert >/dev/null || { echo "rsvg-convert missing: apt-get install librsvg2-bin" >&2; exit 1; }
if [ $# -eq 0 ]; then set -- "$here"/pictures/*.svg; fi
for svg in "$@"; do
  name=$(basename "$svg" .svg)
  rsvg-convert --format=png -o "$out/$name.png" "$svg"
done
