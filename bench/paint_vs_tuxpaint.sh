#!/bin/sh
# CPU seconds and peak memory of painting, Wumbly's paint scene beside Tux
# Paint at the same window sizes, with the same hand (a full-page zig-zag,
# pressed, 60 moves a second), and painting's cost by stroke and window size:
# the painting part of bench/desktop/played_vs_peers.sh, run alone.
#
#   bench/paint_vs_tuxpaint.sh [BUILD_DIR] [played_vs_peers.sh options]
set -e
BUILD=build
case "$1" in
  -* | "") ;;
  *) BUILD=$1; shift ;;
esac
exec "$(dirname "$0")/desktop/played_vs_peers.sh" --build "$BUILD" --games paint "$@"
