#!/bin/sh
# Plays every game in a real window (Xvfb) with X mouse and key events;
# see tools/window_play/. Arguments: [--out DIR] [--display :N] [SLOT|SCENE...]
set -e
here=$(dirname "$0")
# -P: the package is found in tools/ only, never in whatever folder this is run from.
PYTHONPATH="$here${PYTHONPATH:+:$PYTHONPATH}"
export PYTHONPATH
exec python3 -P -m window_play "$@"
