#!/bin/sh
# Builds everything and runs the whole suite twice: a normal build, then one
# under AddressSanitizer and UndefinedBehaviorSanitizer; a Release build
# checks that the optimised build compiles without warnings too. Then the
# hardening runs: random input over every registered scene under the
# sanitizers, the fuzz targets (where Clang is installed) and the settings
# crash test. Their sizes are bounded for CI; MONKEY_EVENTS (a scene, at each
# of three sizes), MONKEY_BUDGET (seconds a run at most; 0: none),
# MONKEY_SEED, FUZZ_SECONDS (each target) and CRASH_TRIALS make longer runs.
set -e
cd "$(dirname "$0")/.."
JOBS="${JOBS:-$(nproc)}"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$(pwd)/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
GEN="-G Ninja"

tools/check-format.sh

cmake $GEN -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWUMBLY_BENCH=ON -DWUMBLY_WERROR=ON
cmake --build build -j "$JOBS"
ctest --test-dir build --output-on-failure -j "$JOBS"

# -O1, as the sanitizers advise: drawing every picture at -O0 under them takes minutes.
cmake $GEN -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DWUMBLY_SANITIZE=ON -DWUMBLY_BENCH=OFF -DWUMBLY_WERROR=ON
cmake --build build-sanitize -j "$JOBS"
ctest --test-dir build-sanitize --output-on-failure -j "$JOBS"

cmake $GEN -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DWUMBLY_BENCH=ON -DWUMBLY_WERROR=ON
cmake --build build-release -j "$JOBS"
# Clang warns where GCC does not (and the other way round): its Release build too.
if command -v clang++ >/dev/null; then
  cmake $GEN -S . -B build-clang -DCMAKE_BUILD_TYPE=Release -DWUMBLY_BENCH=ON -DWUMBLY_WERROR=ON \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
  cmake --build build-clang -j "$JOBS"
fi

tools/monkey.sh build-sanitize --events "${MONKEY_EVENTS:-7000}" --budget "${MONKEY_BUDGET:-5}" --seed "${MONKEY_SEED:-1}"
tools/fuzz.sh "${FUZZ_SECONDS:-20}"
tools/settings_crash_test.sh build "${CRASH_TRIALS:-100}"
# The site in headless Chromium, by touch (tools/web.sh builds the libraries once into ~/.cache/wumbly-web).
timeout 2700 tools/web.sh --test
