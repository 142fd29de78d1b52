#!/usr/bin/env bash
# The site's first visit in headless Chromium: bytes transferred (as the server compresses them)
# and the time from navigation to the hub's first frame, best of REPEAT (default 3) fresh
# profiles. With --fps (bench/web_fps.sh): each game's frame rate at 720x1280 while its bot
# plays, SwiftShader drawing on the CPU. Builds the site first and prints the machine's load:
# the figures are noisy on a shared machine.
#   bench/web_start.sh [REPEAT]      bench/web_start.sh --fps
set -euo pipefail
cd "$(dirname "$0")/.."
mode=start
if [ "${1:-}" = --fps ]; then mode=fps; shift; fi
scripts/web-build.sh > /dev/null
[ -f node_modules/.package-lock.json ] || npm ci --no-audit --no-fund --loglevel=error
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
log=build-web/bench-server.log
node scripts/web/serve.mjs build-web/site 0 > "$log" &
server=$!
trap 'kill $server' EXIT
until grep -q "http://" "$log"; do sleep 0.2; done
node bench/web_page_bench.mjs "$mode" "$(grep -o 'http://[^ ]*' "$log")" "${1:-3}"
