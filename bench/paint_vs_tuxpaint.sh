#!/bin/sh
# CPU seconds and peak memory of painting: the same 10 s xdotool drag loop
# (press, a zigzag at 60 moves a second, lift, again) on one Xvfb, first on
# Wumbly's paint scene, then on Tux Paint (Debian package tuxpaint), in one run.
#   bench/paint_vs_tuxpaint.sh [BUILD_DIR]
# Needs xvfb, xdotool and tuxpaint (for measuring only; the build does not).
set -e
BUILD=${1:-build}
# The first display number no other X server holds, so two runs side by side do not share one.
n=77
while [ -e /tmp/.X$n-lock ]; do n=$((n + 1)); done
DISPLAY_NUM=:$n
Xvfb $DISPLAY_NUM -screen 0 1280x800x24 >/dev/null 2>&1 &
XVFB=$!
trap 'kill $XVFB 2>/dev/null' EXIT
export DISPLAY=$DISPLAY_NUM
sleep 1
cpu() { awk '{printf "%.2f", ($14 + $15) / 100}' /proc/$1/stat; }
drag_loop() {
  end=$(( $(date +%s) + 10 ))
  while [ "$(date +%s)" -lt $end ]; do
    xdotool mousemove 300 300 mousedown 1
    for i in 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19; do
      xdotool mousemove $((300 + i * 30)) $((300 + (i % 2) * 150)); sleep 0.016
    done
    xdotool mouseup 1
  done
}
measure() {
  name=$1; shift
  "$@" >/dev/null 2>&1 &
  pid=$!
  sleep 4
  before=$(cpu $pid)
  drag_loop
  after=$(cpu $pid)
  peak=$(awk '/VmHWM/ {print $2}' /proc/$pid/status)
  # Tux Paint asks before quitting on a polite signal; neither has anything to save here.
  kill -9 $pid; wait $pid 2>/dev/null || true
  echo "$name: $(echo "$after - $before" | bc) CPU-s over the 10 s drags, peak RSS $((peak / 1024)) MB"
}
data=$(mktemp -d)
measure wumbly "$BUILD/wumbly" --size 1280x800 --scene Game4_Paint --data-dir "$data"
measure tuxpaint tuxpaint --windowed --1280x800 --nosound --nolockfile --noprint --savedir "$data/tux"
rm -rf "$data"
