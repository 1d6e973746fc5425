#!/usr/bin/env bash
# Renders the game's icon (kidskitchen.svg) from the one drawing: 256 for the desktop's
# launcher, 192 and 512 for the page's manifest, the maskable one (kidskitchen-maskable.svg,
# the same drawing with room around it) at 512, and resources/icon/kidskitchen-N.png at the
# sizes a desktop shows a window's icon (the task bar, the switcher, the title bar).
# Needs rsvg-convert (Debian: librsvg2-bin) only when the icon changes; the PNGs are committed.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
command -v rsvg-convert >/dev/null || { echo "rsvg-convert missing: apt-get install librsvg2-bin" >&2; exit 1; }
for size in 192 256 512; do
  rsvg-convert --format=png -w "$size" -h "$size" -o "$here/kidskitchen-$size.png" "$here/kidskitchen.svg"
done
rsvg-convert --format=png -w 512 -h 512 -o "$here/kidskitchen-maskable-512.png" "$here/kidskitchen-maskable.svg"
mkdir -p "$here/../resources/icon"
for n in 16 32 48 64 128 256; do
  rsvg-convert --format=png -w "$n" -h "$n" -o "$here/../resources/icon/kidskitchen-$n.png" "$here/kidskitchen.svg"
done
