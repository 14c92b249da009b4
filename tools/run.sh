#!/bin/sh
# Builds the app and starts it; extra arguments go to the app (see README).
set -e
cd "$(dirname "$0")/.."
cmake -G Ninja -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)" --target wumbly
exec ./build/wumbly "$@"
