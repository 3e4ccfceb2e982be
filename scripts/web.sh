#!/usr/bin/env bash
# Builds the web planner with emscripten into build-web/ and puts the static site in
# build-web/site/: the page, its scripts and styles, the module and a school's profile as
# skoleprofil.toml, checked first as the counsellor's page checks it and stamped as checked.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
  cat <<'TEXT'
brug: scripts/web.sh [--profile FIL] [--serve] [--port N]
  --profile FIL  skolens profil; uden den beholdes en skoleprofil.toml, der allerede ligger
                 i build-web/site/, og ellers bruges den indbyggede skole (profiles/nordskov.toml)
  --serve        viser siden på http://127.0.0.1:PORT bagefter (kun på denne maskine)
  --port N       porten for --serve (8080, hvis den ikke gives)
Byggeriet bruger alle kerner; CMAKE_BUILD_PARALLEL_LEVEL=N sætter et andet tal.
En profil med fejl lægges ikke på siden: rapporten siger, hvad der skal rettes.
TEXT
}

profile="" serve=0 port=8080
while (($#)); do
  case "$1" in
    --help|-h) usage; exit 0 ;;
    --profile) [ $# -ge 2 ] || { usage >&2; exit 2; }; profile=$2; shift 2 ;;
    --port) [[ $# -ge 2 && $2 =~ ^[0-9]+$ ]] || { usage >&2; exit 2; }; port=$2; shift 2 ;;
    --serve) serve=1; shift ;;
    *) echo "web.sh: ukendt tilvalg: $1" >&2; usage >&2; exit 2 ;;
  esac
done
site=build-web/site
if [ -z "$profile" ]; then
  if [ -f "$site/skoleprofil.toml" ]; then
    # A profile put into the site by hand is the school's: it stays.
    profile=$(mktemp)
    cp "$site/skoleprofil.toml" "$profile"
    echo "Beholder $site/skoleprofil.toml"
  else
    profile=profiles/nordskov.toml
  fi
fi
[ -r "$profile" ] || { echo "web.sh: $profile: filen kan ikke læses" >&2; exit 2; }

./scripts/deps.sh web
emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DFAGMOSAIK_QT=OFF -DFAGMOSAIK_TESTS=OFF >/dev/null
cmake --build build-web --target fagmosaik-web fagmosaik-wishes fagmosaik-check
stamped=$(mktemp)
if ! node scripts/check-site-profile.mjs build-web/web/entry/fagmosaik-check.mjs "$profile" "$stamped"; then
  echo "web.sh: profilen har fejl og lægges ikke på siden; ret dem og prøv igen" >&2
  exit 1
fi
./scripts/assemble-site.sh build-web "$site" "$stamped"
echo "Siden ligger i $site"
if ((serve)); then
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site"
fi
