#!/bin/sh
# What a still main menu costs in a real window, next to a bare SDL2 window
# (the floor) and, when given, any other program, all on one Xvfb display:
# the time to the first window, the CPU seconds in the first 10 s, the CPU
# seconds over a quiet stretch once each has settled, and the peak RSS; then
# where Wumbly's own memory goes on that menu (bench/desktop/memory_breakdown).
#
#   bench/desktop_idle.sh [--build DIR] [--size WxH] [--runs N] [--quiet S] [-- OTHER PROGRAM ARGS...]
#
# Wumbly starts on its start screen, its play button is tapped at 0.5 s and
# it waits on the main menu; the quiet stretch starts 5 s after each start.
# Needs Xvfb (Debian: xvfb) and a build with the benchmarks (the default).
set -e
cd "$(dirname "$0")/.."
BUILD=build
SIZE=1280x800
RUNS=1
QUIET=10
while [ $# -gt 0 ]; do
  case "$1" in
    --build) BUILD="$2"; shift 2 ;;
    --size) SIZE="$2"; shift 2 ;;
    --runs) RUNS="$2"; shift 2 ;;
    --quiet) QUIET="$2"; shift 2 ;;
    --) shift; break ;;
    *) echo "usage: $0 [--build DIR] [--size WxH] [--runs N] [--quiet S] [-- OTHER PROGRAM ARGS...]" >&2; exit 2 ;;
  esac
done
command -v Xvfb >/dev/null || { echo "desktop_idle: Xvfb is missing (apt-get install xvfb)" >&2; exit 1; }
for t in wumbly bare_window window_watch memory_breakdown; do
  [ -x "$BUILD/$t" ] || cmake --build "$BUILD" --target "$t" >/dev/null
done

WORK=$(mktemp -d)
XVFB_PID=""
cleanup() {
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT INT TERM

# A display of our own: Xvfb picks a free number and writes it to a pipe.
mkfifo "$WORK/display"
Xvfb -displayfd 3 -screen 0 "${SIZE}x24" -nolisten tcp 3>"$WORK/display" 2>"$WORK/xvfb.log" &
XVFB_PID=$!
read -r DISPLAY_NUMBER <"$WORK/display"
export DISPLAY=":$DISPLAY_NUMBER"

echo "0.5 tap @Canvas/btnPlay" >"$WORK/play.txt"

measure() {  # NAME PROGRAM ARGS...
  name="$1"
  shift
  i=1
  while [ "$i" -le "$RUNS" ]; do
    line=$("$BUILD/window_watch" --settle 5 --quiet "$QUIET" -- "$@" 2>"$WORK/err.log") ||
      { echo "$name: $(cat "$WORK/err.log")" >&2; return 0; }
    printf '%-34s %s\n' "$name" "$line"
    i=$((i + 1))
  done
}

echo "Xvfb $SIZE on $DISPLAY; $RUNS run(s) each; quiet stretch ${QUIET} s from 5 s after start"
measure "wumbly (start screen, main menu)" "$BUILD/wumbly" --data-dir "$WORK/data" --script "$WORK/play.txt"
measure "bare SDL2 window (OpenGL)" "$BUILD/bare_window"
measure "bare SDL2 window, software via GL" "$BUILD/bare_window" --software
# SDL's software renderer writing straight into the window, as Wumbly draws
# on a machine without a GPU.
measure "bare SDL2 window, software" env SDL_FRAMEBUFFER_ACCELERATION=0 "$BUILD/bare_window" --software
if [ $# -gt 0 ]; then
  measure "$1" "$@"
fi
echo
"$BUILD/memory_breakdown" --size 1280x720
