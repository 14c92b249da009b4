#!/bin/sh
# What Wumbly costs a user in a real window while it is not being played,
# beside the floor (a bare SDL2 window) and a peer (Tux Paint, an SDL painting
# app for children), all on one Xvfb display of 1280x720 (no GPU: SDL's
# software renderer) at the same window size, in one run:
#
#   - time to first content (a pixel that is not black, not the map event)
#     of the bare window, Tux Paint, the start screen, and each game opened
#     by name;
#   - CPU seconds of 10 s left still, interleaved over --rounds rounds, once
#     each program has settled: the main menu, the connect-the-dots,
#     whack-a-mole and cloud scenes, Tux Paint; beside a bare window that
#     sleeps while still (what a still screen should cost: its figure is
#     shown as the CPU above it, since a ratio to nearly nothing says
#     nothing) and one presenting 60 times a second (what a scene that moves
#     by itself is held to);
#   - CPU seconds of opening each game headless to its first frame: "cold"
#     (no pictures anywhere: an empty picture cache and a copy of the build
#     whose resources leave out the pictures the build baked), "install-cold"
#     (an empty picture cache, the build's baked pictures, as a first start
#     after installing) and warm (the cache the opening before filled);
#   - the peak resident memory of one window run that opens all twelve
#     games one after another from the main menu, beside the menu alone.
#
# Playing (the piano's keys, painting, ...) is measured by
# bench/desktop/played_vs_peers.sh, beside GCompris's activities and Tux Paint.
#
#   bench/desktop_idle.sh [--build DIR] [--rounds N]
#
# Needs Xvfb (Debian: xvfb) and a build with the benchmarks (the default).
# Tux Paint (Debian: tuxpaint) is installed for the measurement if it is
# missing; nothing of Wumbly's build needs it. Takes about 5 minutes.
set -e
cd "$(dirname "$0")/.."
BUILD=build
ROUNDS=3
while [ $# -gt 0 ]; do
  case "$1" in
    --build) BUILD="$2"; shift 2 ;;
    --rounds) ROUNDS="$2"; shift 2 ;;
    *) echo "usage: $0 [--build DIR] [--rounds N]" >&2; exit 2 ;;
  esac
done
need() {  # COMMAND PACKAGE
  command -v "$1" >/dev/null && return 0
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  echo "desktop_idle: installing $2 for the measurement" >&2
  $SUDO apt-get install -y -qq --no-install-recommends "$2" >/dev/null
}
need Xvfb xvfb
PATH="$PATH:/usr/games"  # where Debian keeps Tux Paint
need tuxpaint tuxpaint
need /usr/bin/time time
for t in wumbly bare_window window_watch; do
  [ -x "$BUILD/$t" ] || cmake --build "$BUILD" --target "$t" >/dev/null
done
WUMBLY=$(cd "$BUILD" && pwd)/wumbly
WATCH=$(cd "$BUILD" && pwd)/window_watch
BARE=$(cd "$BUILD" && pwd)/bare_window

