#!/bin/sh
# What Wumbly costs a user in a real window, beside the floor (a bare SDL2
# window that draws once and sleeps while still, as a still app should) and a
# peer (Tux Paint, an SDL painting app for children), all on one Xvfb display
# (1280x800, no GPU: SDL's software renderer) in one run:
#
#   - time to first content (a pixel that is not black, not the map event)
#     of the bare window, the start screen, and each game opened by name;
#   - CPU seconds of the loops a hand makes, interleaved over --rounds
#     rounds: 100 clicks on the piano's keys (and on Tux Paint's canvas),
#     10 s of the connect-the-dots, whack-a-mole and cloud scenes left
#     still, 10 s of the still main menu (and of Tux Paint, and the floor);
#   - CPU seconds of opening each game headless to its first frame, with
#     the picture cache cold and warm;
#   - the peak resident memory of one window run that opens all twelve
#     games one after another from the main menu, beside the menu alone.
#
# Wumbly's own figures are printed beside the floor's and the peer's, and as
# ratios to them.
#
#   bench/desktop_idle.sh [--build DIR] [--rounds N]
#
# Needs Xvfb (Debian: xvfb), xdotool and a build with the benchmarks (the
# default). Tux Paint (Debian: tuxpaint) is installed for the measurement if
# it is missing; nothing of Wumbly's build needs it. Takes about 10 minutes.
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
need xdotool xdotool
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
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$WORK/display" 2>"$WORK/xvfb.log" &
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
wumbly() { echo "$WUMBLY" --data-dir "$WORK/data" "$@"; }
TUXPAINT="tuxpaint --windowed --800x600 --nosound --noprint --nolockfile --savedir $WORK/tux"

# A value of window_watch's line: field NAME LINE
field() { echo "$2" | tr ' ' '\n' | sed -n "s/^$1=//p" | sed 's/(busy)//'; }
watch() {  # [WATCH OPTIONS] -- PROGRAM ARGS: one line, or empty on failure
  "$WATCH" "$@" 2>>"$WORK/watch.log" || true
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else printf "-" }'; }
# The floor sleeps: its CPU is a tick or nothing, so ratios to it are taken
# to at least one clock tick (0.01 s).
tickRatio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b < 0.01) b = 0.01; printf "%.1f", a / b }'; }
# The mean of KEY's values in FILE (lines "KEY VALUE"; empty values were failures).
meanOf() { awk -v k="$2" '$1 == k && $2 != "" { s += $2; n++ } END { if (n) printf "%.3f", s / n; else printf "-" }' "$1"; }

# 100 clicks, one every 0.1 s: on the piano's eight keys (the window is
# 1280x720, keys at y 486), on Tux Paint's canvas.
PIANO_CLICKS='i=0; while [ $i -lt 100 ]; do xdotool mousemove --window "$WATCH_WINDOW" $((133 + 144 * (i % 8))) 486 click 1; sleep 0.1; i=$((i + 1)); done'
TUX_CLICKS='i=0; while [ $i -lt 100 ]; do xdotool mousemove --window "$WATCH_WINDOW" $((150 + 60 * (i % 9))) $((100 + 40 * (i % 8))) click 1; sleep 0.1; i=$((i + 1)); done'

echo "Xvfb 1280x800 on $DISPLAY, no GPU; $ROUNDS round(s), interleaved"
echo

# Headless opens, cold then warm: CPU seconds to the first frame.
echo "== opening each scene headless to its first frame (CPU s: cold cache, warm)"
for s in FirstScene MainMenu $GAMES; do
  /usr/bin/time -o "$WORK/cold" -f "%U %S" $(wumbly --headless --scene "$s" --seconds 0) >/dev/null 2>&1
  /usr/bin/time -o "$WORK/warm" -f "%U %S" $(wumbly --headless --scene "$s" --seconds 0) >/dev/null 2>&1
  cold=$(awk '{ print $1 + $2 }' "$WORK/cold")
  warm=$(awk '{ print $1 + $2 }' "$WORK/warm")
  printf '%-18s %6s %6s\n' "$s" "$cold" "$warm"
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
content() { meanOf "$WORK/content" "$1"; }
BARE_MS=$(content bare)
TUX_MS=$(content tuxpaint)
echo "== first content in a window (ms, mean of $ROUNDS), after the bare window's, and ratios to it and to Tux Paint's"
printf '%-18s %8s\n' "bare SDL2 window" "$BARE_MS"
printf '%-18s %8s\n' "Tux Paint" "$TUX_MS"
printf '%-18s %8s %8s %8s %8s\n' "" "ms" "later" "/floor" "/peer"
for s in FirstScene $GAMES; do
  ms=$(content "$s")
  printf '%-18s %8s %+8.0f %8s %8s\n' "$s" "$ms" "$(awk -v a="$ms" -v b="$BARE_MS" 'BEGIN { print a - b }')" \
    "$(ratio "$ms" "$BARE_MS")" "$(ratio "$ms" "$TUX_MS")"
done
echo

# The loops, interleaved so that a busy neighbour on the machine weighs on all alike.
: >"$WORK/cpu"
r=1
while [ "$r" -le "$ROUNDS" ]; do
  echo "floor $(field cpu_s "$(watch --quiet 10 -- "$BARE" --software)")" >>"$WORK/cpu"
  echo "tux_still $(field cpu_s "$(watch --quiet 10 -- $TUXPAINT)")" >>"$WORK/cpu"
  echo "tux_clicks $(field cpu_s "$(watch --during "$TUX_CLICKS" -- $TUXPAINT)")" >>"$WORK/cpu"
  echo "menu $(field cpu_s "$(watch --quiet 10 -- $(wumbly --scene MainMenu))")" >>"$WORK/cpu"
  echo "piano_clicks $(field cpu_s "$(watch --during "$PIANO_CLICKS" -- $(wumbly --scene Game1_Piano))")" >>"$WORK/cpu"
  for s in Game12_Dots Game6_Mole Game10_Cloud; do
    echo "$s $(field cpu_s "$(watch --settle-max 5 --quiet 10 -- $(wumbly --scene "$s"))")" >>"$WORK/cpu"
  done
  r=$((r + 1))
done
cpu() { meanOf "$WORK/cpu" "$1"; }
FLOOR=$(cpu floor)
TUX_STILL=$(cpu tux_still)
TUX_CLICKS_CPU=$(cpu tux_clicks)
echo "== CPU seconds (mean of $ROUNDS), and ratios to the floor and to Tux Paint doing the same"
printf '%-32s %8s\n' "floor: bare window, 10 s still" "$FLOOR"
printf '%-32s %8s\n' "Tux Paint, 10 s still" "$TUX_STILL"
printf '%-32s %8s\n' "Tux Paint, 100 canvas clicks" "$TUX_CLICKS_CPU"
printf '%-32s %8s %8s %8s\n' "" "CPU s" "/floor" "/peer"
m=$(cpu menu)
printf '%-32s %8s %8s %8s\n' "main menu, 10 s still" "$m" "$(tickRatio "$m" "$FLOOR")" "$(ratio "$m" "$TUX_STILL")"
p=$(cpu piano_clicks)
printf '%-32s %8s %8s %8s\n' "piano, 100 key clicks" "$p" "-" "$(ratio "$p" "$TUX_CLICKS_CPU")"
for s in Game12_Dots Game6_Mole Game10_Cloud; do
  c=$(cpu "$s")
  printf '%-32s %8s %8s %8s\n' "$s, 10 s still" "$c" "$(tickRatio "$c" "$FLOOR")" "$(ratio "$c" "$TUX_STILL")"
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
