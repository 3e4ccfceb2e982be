#!/usr/bin/env bash
# Measures the web planner: what a visit transfers (each file gzipped as a web
# server sends it), and in Debian's Chromium its start window against the same
# window as static HTML, a click, and the Find studieretning walk. Uses the site
# of scripts/web.sh and the browser tests' npm packages.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/web.sh
# The planner's files (the counsellor's page and its checker are not the pupils' to load).
planner="index.html start.mjs planner.js bidi.mjs planner.css print.css icon.svg fagmosaik-web.mjs fagmosaik-web.wasm
         skoleprofil.toml wishes-worker.js"
total=0
for file in $planner; do total=$((total + $(gzip -6 -c "build-web/site/$file" | wc -c))); done
echo "the planner's transfer: $((total / 1024)) KB gzip"
(cd tests/browser && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
python3 -m http.server 8732 --bind 127.0.0.1 --directory build-web/site >/dev/null 2>&1 &
server=$!
trap 'kill $server' EXIT
sleep 1
node bench/web/measure.mjs http://127.0.0.1:8732 "${1:-7}"
