#!/usr/bin/env bash
# Every game scene played by its bot for a 180 s game, headless, in one run: the frame loop's
# seconds (the report's wall_s, the best of REPEAT runs), how many times faster than real time,
# and the cost beside the first shooter stage's.
#   bench/bot_games.sh [SCENE ...]   (default: the game scenes; a Release build in build-bench/)
set -euo pipefail
cd "$(dirname "$0")/.."
ours=${OURS:-build-bench/pocket-arcade}
repeat=${REPEAT:-3}
seconds=${SECONDS_OF_PLAY:-180}
[ -x "$ours" ] || { echo "no Release build at $ours (see README, Benchmarks)" >&2; exit 2; }
scenes=("$@")
[ ${#scenes[@]} -gt 0 ] || scenes=(Level1 Level2 Level3 PelGame DunLevel1 DunEndless)
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
first=""
for scene in "${scenes[@]}"; do
    best=""
    for ((r = 0; r < repeat; ++r)); do
        out=$("$ours" --headless --scene "$scene" --autoplay --seconds "$seconds" --seed 1 --report 2>/dev/null | tail -1)
        wall=$(sed -n 's/.*"wall_s":\([0-9.e-]*\).*/\1/p' <<<"$out")
        game=$(sed -n 's/.*"game_s":\([0-9.e-]*\).*/\1/p' <<<"$out")
        best=$(awk -v a="$best" -v b="$wall" 'BEGIN { print (a == "" || b < a) ? b : a }')
    done
    [ -n "$first" ] || first=$best
    awk -v s="$scene" -v w="$best" -v g="$game" -v f="$first" 'BEGIN {
        printf "%-11s %.3f s of frame loop for %.0f s of play  %6.0fx real time  %.2fx the first scene\n",
               s, w, g, g / w, w / f }'
done
