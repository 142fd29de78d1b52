#!/usr/bin/env bash
# Builds the site (scripts/web-build.sh) and checks it in headless Chromium: Debian's chromium
# on WebGL 2 through SwiftShader, driven by playwright-core as package-lock.json pins it (no
# browser of its own is downloaded). The tests are tests/web/, under node's test runner;
# screenshots land in build-web/test-shots/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/web-build.sh
if [ ! -f node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  npm ci --no-audit --no-fund --loglevel=error
fi
node --test tests/web/site.test.mjs
