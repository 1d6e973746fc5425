#!/usr/bin/env bash
# The web build's figures beside the desktop's (see web_bench.js): builds the page
# (scripts/web --build-only) and a Release desktop build, then measures both.
#   bench/web_bench.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps test
scripts/web --build-only
cmake -S . -B build/bench-web -DCMAKE_BUILD_TYPE=Release -DKK_TESTS=OFF >/dev/null
cmake --build build/bench-web -j"$(( $(nproc) < 6 ? $(nproc) : 6 ))" --target kidskitchen >/dev/null
mkdir -p build/bench-web/node
if ! cmp -s tests/web/package-lock.json build/bench-web/node/package-lock.json || [ ! -d build/bench-web/node/node_modules ]; then
  cp tests/web/package.json tests/web/package-lock.json build/bench-web/node/
  (cd build/bench-web/node && npm ci --no-audit --no-fund --loglevel=error)
fi
NODE_PATH=$PWD/build/bench-web/node/node_modules exec node bench/web_bench.js build/web build/bench-web/kidskitchen
