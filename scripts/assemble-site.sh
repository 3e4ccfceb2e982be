#!/usr/bin/env bash
# Puts the web planner's static site together: the page, its scripts and
# styles, the icon, the modules from an emscripten build folder, and a school's
# profile as skoleprofil.toml, as it is: the callers stamp it when it passes the check
# (scripts/check-site-profile.mjs), and the pupil's page plans only with a stamped one;
# for a stamped one, the start window is drawn into the page (draw-start-window.mjs).
# Each file but the profile also lies gzipped beside itself (NAME.gz), for hosts that send
# such a file to a browser that takes gzip, as most do when told to (nginx's gzip_static,
# Apache's MultiViews, many static hosts of their own accord).
# Usage: scripts/assemble-site.sh BUILD_DIR SITE_DIR PROFILE
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1 site=$2 profile=$3
rm -rf "$site"
mkdir -p "$site"
cp web/site/index.html web/site/early.js web/site/start.mjs web/site/planner.js web/site/window.mjs web/site/bidi.mjs web/site/wishes-worker.js web/site/planner.css web/site/print.css "$site"/
cp web/site/tjek.html web/site/tjek.js web/site/tjek.css web/site/check-worker.js web/site/check-call.mjs "$site"/
cp data/icons/dk.fagmosaik.Fagmosaik.svg "$site"/icon.svg
cp "$build"/web/entry/fagmosaik-web.mjs "$build"/web/entry/fagmosaik-web.wasm "$site"/
cp "$build"/web/entry/fagmosaik-wishes.mjs "$build"/web/entry/fagmosaik-wishes.wasm "$site"/
cp "$build"/web/entry/fagmosaik-check.mjs "$build"/web/entry/fagmosaik-check.wasm "$site"/
cp "$profile" "$site"/skoleprofil.toml
# The start window, drawn into index.html when the planner starts with the profile.
node scripts/draw-start-window.mjs "$build"/web/entry/fagmosaik-web.mjs "$site"
NODE_PATH=/usr/share/nodejs node scripts/minify-scripts.mjs "$site" early.js
# -n leaves the name and time out, so that the same files give the same .gz files. The
# profile has none: a school may put a new one on its host by hand, and a host that sends
# NAME.gz where it lies would go on sending the old one.
find "$site" -type f ! -name '*.gz' ! -name skoleprofil.toml -exec gzip -9 -n -k -f {} +
