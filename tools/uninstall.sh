#!/bin/sh
# Removes every file the last tools/install.sh put in, as listed by CMake.
set -e
cd "$(dirname "$0")/.."
MANIFEST=build-install/install_manifest.txt
[ -f "$MANIFEST" ] || { echo "uninstall: nothing installed from this checkout ($MANIFEST is missing)" >&2; exit 1; }
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
# One path a line; names with spaces stay whole.
while IFS= read -r f; do $SUDO rm -f "$f"; done < "$MANIFEST"
PREFIX=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' build-install/CMakeCache.txt)
# The clip folders are the app's own: remove them once they are empty.
[ -d "$PREFIX/share/wumbly" ] && $SUDO find "$PREFIX/share/wumbly" -depth -type d -empty -delete
echo "uninstall: removed $(wc -l < "$MANIFEST") files"
command -v update-desktop-database >/dev/null && $SUDO update-desktop-database -q "$PREFIX/share/applications" 2>/dev/null || true
command -v gtk-update-icon-cache >/dev/null && $SUDO gtk-update-icon-cache -q -t "$PREFIX/share/icons/hicolor" 2>/dev/null || true
