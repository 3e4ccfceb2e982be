#!/usr/bin/env bash
# Builds the counsellor's checker alone, build-checker/fagmosaik-profile, with only the
# packages it needs, and runs it with the arguments given, if any:
#   scripts/checker.sh check profiles/minskole.toml
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh checker
cmake -S . -B build-checker -G Ninja -DCMAKE_BUILD_TYPE=Release -DFAGMOSAIK_QT=OFF -DFAGMOSAIK_TESTS=OFF >/dev/null
cmake --build build-checker --target fagmosaik-profile >/dev/null
ln -sf tools/profile/fagmosaik-profile build-checker/fagmosaik-profile
if (($#)); then exec build-checker/fagmosaik-profile "$@"; fi
echo "Tjekkeren ligger i build-checker/fagmosaik-profile"
