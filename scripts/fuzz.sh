#!/usr/bin/env bash
# Builds the libFuzzer targets in fuzz/ with clang in their own build folder (build-fuzz) and runs
# each for FUZZ_SECONDS seconds (default 60) from its corpus in fuzz/corpus/<target>. What a run
# finds new stays in build-fuzz/corpus/; a crash, a sanitizer report, a leak or an input that takes
# more than 10 s stops it, writes the input as build-fuzz/artifacts/<target>-..., and fails.
#
#   scripts/fuzz.sh [TARGET...]      targets: input_script settings_store phrase_book track_loader
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-60}"
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(input_script settings_store phrase_book track_loader)
./scripts/deps.sh clang libclang-rt-14-dev
if [ ! -f build-fuzz/build.ninja ]; then
  cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
    -DCMAKE_CXX_COMPILER=clang++ -DPOCKET_FUZZ=ON -DPOCKET_TESTS=OFF > /dev/null
fi
cmake --build build-fuzz --target fuzzers
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export SDL_AUDIODRIVER=dummy
# The readers that take a path get their inputs as files in a folder of their own: in memory where
# the machine has it, so the settings store's syncs cost nothing.
[ -d /dev/shm ] && export TMPDIR=/dev/shm
mkdir -p build-fuzz/artifacts
for t in "${targets[@]}"; do
  mkdir -p "build-fuzz/corpus/$t"
  echo "fuzz: $t for ${seconds} s"
  log="build-fuzz/$t.log"
  if ! ./build-fuzz/fuzz/fuzz_"$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="build-fuzz/artifacts/$t-" "build-fuzz/corpus/$t" "fuzz/corpus/$t" > "$log" 2>&1; then
    tail -n 60 "$log" >&2
    echo "fuzz: $t found a failing input (build-fuzz/artifacts/, log $log)" >&2
    exit 1
  fi
  grep -E '^(Done|stat::number_of_executed_units|stat::new_units_added)' "$log" || true
done
echo "fuzz: every target ran clean"
