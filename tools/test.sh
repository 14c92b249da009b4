#!/bin/sh
# Builds everything and runs the whole suite twice: a normal build, then one
# under AddressSanitizer and UndefinedBehaviorSanitizer; a Release build
# checks that the optimised build compiles without warnings too.
set -e
cd "$(dirname "$0")/.."
JOBS="${JOBS:-$(nproc)}"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$(pwd)/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
GEN="-G Ninja"

cmake $GEN -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWUMBLY_BENCH=ON -DWUMBLY_WERROR=ON
cmake --build build -j "$JOBS"
ctest --test-dir build --output-on-failure -j "$JOBS"

# -O1, as the sanitizers advise: drawing every picture at -O0 under them takes minutes.
cmake $GEN -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DWUMBLY_SANITIZE=ON -DWUMBLY_BENCH=OFF -DWUMBLY_WERROR=ON
cmake --build build-sanitize -j "$JOBS"
ctest --test-dir build-sanitize --output-on-failure -j "$JOBS"

cmake $GEN -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DWUMBLY_BENCH=ON -DWUMBLY_WERROR=ON
cmake --build build-release -j "$JOBS"
