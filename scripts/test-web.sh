#!/usr/bin/env bash
# The web planner in Debian's Chromium: puts test sites together from the
# emscripten build of scripts/test-wasm.sh (the built-in school, the second
# school, the real schools under today's rules, the built-in school's file with a misspelt subject
# and one that strands pupils), installs the browser tests' npm packages from
# their lock file (no browser download) and runs them headless.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
sites=$PWD/build-wasm/test-sites
# A site from the emscripten build, its profile stamped as the counsellor's page stamps it
# when it passes the check; one that fails stays unstamped, as a school might publish it.
site() {
  local profile
  profile=$(mktemp)
  cp "$2" "$profile"
  node scripts/check-site-profile.mjs build-wasm/web/entry/fagmosaik-check.mjs "$2" "$profile" >/dev/null || true
  ./scripts/assemble-site.sh build-wasm "$1" "$profile"
  rm "$profile"
}
site "$sites/nordskov" profiles/nordskov.toml
site "$sites/vestkyst" profiles/vestkyst.toml
# The real schools under today's rules.
for school in odense-katedralskole greve-gymnasium borupgaard-gymnasium aarhus-statsgymnasium; do
  site "$sites/${school%%-*}" "profiles/$school.toml"
done
# The built-in school's file with one subject misspelt.
mkdir -p "$sites"
sed 's/"Biologi A - Kemi B - Matematik B"/"Biolgi A - Kemi B - Matematik B"/' profiles/nordskov.toml >"$sites/broken.toml"
site "$sites/broken" "$sites/broken.toml"
# The built-in school's file with no language to choose: it passes the static checks, and
# the walk finds pupils stranded.
sed 's/^sprog = .*/sprog = []/' profiles/nordskov.toml >"$sites/stranded.toml"
site "$sites/stranded" "$sites/stranded.toml"
cd tests/browser
PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error
SITES_DIR=$sites RESULTS_DIR=$PWD/../../build-wasm/browser-results npx playwright test
