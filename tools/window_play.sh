#!/bin/sh
# Plays every game in a real window (Xvfb) with X mouse and key events;
# see tools/window_play.py. Arguments: [--out DIR] [--display :N] [SLOT|SCENE...]
set -e
here=$(dirname "$0")
exec python3 "$here/window_play.py" "$@"
