#!/usr/bin/env bash
# Checks thousands of generated school profiles (tools/randomprofile) with new seeds and
# reports every one whose walk meets an engine fault or whose check is over the budget of a
# generated profile, 5 s of CPU and 200 MB:
#   scripts/soak-profiles.sh [COUNT] [FIRST_SEED]
# COUNT defaults to 2000, FIRST_SEED to a new one from the clock. SOAK_RULES=2017 soaks
# profiles under today's rules instead, each checked with the planner's own walk. Builds a release
# fagmosaik-soak in build-soak/. Each profile is checked in a child process under a CPU-time
# and memory limit (SOAK_CPU_SECONDS, default 120; SOAK_MEMORY_MB, default 4096), so a walk
# that explodes is reported as too big instead of taking the machine down. Failing, too big
# and over budget profiles land in build-soak/failing/seed-N.toml, their faults or figures in
# comments on top, for `fagmosaik-profile check`, and the slowest of the run in
# build-soak/failing/slowest-seed-N.toml; build-soak/stats.csv has states, CPU seconds and MB
# per seed. The exit status is 1 when any profile is not clean within the budget.
set -euo pipefail
cd "$(dirname "$0")/.."
count="${1:-2000}"
first="${2:-$(date +%s%N | cut -c1-15)}"
./scripts/deps.sh
nice -n 10 cmake -S . -B build-soak -G Ninja -DCMAKE_BUILD_TYPE=Release -DFAGMOSAIK_QT=OFF -DFAGMOSAIK_TESTS=OFF \
  >/dev/null
nice -n 10 cmake --build build-soak --target fagmosaik-soak
rm -rf build-soak/failing
mkdir -p build-soak/failing
echo "soak: $count seeds from $first"
exec nice -n 10 build-soak/tools/randomprofile/fagmosaik-soak --first "$first" --count "$count" \
  --out build-soak/failing --stats build-soak/stats.csv \
  --cpu-seconds "${SOAK_CPU_SECONDS:-120}" --memory-mb "${SOAK_MEMORY_MB:-4096}" \
  --base profiles/nordskov.toml --base profiles/vestkyst.toml --regler "${SOAK_RULES:-2005}"
