#!/bin/sh
# Wumbly in the browser, in one command: installs what it needs (Debian's
# Emscripten, Chromium for the browser tests, fontTools, Brotli for the precompressed copies, Ogg Vorbis tools;
# with --test the tests' npm package too), builds the libraries for WebAssembly once into a
# cache outside the build tree (~/.cache/wumbly-web, by version), builds the
# desktop build's baked clips and the page's program, and writes the site to
# build-web/site/.
#   tools/web.sh                 build the site
#   tools/web.sh --serve [PORT]  build it, then serve it on http://localhost:PORT/ (8080)
#   tools/web.sh --test          build it, then run the browser tests (tests/web/) in headless Chromium
#   tools/web.sh --bench [--quick]  build it, then run bench/web/web_bench.mjs (with Lighthouse, pinned in bench/web)
# JOBS (6) bounds the parallel build; WUMBLY_WEB_CACHE moves the cache.
set -e
cd "$(dirname "$0")/.."
root="$(pwd)"
JOBS="${JOBS:-6}"
export JOBS
serve=""
run_tests=""
run_bench=""
bench_args=""
port=8080
case "$1" in
  --serve) serve=1; [ -n "$2" ] && port="$2" ;;
  --test) run_tests=1 ;;
  --bench) run_bench=1; bench_args="$2" ;;
  "") ;;
  *) echo "usage: tools/web.sh [--serve [PORT] | --test | --bench [--quick]]" >&2; exit 2 ;;
esac

# Debian's packages; only those missing are installed.
need=""
for p in emscripten chromium python3-fonttools python3-brotli vorbis-tools fonts-wqy-microhei fonts-noto-color-emoji xz-utils bzip2 \
  dpkg-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need="$need $p"
done
command -v npm >/dev/null || need="$need npm"
if [ -n "$need" ]; then
  sudo_cmd=""
  [ "$(id -u)" = 0 ] || sudo_cmd=sudo
  $sudo_cmd apt-get update
  # shellcheck disable=SC2086
  $sudo_cmd apt-get install -y --no-install-recommends $need
fi
# Where node is not Debian's own, Emscripten finds its acorn module here.
export NODE_PATH=/usr/share/nodejs

# The libraries for WebAssembly, once per version.
prefix="$(tools/web/build_libs.sh "${WUMBLY_WEB_CACHE:-$HOME/.cache/wumbly-web}")"
[ -f "$prefix/.done" ] || { echo "web: the libraries were not built" >&2; exit 1; }

# The desktop build bakes the clips and draws the icons (and its headless
# screenshots are what the browser tests compare the page with).
[ -f build/CMakeCache.txt ] || cmake -G Ninja -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWUMBLY_BENCH=ON -DWUMBLY_WERROR=ON
cmake --build build -j "$JOBS" --target wumbly wumbly_render_app_icon
cmake --build build -j "$JOBS" --target wumbly_speech 2>/dev/null || true
cmake --build build -j "$JOBS" --target wumbly_notes 2>/dev/null || true

# The page's program.
emcmake cmake -G Ninja -S . -B build-web/app -DCMAKE_BUILD_TYPE=Release -DWUMBLY_WERROR=ON \
  -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build build-web/app -j "$JOBS"

/usr/bin/python3 tools/web/make_site.py --app build-web/app --resources build/resources \
  --icon-tool build/wumbly_render_app_icon --out build-web/site

if [ -n "$run_tests" ]; then
  # The tests' one package, at the version the lock file names.
  (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
  exec node tests/web/browser_test.mjs
fi
if [ -n "$run_bench" ]; then
  # The tests' package drives the browser; Lighthouse comes pinned in bench/web.
  (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
  (cd bench/web && npm ci --no-audit --no-fund --loglevel=error)
  # shellcheck disable=SC2086
  exec node bench/web/web_bench.mjs $bench_args
fi
if [ -n "$serve" ]; then
  echo "web: serving on http://localhost:$port/ (Ctrl-C stops)"
  exec /usr/bin/python3 tools/web/serve.py "$root/build-web/site" "$port"
fi
