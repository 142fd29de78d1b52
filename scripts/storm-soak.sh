#!/usr/bin/env bash
# A long message storm for soak runs: every registered scene, many more rounds and frames than
# the storm inside ./test.sh, under the same sanitizers. Seeds differ per run unless given.
#
#   scripts/storm-soak.sh [--seed N] [--rounds N] [--frames N] [--verbose] [SCENE...]
set -euo pipefail
cd "$(dirname "$0")/.."
seed=$(( $(date +%s) % 100000 + 1 ))
rounds=40
frames=1200
filter="*"
scenes=()
while [ $# -gt 0 ]; do
  case "$1" in
    --seed) seed="$2"; shift 2 ;;
    --rounds) rounds="$2"; shift 2 ;;
    --frames) frames="$2"; shift 2 ;;
    --verbose) export POCKET_STORM_ECHO=1; shift ;;
    -h|--help) sed -n 2,5p "$0"; exit 0 ;;
    -*) echo "storm-soak: unknown option $1" >&2; exit 2 ;;
    *) scenes+=("$1"); shift ;;
  esac
done
if [ ${#scenes[@]} -gt 0 ]; then
  filter=""
  for s in "${scenes[@]}"; do filter+="*/MessageStorm.*/$s:"; done
fi
./scripts/deps.sh
if [ ! -f build-test/build.ninja ]; then
  cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPOCKET_SANITIZE=ON > /dev/null
fi
cmake --build build-test --target storm_tests
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export SDL_AUDIODRIVER=dummy
export POCKET_STORM_SEED="$seed" POCKET_STORM_ROUNDS="$rounds" POCKET_STORM_FRAMES="$frames"
echo "storm-soak: seed $seed, $rounds rounds of $frames frames per scene"
exec ./build-test/tests/storm_tests --gtest_filter="$filter"
