#!/usr/bin/env bash
# Renders the launcher's icon (kidskitchen.svg) to the PNGs beside it: 256 for the desktop,
# 192 and 512 for the page's manifest, and the maskable one (kidskitchen-maskable.svg, the
# same drawing with room around it) at 512. Needs rsvg-convert (Debian: librsvg2-bin) only
# when the icon changes; the PNGs are committed.
set -euo pipefail
cd "$(dirname "$0")"
command -v rsvg-convert >/dev/null || { echo "rsvg-convert missing: apt-get install librsvg2-bin" >&2; exit 1; }
for size in 192 256 512; do
  rsvg-convert --format=png -w "$size" -h "$size" -o "kidskitchen-$size.png" kidskitchen.svg
done
rsvg-convert --format=png -w 512 -h 512 -o kidskitchen-maskable-512.png kidskitchen-maskable.svg
