#!/bin/sh
# Builds the libraries the app links for WebAssembly, once, from Debian's own
# source packages: SDL2, FreeType (with libpng and zlib, for the colour emoji
# bitmaps), HarfBuzz (SDL_ttf's shaping: the kerning the desktop's text has),
# SDL2_ttf, SDL2_mixer (its own Ogg Vorbis decoder) and Box2D.
# Emscripten's "ports" would download them from outside, which this machine
# cannot do. The result goes to a cache outside the build tree, in a folder
# named after the library versions, the compiler and this script, so a second
# run (or a clean build tree) builds nothing; the folder is printed last.
#   tools/web/build_libs.sh CACHE_DIR
set -e
here="$(cd "$(dirname "$0")" && pwd)"
cache="$1"
[ -n "$cache" ] || { echo "usage: $0 CACHE_DIR" >&2; exit 2; }
jobs="${JOBS:-6}"
packages="libsdl2 libsdl2-ttf libsdl2-mixer freetype harfbuzz libpng1.6 zlib box2d"

# Our own deb-src list and package lists: the system's apt configuration stays as it is.
apt_dir="$cache/apt"
mkdir -p "$apt_dir/lists/partial"
echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main" \
  >"$apt_dir/sources.list"
apt_opts="-o Dir::Etc::sourcelist=$apt_dir/sources.list -o Dir::Etc::sourceparts=- -o Dir::State::Lists=$apt_dir/lists"
# shellcheck disable=SC2086
[ -n "$(ls "$apt_dir/lists" | grep -v partial)" ] || apt-get $apt_opts update >&2

versions=""
for p in $packages; do
  # shellcheck disable=SC2086
  v="$(apt-cache $apt_opts showsrc "$p" | sed -n 's/^Version: //p' | head -n 1)"
  [ -n "$v" ] || { echo "web: no source package $p" >&2; exit 1; }
  versions="$versions $p=$v"
done
emcc_version="$(emcc --version | head -n 1)"
key="$(printf '%s\n%s\n' "$versions" "$emcc_version" | cat - "$0" | sha256sum | cut -c1-16)"
prefix="$cache/$key"
if [ -f "$prefix/.done" ]; then
  echo "$prefix"
  exit 0
fi

src="$cache/src"
build="$cache/build-$key"
rm -rf "$build" "$prefix"
mkdir -p "$src" "$build" "$prefix"
(cd "$src" &&
  # shellcheck disable=SC2086
  apt-get $apt_opts source --download-only $packages >"$cache/source.log" 2>&1) ||
  { cat "$cache/source.log" >&2; exit 1; }

# Unpacks the upstream tarball of package $1 into $build/$1 (Debian's patches
# only touch packaging and the Linux build).
unpack() {
  tarball="$(ls "$src/$1"_*.orig.tar.* | grep -v -e '-ft2' -e '\.asc$' | head -n 1)"
  [ -f "$tarball" ] || { echo "web: no source of $1 in $src" >&2; exit 1; }
  mkdir -p "$build/$1"
  tar -xf "$tarball" -C "$build/$1" --strip-components=1
}

# emcmake's toolchain looks for packages only under its sysroot: ours is added.
cmake_build() {
  name="$1"
  shift
  emcmake cmake -G Ninja -S "$build/$name" -B "$build/$name/out" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$build/$name.log" 2>&1 ||
    { tail -n 30 "$build/$name.log" >&2; exit 1; }
  cmake --build "$build/$name/out" -j "$jobs" >>"$build/$name.log" 2>&1 &&
    cmake --install "$build/$name/out" >>"$build/$name.log" 2>&1 ||
    { tail -n 30 "$build/$name.log" >&2; exit 1; }
  echo "web: built $name" >&2
}

for p in $packages; do unpack "$p"; done
# Debian's zlib source lacks the files its CMake list names for Windows: its
# fifteen C files are compiled straight into the archive instead.
(cd "$build/zlib" && mkdir -p "$prefix/lib" "$prefix/include" &&
  for f in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate inftrees \
    trees uncompr zutil; do emcc -O2 -DHAVE_UNISTD_H -DHAVE_STDARG_H -c "$f.c" -o "$f.o" || exit 1; done &&
  emar rcs "$prefix/lib/libz.a" ./*.o && cp zlib.h zconf.h "$prefix/include/") ||
  { echo "web: zlib failed" >&2; exit 1; }
echo "web: built zlib" >&2
cmake_build libpng1.6 -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF
cmake_build freetype -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON \
  -DFT_REQUIRE_PNG=ON -DFT_REQUIRE_ZLIB=ON
cmake_build harfbuzz -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF -DHB_HAVE_GLIB=OFF \
  -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF
cmake_build libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
cmake_build libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF
cmake_build libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VORBIS=STB \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_WAVPACK=OFF
cmake_build box2d -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
rm -rf "$build"
touch "$prefix/.done"
echo "$prefix"
