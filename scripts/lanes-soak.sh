#!/usr/bin/env bash
# The lane game's long runs on a Release build (build-release/):
#   bot     the bot plays "DunLevel1" for 300 s on seeds 1, 2 and 3, each run twice: no error
#           line, rows scored, coins stored, at least two wins, the same output both times
#   memory  "DunEndless" with an invulnerable character for 60 s and 3600 s (seed 1): live and
#           peak objects and peak memory of the long run within 10% of the short run's
#
#   scripts/lanes-soak.sh [bot|memory]...   (both when none is given)
set -euo pipefail
cd "$(dirname "$0")/.."
checks=("$@")
[ ${#checks[@]} -gt 0 ] || checks=(bot memory)
./scripts/deps.sh
if [ ! -f build-release/build.ninja ]; then
  cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DPOCKET_TESTS=OFF > /dev/null
fi
cmake --build build-release --target pocket-arcade >&2
app=./build-release/pocket-arcade
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
failed=0
fail() { echo "lanes-soak: $*"; failed=1; }
field() { sed -n "s/.*\"$1\":\([0-9]*\).*/\1/p" "$2"; }

bot() {
  for seed in 1 2 3; do
    for run in a b; do
      "$app" --headless --autoplay --scene DunLevel1 --seconds 300 --seed "$seed" --dump-settings \
        --query LaneStats/LaneSessionStats.wins --query LaneStats/LaneSessionStats.gamesOver \
        > "$out/bot-$seed-$run" 2>&1 || fail "seed $seed: exit status $?"
    done
    local f="$out/bot-$seed-a"
    cmp -s "$f" "$out/bot-$seed-b" || fail "seed $seed: two runs differ"
    ! grep -qi "error" "$f" || fail "seed $seed: $(grep -i -m1 error "$f")"
    local best coins wins
    best=$(sed -n 's/^DunLevel1Dunmarra_HighScore\tint\t//p' "$f")
    coins=$(sed -n 's/^Dunmarra_Coins\tint\t//p' "$f")
    wins=$(sed -n 's/^LaneStats\/LaneSessionStats.wins = //p' "$f")
    [ "${best:-0}" -gt 0 ] || fail "seed $seed: no rows scored"
    [ "${coins:-0}" -gt 0 ] || fail "seed $seed: no coins stored"
    [ "${wins:-0}" -ge 2 ] || fail "seed $seed: $wins wins"
    echo "bot seed $seed: best $best, coins $coins, wins $wins, games lost $(sed -n 's/^LaneStats\/LaneSessionStats.gamesOver = //p' "$f")"
  done
}

memory() {
  for seconds in 60 3600; do
    "$app" --headless --autoplay --scene DunEndless --param invulnerable=1 --seconds "$seconds" --seed 1 --report \
      --query GameController/DunGameController.score > "$out/mem-$seconds" 2>&1 || fail "memory $seconds s: exit status $?"
    echo "memory $seconds s: $(grep '^{' "$out/mem-$seconds")"
  done
  for key in live_objects peak_objects peak_memory_kb; do
    local short long
    short=$(field "$key" "$out/mem-60")
    long=$(field "$key" "$out/mem-3600")
    [ $((long * 10)) -le $((short * 11)) ] && [ $((long * 10)) -ge $((short * 9)) ] ||
      fail "$key: $long after 3600 s against $short after 60 s"
  done
}

for check in "${checks[@]}"; do
  case "$check" in
    bot) bot ;;
    memory) memory ;;
    *) echo "lanes-soak: unknown check $check (bot, memory)" >&2; exit 2 ;;
  esac
done
exit "$failed"
