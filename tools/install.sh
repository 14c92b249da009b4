#!/bin/sh
# Builds a Release of the app and installs it under PREFIX (default
# /usr/local): the program, its clips, the menu entry, icons, metainfo and
# manual page. Uses sudo when the prefix is not writable.
set -e
cd "$(dirname "$0")/.."
PREFIX="${1:-/usr/local}"
cmake -G Ninja -S . -B build-install -DCMAKE_BUILD_TYPE=Release -DWUMBLY_BENCH=OFF -DCMAKE_INSTALL_PREFIX="$PREFIX"
cmake --build build-install -j "$(nproc)" --target wumbly wumbly_desktop_files
SUDO=""
mkdir -p "$PREFIX" 2>/dev/null || true
[ -w "$PREFIX" ] || SUDO="sudo"
$SUDO cmake --install build-install
# Let the menu and the icon theme see the new entry at once where the tools exist.
SUDO="$SUDO" sh tools/desktop_caches.sh "${DESTDIR:-}$PREFIX"
