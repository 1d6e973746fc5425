#!/usr/bin/env bash
# The web build in a real browser: builds the page (as scripts/web does) into this test's
# own folder, installs the DevTools client from the lock file, and plays it in Debian's
# Chromium against the headless desktop build GAME (see browser_test.js).
#   web_test.sh SOURCE_DIR WORK_DIR GAME
# Exit status 77 (a skip) only when Chromium is not there and cannot be installed.
set -euo pipefail
src=$1 work=$2 game=$3
mkdir -p "$work"
start=$SECONDS

chromium=${KK_CHROMIUM:-/usr/bin/chromium}
if [ ! -x "$chromium" ]; then
  # scripts/deps test installs it; a test run without it tries once more before skipping.
  "$src/scripts/deps" browser >&2 || true
  if [ ! -x "$chromium" ]; then
    echo "SKIPPED: the browser test needs Chromium at $chromium, and it could not be installed" >&2
    exit 77
  fi
fi
for tool in emcmake npm node python3; do
  command -v "$tool" >/dev/null || { echo "the browser test needs $tool (scripts/deps test installs it)" >&2; exit 1; }
done

# Debian's emscripten finds its own JavaScript modules only through NODE_PATH.
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S "$src" -B "$work/program" -DCMAKE_BUILD_TYPE=Release -DKK_TESTS=OFF >/dev/null
cmake --build "$work/program" -j"${KK_WEB_JOBS:-2}" --target kidskitchen >"$work/build.log" 2>&1 ||
  { tail -40 "$work/build.log"; exit 1; }
node "$src/engine/web/make_site.js" "$work/program" "$src/resources" "$src/packaging" "$work/site"
built=$SECONDS

# The DevTools client and PNG reader, exactly as locked; reinstalled when the lock changes.
mkdir -p "$work/node"
if ! cmp -s "$src/tests/web/package-lock.json" "$work/node/package-lock.json" || [ ! -d "$work/node/node_modules" ]; then
  cp "$src/tests/web/package.json" "$src/tests/web/package-lock.json" "$work/node/"
  (cd "$work/node" && npm ci --no-audit --no-fund --loglevel=error)
fi
export NODE_PATH=$work/node/node_modules
export KK_CHROMIUM=$chromium
status=0
node "$src/tests/web/browser_test.js" "$work/site" "$game" "$src/tests/replays" "$work/run" || status=$?
echo "web test: built in $((built - start)) s, browser part $((SECONDS - built)) s, $((SECONDS - start)) s in all"
exit $status
