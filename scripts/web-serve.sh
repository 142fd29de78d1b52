#!/usr/bin/env bash
# Serves the browser build (build-web/site, made by scripts/web-build.sh) on 127.0.0.1 for
# playing locally: open the printed address. PORT defaults to 8080.
#   scripts/web-serve.sh [PORT]
set -euo pipefail
cd "$(dirname "$0")/.."
if [ ! -f build-web/site/index.html ]; then echo "no site yet: run scripts/web-build.sh first" >&2; exit 2; fi
exec node scripts/web/serve.mjs build-web/site "${1:-8080}"
