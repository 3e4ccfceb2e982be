#!/usr/bin/env bash
# Builds the web planner with emscripten into build-web/ and puts the static site
# in build-web/site/: the page, its scripts and styles, the module and the
# built-in school's profile as skoleprofil.toml. With --serve it then serves the
# site on http://127.0.0.1:8080 (a school puts the folder on its own web space).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DFAGMOSAIK_QT=OFF -DFAGMOSAIK_TESTS=OFF >/dev/null
cmake --build build-web --target fagmosaik-web fagmosaik-check
site=build-web/site
./scripts/assemble-site.sh build-web "$site" profiles/nordskov.toml
echo "Siden ligger i $site"
if [ "${1:-}" = "--serve" ]; then
  exec python3 -m http.server 8080 --bind 127.0.0.1 --directory "$site"
fi
