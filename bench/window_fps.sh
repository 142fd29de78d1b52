#!/usr/bin/env bash
# Every game's frame rate in a desktop window under Xvfb with Mesa's software OpenGL, played by
# its bot: 600 frames over the difference of a 12 s and a 2 s run (so start-up and the first
# scene's set-up cancel out), the best of REPEAT (default 3), on two pinned cores (CORES, default
# 0,1), at each window shape.
#   bench/window_fps.sh [SCENE ...]   (default Level1 PelGame DunLevel1; a Release build in build-bench/)
set -euo pipefail
cd "$(dirname "$0")/.."
ours=${OURS:-build-bench/pocket-arcade}
repeat=${REPEAT:-3}
cores=${CORES:-0,1}
shapes=(${SHAPES:-720x1280 1280x720})
[ -x "$ours" ] || { echo "no Release build at $ours (see README, Benchmarks)" >&2; exit 2; }
scenes=("$@")
[ ${#scenes[@]} -gt 0 ] || scenes=(Level1 PelGame DunLevel1)
out_dir=$(mktemp -d)
trap 'rm -rf "$out_dir"' EXIT
# Seconds of one window run of `seconds` of 1/60 s frames, drawn as fast as they draw.
run_seconds() {
    local scene=$1 shape=$2 seconds=$3 start end
    start=$(date +%s.%N)
    LIBGL_ALWAYS_SOFTWARE=1 taskset -c "$cores" xvfb-run -a -s "-screen 0 1400x1400x24" \
        "$ours" --scene "$scene" --autoplay --seed 1 --window "$shape" --seconds "$seconds" \
        --screenshot "$out_dir/shot.png" >/dev/null 2>&1
    end=$(date +%s.%N)
    awk -v a="$start" -v b="$end" 'BEGIN { print b - a }'
}
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)  cores: $cores"
for shape in "${shapes[@]}"; do
    for scene in "${scenes[@]}"; do
        best=""
        for ((r = 0; r < repeat; ++r)); do
            long=$(run_seconds "$scene" "$shape" 12)
            short=$(run_seconds "$scene" "$shape" 2)
            fps=$(awk -v l="$long" -v s="$short" 'BEGIN { d = l - s; print (d > 0 ? 600 / d : 0) }')
            best=$(awk -v a="$best" -v b="$fps" 'BEGIN { print (a == "" || b > a) ? b : a }')
        done
        printf '%-9s %-10s %6.1f fps\n' "$shape" "$scene" "$best"
    done
done