WORK=$(mktemp -d)
XVFB_PID=""
cleanup() {
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT INT TERM

mkfifo "$WORK/display"
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$WORK/display" 2>"$WORK/xvfb.log" &
XVFB_PID=$!
read -r DISPLAY_NUMBER <"$WORK/display"
export DISPLAY=":$DISPLAY_NUMBER"
# A picture cache of this run's own: "cold" starts empty, later runs are warm.
export WUMBLY_PICTURE_CACHE="$WORK/pictures"
# No sound device on Xvfb; neither program should spend time looking for one.
export SDL_AUDIODRIVER=dummy
# The floor draws as Wumbly does without a GPU: software, into the window.
export SDL_FRAMEBUFFER_ACCELERATION=0

GAMES="Game1_Piano Game2_Memory Game3_MazeTouch Game4_Paint Game5_Shapes Game6_Mole Game7_MazeAccel
  Game8_Animals Game9_Relacionar Game10_Cloud Game11_Cup Game12_Dots"
wumbly() { echo "$WUMBLY" --size 1280x720 --data-dir "$WORK/data" "$@"; }
TUXPAINT="tuxpaint --windowed --1280x720 --nosound --noprint --nolockfile --savedir $WORK/tux"
# Tux Paint reads and writes its settings under $HOME: this run's own.
export HOME="$WORK/home"
mkdir -p "$HOME"

# "cold": a copy of the build that finds no baked pictures beside it (the
# program reads resources/ beside its own file, so the file is copied, and
# every resource but pictures/ is linked).
COLD="$WORK/cold-install"
mkdir -p "$COLD/resources"
cp "$WUMBLY" "$COLD/wumbly"
for r in "$(dirname "$WUMBLY")"/resources/*; do
  [ "$(basename "$r")" = pictures ] || ln -s "$r" "$COLD/resources/"
done

# A value of window_watch's line: field NAME LINE
field() { echo "$2" | tr ' ' '\n' | sed -n "s/^$1=//p"; }
watch() {  # [WATCH OPTIONS] -- PROGRAM ARGS: one line, or empty on failure
  "$WATCH" "$@" 2>>"$WORK/watch.log" || true
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else printf "-" }'; }
above() { awk -v a="$1" -v b="$2" 'BEGIN { if (a != "-" && b != "-") printf "%+.3f", a - b; else printf "-" }'; }
# KEY's values in FILE (lines "KEY VALUE"; empty values were failures): the
# median (printed with FORMAT, %.3f unless told), and with spreadOf the range.
medianOf() {  # FILE KEY [FORMAT]
  awk -v k="$2" '$1 == k && $2 != "" { print $2 }' "$1" | sort -g | awk -v f="${3:-%.3f}" '
    { v[NR] = $1 } END {
      if (!NR) { printf "-"; exit }
      printf f, NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    }'
}
spreadOf() {  # FILE KEY: "[min-max]"
  awk -v k="$2" '$1 == k && $2 != "" { print $2 }' "$1" | sort -g | awk '
    { v[NR] = $1 } END { if (NR) printf "[%.3f-%.3f]", v[1], v[NR] }'
}

echo "Xvfb 1280x720 on $DISPLAY, no GPU, every window 1280x720; $ROUNDS round(s), interleaved"
echo

# Headless opens: CPU seconds to the first frame, cold, install-cold, warm.
cpuOf() {  # FILE: user + system seconds that /usr/bin/time wrote
  awk '{ print $1 + $2 }' "$1"
}
echo "== opening each scene headless to its first frame (CPU s)"
printf '%-18s %6s %13s %6s\n' "" "cold" "install-cold" "warm"
for s in FirstScene MainMenu $GAMES; do
  rm -rf "$WORK/empty" "$WORK/fresh"
  WUMBLY_PICTURE_CACHE="$WORK/empty" /usr/bin/time -o "$WORK/cold" -f "%U %S" \
    "$COLD/wumbly" --data-dir "$WORK/data" --headless --scene "$s" --seconds 0 >/dev/null 2>&1
  WUMBLY_PICTURE_CACHE="$WORK/fresh" /usr/bin/time -o "$WORK/install" -f "%U %S" \
    $(wumbly --headless --scene "$s" --seconds 0) >/dev/null 2>&1
  WUMBLY_PICTURE_CACHE="$WORK/fresh" /usr/bin/time -o "$WORK/warm" -f "%U %S" \
    $(wumbly --headless --scene "$s" --seconds 0) >/dev/null 2>&1
  printf '%-18s %6s %13s %6s\n' "$s" "$(cpuOf "$WORK/cold")" "$(cpuOf "$WORK/install")" "$(cpuOf "$WORK/warm")"
done
echo

# Time to first content, every round; the cache is warm by now.
: >"$WORK/content"
r=1
while [ "$r" -le "$ROUNDS" ]; do
  echo "bare $(field first_content_ms "$(watch --settle-max 3 --quiet 0 -- "$BARE" --software)")" >>"$WORK/content"
  echo "tuxpaint $(field first_content_ms "$(watch --settle-max 15 --quiet 0 -- $TUXPAINT)")" >>"$WORK/content"
  for s in FirstScene $GAMES; do
    echo "$s $(field first_content_ms "$(watch --settle-max 3 --quiet 0 -- $(wumbly --scene "$s"))")" >>"$WORK/content"
  done
  r=$((r + 1))
done
content() { medianOf "$WORK/content" "$1" "%.0f"; }
BARE_MS=$(content bare)
TUX_MS=$(content tuxpaint)
echo "== first content in a window (ms, median of $ROUNDS), after the bare window's, and ratios to it and to Tux Paint's"
printf '%-18s %8s\n' "bare SDL2 window" "$BARE_MS"
printf '%-18s %8s\n' "Tux Paint" "$TUX_MS"
printf '%-18s %8s %8s %8s %8s\n' "" "ms" "later" "/floor" "/peer"
for s in FirstScene $GAMES; do
  ms=$(content "$s")
  printf '%-18s %8s %+8.0f %8s %8s\n' "$s" "$ms" "$(awk -v a="$ms" -v b="$BARE_MS" 'BEGIN { print a - b }')" \
    "$(ratio "$ms" "$BARE_MS")" "$(ratio "$ms" "$TUX_MS")"
done
echo

# Still screens, interleaved so that a busy neighbour on the machine weighs
# on all alike; each measured once it settled.
: >"$WORK/cpu"
r=1
while [ "$r" -le "$ROUNDS" ]; do
  echo "floor $(field cpu_s "$(watch --settle-max 5 --quiet 10 -- "$BARE" --software)")" >>"$WORK/cpu"
  echo "floor60 $(field cpu_s "$(watch --settle-max 5 --quiet 10 -- "$BARE" --software --fps 60)")" >>"$WORK/cpu"
  echo "tux_still $(field cpu_s "$(watch --settle-max 15 --quiet 10 -- $TUXPAINT)")" >>"$WORK/cpu"
  for s in MainMenu Game12_Dots Game6_Mole Game10_Cloud; do
    echo "$s $(field cpu_s "$(watch --settle-max 5 --quiet 10 -- $(wumbly --scene "$s"))")" >>"$WORK/cpu"
  done
  r=$((r + 1))
done
cpu() { medianOf "$WORK/cpu" "$1"; }
FLOOR=$(cpu floor)
FLOOR60=$(cpu floor60)
echo "== CPU seconds in 10 s still (median [range] of $ROUNDS); above the sleeping floor; ratio to the 60 Hz one"
printf '%-32s %8s %16s\n' "floor: bare window, sleeping" "$FLOOR" "$(spreadOf "$WORK/cpu" floor)"
printf '%-32s %8s %16s\n' "bare window presenting at 60 Hz" "$FLOOR60" "$(spreadOf "$WORK/cpu" floor60)"
printf '%-32s %8s %16s %8s %8s\n' "" "CPU s" "" "above" "/60 Hz"
for s in tux_still MainMenu Game12_Dots Game6_Mole Game10_Cloud; do
  c=$(cpu "$s")
  label=$s
  [ "$s" = tux_still ] && label="Tux Paint"
  printf '%-32s %8s %16s %8s %8s\n' "$label" "$c" "$(spreadOf "$WORK/cpu" "$s")" "$(above "$c" "$FLOOR")" \
    "$(ratio "$c" "$FLOOR60")"
done
echo

# Memory: the menu alone, then every game opened from it in turn, each
# played a moment and left with Escape (the paint slot through its video).
SLOTS_X="157 350 543 737 930 1123 157 350 543 737 930 1123"
menu_script() {  # the start screen's play button, then the menu, still
  echo "0.5 tap @Canvas/btnPlay"
}
menu_script >"$WORK/menu.txt"
{
  menu_script
  t=6
  k=1
  for x in $SLOTS_X; do
    y=287
    [ "$k" -gt 6 ] && y=527
    if [ "$k" -eq 4 ]; then
      echo "$t tap $x $y"                                       # the lock: the reward dialog
      echo "$((t + 1)) tap @AdEmpty/CustomCanvas/Panel/RewardDialog/Button_Yes"  # its video: 5 s, then unlocked
      t=$((t + 9))
    fi
    echo "$t tap $x $y"
    echo "$((t + 2)) tap 640 400"
    echo "$((t + 3)) key Escape"
    t=$((t + 5))
    k=$((k + 1))
  done
} >"$WORK/games.txt"
GAMES_SECONDS=$(($(tail -1 "$WORK/games.txt" | cut -d' ' -f1) + 3))
rm -rf "$WORK/data"
menu_line=$(watch --settle-max 1 --quiet "$GAMES_SECONDS" -- $(wumbly --script "$WORK/menu.txt"))
rm -rf "$WORK/data"
games_line=$(watch --settle-max 1 --quiet "$GAMES_SECONDS" -- $(wumbly --script "$WORK/games.txt" --trace "$WORK/games.trace"))
visited=$(grep -o '"name": "Game[^"]*"' "$WORK/games.trace" 2>/dev/null | sort -u | wc -l)
menu_mb=$(field peak_rss_mb "$menu_line")
games_mb=$(field peak_rss_mb "$games_line")
echo "== peak resident memory in one window run (MB)"
printf '%-32s %8s\n' "main menu alone" "$menu_mb"
printf '%-32s %8s %+8.1f  (%s game scenes opened)\n' "all twelve games in turn" "$games_mb" \
  "$(awk -v a="$games_mb" -v b="$menu_mb" 'BEGIN { print a - b }')" "$visited"
