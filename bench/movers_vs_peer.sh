#!/usr/bin/env bash
# The movers workload side by side with the peer engine, in one run: for each N, our frame loop
# (the report's wall_s), the peer's loop seconds and the floor program's (bench/floor/: the same
# work as plain arrays), each the best of REPEAT runs (default 3; the machine may be shared), with
# the contacts of all three and the ratios.
# The peer (Debian's godot3-server) is installed for measuring only and never linked; its project
# is ../shared/peer/godot-movers beside this checkout, or PEER_DIR.
#   bench/movers_vs_peer.sh [N ...]          (default 2000 5000; a Release build in build-bench/)
set -euo pipefail
cd "$(dirname "$0")/.."
peer_dir=${PEER_DIR:-../shared/peer/godot-movers}
ours=${OURS:-build-bench/pocket-arcade}
floor=${FLOOR:-build-bench/bench/movers-floor}
[ -x "$ours" ] || { echo "no Release build at $ours (see README, Benchmarks)" >&2; exit 2; }
[ -x "$floor" ] || { echo "no floor program at $floor (cmake --build build-bench --target movers-floor)" >&2; exit 2; }
[ -x "$peer_dir/run.sh" ] || { echo "no peer project at $peer_dir" >&2; exit 2; }
ns=("$@")
[ ${#ns[@]} -gt 0 ] || ns=(2000 5000)
repeat=${REPEAT:-3}
best() { awk -v a="$1" -v b="$2" 'BEGIN { print (a == "" || b + 0 < a + 0) ? b : a }'; }
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
for n in "${ns[@]}"; do
    our_loop="" peer_loop="" floor_loop=""
    for ((r = 0; r < repeat; ++r)); do
        out=$("$ours" --headless --scene BenchMovers --param "n=$n" --frames 600 --dt 0.0166667 \
            --physics-dt 0.0166667 --seed 1 --report --query BenchStats/BenchStats.contacts 2>/dev/null)
        our_contacts=$(sed -n 's/^BenchStats\/BenchStats.contacts = //p' <<<"$out")
        our_loop=$(best "$our_loop" "$(sed -n 's/.*"wall_s":\([0-9.e-]*\).*/\1/p' <<<"$out")")
        peer=$(NS="$n" F=600 "$peer_dir/run.sh" 2>/dev/null | grep '^godot' || true)
        peer_loop=$(best "$peer_loop" "$(sed -n 's/.*loop_s=\([0-9.]*\).*/\1/p' <<<"$peer")")
        peer_contacts=$(sed -n 's/.*contacts=\([0-9]*\).*/\1/p' <<<"$peer" | head -1)
        bare=$("$floor" "$n" 600)
        floor_loop=$(best "$floor_loop" "$(sed -n 's/.*loop_s=\([0-9.]*\).*/\1/p' <<<"$bare")")
        floor_contacts=$(sed -n 's/.*contacts=\([0-9]*\).*/\1/p' <<<"$bare")
    done
    awk -v n="$n" -v ol="$our_loop" -v oc="$our_contacts" -v pl="$peer_loop" -v pc="$peer_contacts" \
        -v fl="$floor_loop" -v fc="$floor_contacts" 'BEGIN {
        printf "N=%s  ours %.3f s, %d contacts  peer %.3f s, %d contacts  peer/ours %.1fx  contacts %+.1f%%\n",
               n, ol, oc, pl, pc, pl / ol, 100 * (oc - pc) / pc
        printf "N=%s  floor %.4f s, %d contacts  ours/floor %.2fx\n", n, fl, fc, ol / fl }'
done
