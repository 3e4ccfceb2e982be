#!/usr/bin/env bash
# Measures the web planner (bench/web/measure.mjs): what a first visit transfers, and in
# Debian's Chromium its start window against the same window as static HTML, also with
# the CPU slowed, the first working click, a click and the Find studieretning walk. Uses
# the site of scripts/web.sh and the browser tests' npm packages. Sites served elsewhere
# are measured beside it, side by side in the same run:
#   scripts/bench-web.sh [RUNS] [OTHER_SITE_URL...]
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/web.sh
(cd tests/browser && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
python3 -m http.server 8732 --bind 127.0.0.1 --directory build-web/site >/dev/null 2>&1 &
server=$!
trap 'kill $server' EXIT
sleep 1
node bench/web/measure.mjs "${1:-7}" http://127.0.0.1:8732 "${@:2}"
