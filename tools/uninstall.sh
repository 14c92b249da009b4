#!/bin/sh
# Removes every file the last tools/install.sh put in, as listed by CMake,
# then brings the desktop's caches up to date (and removes them where
# nothing is left for them).
#   uninstall.sh [BUILD_DIR]   (default build-install; honours DESTDIR as cmake --install does)
set -e
cd "$(dirname "$0")/.."
BUILD="${1:-build-install}"
MANIFEST="$BUILD/install_manifest.txt"
[ -f "$MANIFEST" ] || { echo "uninstall: nothing installed from this checkout ($MANIFEST is missing)" >&2; exit 1; }
# The prefix the manifest was written for (an install may override the build's).
PREFIX=$(sed -n 's|/bin/wumbly$||p' "$MANIFEST" | head -n 1)
[ -n "$PREFIX" ] || { echo "uninstall: $MANIFEST does not list bin/wumbly" >&2; exit 1; }
ROOT="${DESTDIR:-}$PREFIX"
SUDO=""
[ -w "$ROOT" ] || SUDO="sudo"
# One path a line; names with spaces stay whole. CMake ends the last line
# without a newline, and read returns false for it: it is removed all the same.
count=0
while IFS= read -r f || [ -n "$f" ]; do
  $SUDO rm -f "${DESTDIR:-}$f"
  count=$((count + 1))
done < "$MANIFEST"
# The clip folders are the app's own: remove them once they are empty.
[ -d "$ROOT/share/wumbly" ] && $SUDO find "$ROOT/share/wumbly" -depth -type d -empty -delete
echo "uninstall: removed $count files"
SUDO="$SUDO" sh tools/desktop_caches.sh "$ROOT"
