#!/usr/bin/env bash
# Builds the app for the browser and writes the site to build-web/site/ (serve it with
# scripts/web-serve.sh). Installs what it needs from Debian, builds the libraries once into a
# cache shared by every checkout ($POCKET_WEB_CACHE, default ~/.cache/pocket-arcade-web), and
# builds the app incrementally in build-web/app/ with warnings as errors.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/web/deps.sh
# emcc's JavaScript steps need Debian's acorn, found only through NODE_PATH.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
libs=$(scripts/web/libs.sh)

# The cut font is replaced only when it changes, so an unchanged one does not relink the app.
mkdir -p build-web/font
scripts/web/font-subset.sh build-web/font/ui.new.ttf
if cmp -s build-web/font/ui.new.ttf build-web/font/ui.ttf; then rm build-web/font/ui.new.ttf
else mv build-web/font/ui.new.ttf build-web/font/ui.ttf; fi

if [ ! -f build-web/app/build.ninja ] || ! grep -q "POCKET_WEB_LIBS:PATH=$libs\$" build-web/app/CMakeCache.txt; then
  emcmake cmake -S . -B build-web/app -G Ninja -DCMAKE_BUILD_TYPE=Release -DPOCKET_TESTS=OFF \
    -DPOCKET_WEB_LIBS:PATH="$libs" -DPOCKET_WEB_FONT:FILEPATH="$PWD/build-web/font/ui.ttf" > /dev/null
fi
cmake --build build-web/app --target pocket-arcade -j "${POCKET_WEB_JOBS:-8}"
scripts/web/site.sh build-web/app build-web/site
echo "web build: the site is in build-web/site (scripts/web-serve.sh serves it)"
