#!/usr/bin/env bash
# Builds the app (incrementally) and starts it with the given arguments.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/deps.sh
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPOCKET_TESTS=OFF > /dev/null
fi
# Build output goes to standard error, so the app's standard output stays its own.
cmake --build build --target pocket-arcade >&2
exec ./build/pocket-arcade "$@"
