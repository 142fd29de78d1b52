#!/usr/bin/env bash
# Builds the libraries the web build links (SDL2, SDL2_ttf, SDL2_image, SDL2_mixer, FreeType,
# Bullet, SQLite, libogg, libvorbis) for WebAssembly from Debian's source packages, once, into a
# cache shared by every worktree and run: $POCKET_WEB_CACHE (default ~/.cache/pocket-arcade-web)
# /libs-<stamp>, where the stamp hashes this recipe and the compiler's version, so a changed
# recipe builds afresh beside the old one. Prints the finished prefix on standard output.
# emcc's ports download from the internet, which is why nothing here uses them.
set -euo pipefail

cache="${POCKET_WEB_CACHE:-$HOME/.cache/pocket-arcade-web}"
stamp=$( { cat "$0"; emcc --version | sed -n 1p; } | sha256sum | cut -c1-16)
prefix="$cache/libs-$stamp"
jobs="${POCKET_WEB_JOBS:-$(nproc)}"
[ "$jobs" -gt 8 ] && jobs=8

mkdir -p "$cache"
exec 8> "$cache/libs.lock"
flock 8
if [ -f "$prefix/.complete" ]; then echo "$prefix"; exit 0; fi

work="$cache/work-$stamp"
rm -rf "$work" "$prefix"
mkdir -p "$work/src" "$prefix"
log="$work/build.log"
echo "web libraries: building into $prefix (log: $log)" >&2
started=$(date +%s)

# apt-get source runs as root too, but then warns that it cannot drop to the _apt user.
(cd "$work/src" && apt-get source -qq libsdl2 libsdl2-ttf libsdl2-mixer libsdl2-image freetype \
  bullet sqlite3 libvorbis libogg >> "$log" 2>&1)
srcdir() { find "$work/src" -maxdepth 1 -type d -name "$1-[0-9]*" | sed -n 1p; }

common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix"
  -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF
  -DCMAKE_POSITION_INDEPENDENT_CODE=OFF -DCMAKE_C_FLAGS="-O2" -DCMAKE_CXX_FLAGS="-O2")
trap '[ -f "$prefix/.complete" ] || { echo "web libraries: the build failed; the end of $log:" >&2; tail -30 "$log" >&2; }' EXIT
build() {  # build NAME SOURCE_DIR [cmake options...]
  local name=$1 src=$2; shift 2
  echo "web libraries: $name" >&2
  emcmake cmake -S "$src" -B "$work/build/$name" "${common[@]}" "$@" >> "$log" 2>&1
  cmake --build "$work/build/$name" -j "$jobs" >> "$log" 2>&1
  cmake --install "$work/build/$name" >> "$log" 2>&1
}

build sdl2 "$(srcdir libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_THREADS=OFF \
  -DSDL_PTHREADS=OFF -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON
# libogg's type-size probes find nothing under emcc; the sizes are wasm32's.
build ogg "$(srcdir libogg)" -DINSTALL_DOCS=OFF -DBUILD_TESTING=OFF \
  -DINT16_SIZE=2 -DUINT16_SIZE=2 -DU_INT16_SIZE=2 -DINT32_SIZE=4 -DUINT32_SIZE=4 \
  -DU_INT32_SIZE=4 -DINT64_SIZE=8 -DSHORT_SIZE=2 -DINT_SIZE=4 -DLONG_SIZE=4 -DLONG_LONG_SIZE=8 \
  -DINCLUDE_INTTYPES_H=1 -DINCLUDE_STDINT_H=1 -DINCLUDE_SYS_TYPES_H=1
build vorbis "$(srcdir libvorbis)" -DBUILD_TESTING=OFF
build freetype "$(srcdir freetype)" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_ZLIB=ON \
  -DFT_DISABLE_PNG=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON
build sdl2_ttf "$(srcdir libsdl2-ttf)" -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_VENDORED=OFF \
  -DSDL2TTF_SAMPLES=OFF
build sdl2_image "$(srcdir libsdl2-image)" -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=OFF \
  -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF \
  -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_JPG=OFF
build sdl2_mixer "$(srcdir libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF
build bullet "$(srcdir bullet)" -DUSE_DOUBLE_PRECISION=OFF -DBUILD_BULLET2_DEMOS=OFF \
  -DBUILD_CPU_DEMOS=OFF -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_OPENGL3_DEMOS=OFF \
  -DBUILD_PYBULLET=OFF -DBUILD_BULLET3=OFF -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF \
  -DUSE_GRAPHICAL_BENCHMARK=OFF -DUSE_GLUT=OFF -DINSTALL_LIBS=ON -DINSTALL_CMAKE_FILES=OFF

# SQLite: its amalgamation is generated from the source tree by the host's tools (tclsh),
# then compiled alone; the app is single-threaded.
echo "web libraries: sqlite" >&2
sq="$(srcdir sqlite3)"
mkdir -p "$work/build/sqlite-host"
(cd "$work/build/sqlite-host" && "$sq/configure" --disable-tcl > /dev/null && make sqlite3.c) >> "$log" 2>&1
emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -c "$work/build/sqlite-host/sqlite3.c" \
  -o "$work/build/sqlite3.o" >> "$log" 2>&1
emar rcs "$prefix/lib/libsqlite3.a" "$work/build/sqlite3.o"
cp "$work/build/sqlite-host/sqlite3.h" "$prefix/include/"
# The header-only libraries come from their Debian -dev packages.
cp -r /usr/include/glm /usr/include/nlohmann "$prefix/include/"

echo "$(( $(date +%s) - started ))" > "$prefix/.build-seconds"
touch "$prefix/.complete"
rm -rf "$work"
echo "web libraries: done in $(cat "$prefix/.build-seconds") s" >&2
echo "$prefix"
