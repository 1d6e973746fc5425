#!/usr/bin/env bash
# The web build's figures beside the desktop window's (see web_bench.js): builds the page
# (scripts/web --build-only) and a Release desktop build with its benchmark program, then
# measures both, on the display or a virtual one (Xvfb with openbox).
#   bench/web_bench.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps test
scripts/web --build-only
cmake -S . -B build/bench-web -DCMAKE_BUILD_TYPE=Release -DKK_TESTS=OFF -DKK_BENCH=ON >/dev/null
cmake --build build/bench-web -j"$(( $(nproc) < 6 ? $(nproc) : 6 ))" --target kidskitchen family_bench >/dev/null
mkdir -p build/bench-web/node
if ! cmp -s tests/web/package-lock.json build/bench-web/node/package-lock.json || [ ! -d build/bench-web/node/node_modules ]; then
  cp tests/web/package.json tests/web/package-lock.json build/bench-web/node/
  (cd build/bench-web/node && npm ci --no-audit --no-fund --loglevel=error)
fi
display=""
if [ -z "${DISPLAY:-}" ]; then
  Xvfb :92 -screen 0 1280x1024x24 >/dev/null 2>&1 &
  display=$!
  export DISPLAY=:92
  sleep 1
  openbox --sm-disable >/dev/null 2>&1 &
  display="$display $!"
  trap 'kill $display 2>/dev/null' EXIT
  sleep 1
fi
NODE_PATH=$PWD/build/bench-web/node/node_modules node bench/web_bench.js build/web build/bench-web/bench/family_bench
