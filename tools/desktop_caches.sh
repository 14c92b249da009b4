#!/bin/sh
# Brings the desktop's caches of a prefix up to date after an install or an
# uninstall: the menu's MIME cache (mimeinfo.cache) and the icon theme's
# cache (icon-theme.cache). Where nothing is left for a cache to describe,
# the cache goes too, so an uninstall leaves no file behind.
#   desktop_caches.sh ROOT   (the prefix as it is on disk, DESTDIR included)
set -e
root="$1"
SUDO="${SUDO:-}"
apps="$root/share/applications"
icons="$root/share/icons/hicolor"
if [ -d "$apps" ]; then
  if [ -n "$(find "$apps" -name '*.desktop' -print -quit)" ]; then
    command -v update-desktop-database >/dev/null && $SUDO update-desktop-database -q "$apps" || true
  else
    $SUDO rm -f "$apps/mimeinfo.cache"
  fi
fi
if [ -d "$icons" ]; then
  if [ -n "$(find "$icons" -type f ! -name icon-theme.cache ! -name index.theme -print -quit)" ]; then
    command -v gtk-update-icon-cache >/dev/null && $SUDO gtk-update-icon-cache -q -t "$icons" 2>/dev/null || true
  else
    $SUDO rm -f "$icons/icon-theme.cache"
  fi
fi
