#!/usr/bin/env bash
# Walks the real main window with seeded random user actions and checks the
# rules that must always hold (tools/random/Rules.h), for longer than the CI
# test does and with a new seed each run.
#
#   tools/random-actions.sh [--actions N] [--runs N] [--seed S] [--build DIR]
#
#   --actions N  actions per run (default 2000)
#   --runs N     runs, each with a new seed (default 1)
#   --seed S     replay seed S instead (one run)
#   --build DIR  build folder holding fagmosaik-random (default build, the
#                sanitizer build of scripts/test.sh)
#
# Prints the seed of every run; for a run that breaks a rule, the rule, the
# step, the log and the command that replays it. Exit status 1 when a run failed.
set -euo pipefail
cd "$(dirname "$0")/.."

actions=2000 runs=1 seed="" build=build
while (($#)); do
  case "$1" in
    --actions) actions="$2"; shift 2 ;;
    --runs) runs="$2"; shift 2 ;;
    --seed) seed="$2"; runs=1; shift 2 ;;
    --build) build="$2"; shift 2 ;;
    *) sed -n '6,12p' "$0" >&2; exit 2 ;;
  esac
done
walker="$build/fagmosaik-random"
if [ ! -x "$walker" ]; then
  echo "no $walker: build it with  cmake --build $build --target fagmosaik-random" >&2
  exit 2
fi

logs=$(mktemp -d "${TMPDIR:-/tmp}/fagmosaik-random-logs.XXXXXX")
home="$logs/home"
mkdir -p "$home"
failed=0
for ((run = 1; run <= runs; run++)); do
  s="${seed:-$(od -An -N8 -tu8 /dev/urandom | tr -d ' ')}"
  log="$logs/seed-$s.log"
  echo "seed $s: $actions actions"
  if QT_QPA_PLATFORM=offscreen HOME="$home" nice -n 10 "$walker" --seed "$s" --actions "$actions" >"$log" 2>&1; then
    rm -f "$log"
    continue
  fi
  failed=1
  echo "FAILED seed $s"
  grep -h '"broken"\|"error"\|ERROR: \|runtime error' "$log" | head -5 || tail -5 "$log"
  echo "  log: $log"
  echo "  replay: tools/random-actions.sh --seed $s --actions $actions --build $build"
done
if ((failed)); then exit 1; fi
rm -rf "$logs"
echo "every rule held"
