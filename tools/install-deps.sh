#!/bin/sh
# Installs what a fresh Debian 12 machine lacks to build, run and test Wumbly.
# Safe to run again: apt-get skips what is already there.
# (xvfb, xdotool and x11-apps' xwd are for tools/window_play.sh: a real window, X input, its grabs.)
# (libxtst-dev builds bench/desktop/hand, the X pointer the desktop benchmarks play every program with.)
# (libopencv-dev, if installed by hand, adds the paint benchmark's comparison row; nothing we ship links it.)
set -e
PACKAGES="cmake g++ make ninja-build pkg-config git
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libbox2d-dev zlib1g-dev libfontconfig-dev
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev libebur128-dev
  espeak-ng sox fonts-wqy-microhei fonts-noto-color-emoji
  desktop-file-utils appstream help2man default-jdk-headless
  libfluidsynth-dev timgm6mb-soundfont
  clang clang-format libclang-rt-14-dev strace
  xvfb xdotool x11-apps libxtst-dev"
missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends $missing
