#!/usr/bin/env bash
# Renders the game's icon (packaging/kidskitchen.svg) for the launcher and for the window:
# packaging/kidskitchen-256.png, and resources/icon/kidskitchen-N.png at the sizes a desktop
# shows a window's icon (the task bar, the switcher, the title bar), all from the one drawing.
# Needs rsvg-convert (Debian: librsvg2-bin) only when the icon changes; the PNGs are committed.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
command -v rsvg-convert >/dev/null || { echo "rsvg-convert missing: apt-get install librsvg2-bin" >&2; exit 1; }
rsvg-convert --format=png -w 256 -h 256 -o "$here/kidskitchen-256.png" "$here/kidskitchen.svg"
mkdir -p "$here/../resources/icon"
for n in 16 32 48 64 128 256; do
  rsvg-convert --format=png -w "$n" -h "$n" -o "$here/../resources/icon/kidskitchen-$n.png" "$here/kidskitchen.svg"
done
