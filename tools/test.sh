#!/bin/sh
# Builds everything and runs the whole suite twice: a normal build, then one
# under AddressSanitizer and UndefinedBehaviorSanitizer. Then the hardening
# runs: random input over every registered scene under the sanitizers, the
# fuzz targets (where Clang is installed) and the settings crash test. Their
# sizes are bounded for CI; MONKEY_EVENTS (a scene, at each of three sizes),
# MONKEY_SEED, FUZZ_SECONDS (each target) and CRASH_TRIALS make longer runs.
set -e
cd "$(dirname "$0")/.."
JOBS="${JOBS:-$(nproc)}"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$(pwd)/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWUMBLY_BENCH=ON
cmake --build build -j "$JOBS"
ctest --test-dir build --output-on-failure -j "$JOBS"

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DWUMBLY_SANITIZE=ON -DWUMBLY_BENCH=OFF
cmake --build build-sanitize -j "$JOBS"
ctest --test-dir build-sanitize --output-on-failure -j "$JOBS"

tools/monkey.sh build-sanitize --events "${MONKEY_EVENTS:-7000}" --seed "${MONKEY_SEED:-1}"
tools/fuzz.sh "${FUZZ_SECONDS:-20}"
tools/settings_crash_test.sh build "${CRASH_TRIALS:-100}"
