#!/bin/sh
# Installs the build into a temporary prefix (through DESTDIR, as packagers
# do), checks that only the program and its desktop files went in, runs the
# installed program from another folder — and again after moving the whole
# prefix — to a screenshot of the main menu with a spoken clip found,
# validates the menu entry and the metainfo, and then uninstalls a fresh
# install (its desktop caches made as tools/install.sh makes them) to nothing.
#   check_install.sh BUILD_DIR
set -eu
build=$(cd "$1" && pwd)
repo=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "install check: $*" >&2; exit 1; }

DESTDIR="$tmp/dest" cmake --install "$build" --prefix /opt/wumbly >/dev/null
root="$tmp/dest/opt/wumbly"
id=$(sed -n 's/^Icon=//p' "$root/share/applications/"*.desktop)
[ -n "$id" ] || fail "no menu entry"

# Nothing but these may be installed.
unexpected=$(cd "$root" && find . -type f | grep -v -E \
  "^\./bin/wumbly$|^\./share/wumbly/resources/.*\.wav$|^\./share/applications/$id\.desktop$|^\./share/metainfo/$id\.metainfo\.xml$|^\./share/icons/hicolor/[0-9]+x[0-9]+/apps/$id\.png$|^\./share/man/man6/wumbly\.6$" || true)
[ -z "$unexpected" ] || fail "unexpected files installed: $unexpected"
for size in 16 32 48 128 256; do
  [ -s "$root/share/icons/hicolor/${size}x${size}/apps/$id.png" ] || fail "no ${size}px icon"
done
[ -s "$root/share/man/man6/wumbly.6" ] || fail "no manual page"
grep -q "screenshot" "$root/share/man/man6/wumbly.6" || fail "the manual page lacks the flags"

desktop-file-validate "$root/share/applications/$id.desktop" || fail "menu entry does not validate"
appstreamcli validate --no-net "$root/share/metainfo/$id.metainfo.xml" || fail "metainfo does not validate"
grep -q '^Exec=wumbly$' "$root/share/applications/$id.desktop" || fail "menu entry does not start wumbly"

# Started from elsewhere, it draws the main menu and finds its baked clips.
play() {  # prefix name
  printf '0.3 tap @Canvas/btnEs\n' > "$tmp/tap.txt"
  (cd / && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$1/bin/wumbly" --headless --scene MainMenu \
    --data-dir "$tmp/data" --script "$tmp/tap.txt" --seconds 0.6 --trace "$tmp/$2.jsonl" \
    --screenshot "0.5:$tmp/$2.png") || fail "$2: the installed program failed"
  [ -s "$tmp/$2.png" ] || fail "$2: no screenshot"
  grep -q '"clip": "lang/2"' "$tmp/$2.jsonl" || fail "$2: the Spanish clip did not play"
  if grep -q 'assets: no sound' "$tmp/$2.jsonl"; then fail "$2: a baked clip was not found"; fi
}
play "$root" installed
mv "$root" "$tmp/moved"
play "$tmp/moved" moved
cmp -s "$tmp/installed.png" "$tmp/moved.png" || fail "a moved prefix draws a different menu"
# Uninstall beside install: every file goes, the manual page (the manifest's
# last line) and the caches the desktop's tools made included.
rm -rf "$tmp/dest"
DESTDIR="$tmp/dest" cmake --install "$build" --prefix /opt/wumbly >/dev/null
sh "$repo/tools/desktop_caches.sh" "$tmp/dest/opt/wumbly"
if command -v update-desktop-database >/dev/null; then
  [ -f "$tmp/dest/opt/wumbly/share/applications/mimeinfo.cache" ] || fail "no menu cache was made to check"
fi
DESTDIR="$tmp/dest" sh "$repo/tools/uninstall.sh" "$build" >/dev/null || fail "uninstall failed"
left=$(find "$tmp/dest" -type f -o -type l)
[ -z "$left" ] || fail "uninstall left: $left"
echo "install check: ok"
