#!/usr/bin/env bash
# The README's recipes for the counsellor, word for word, in a fresh copy of the sources:
# the checker built alone and run on a school's file, a file with errors refused, and
# scripts/web.sh answering --help and a wrong option without building anything.
#   fresh_copy.sh SOURCE_DIR
set -euo pipefail
source=$1
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
# The files the repository holds, as they stand in the working tree.
git -C "$source" ls-files -z | (cd "$source" && xargs -0 tar -cf - --no-recursion) | tar -xf - -C "$copy"
cd "$copy"
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-2}

fail() { echo "recipe: $*" >&2; exit 1; }

report=$(./scripts/checker.sh check profiles/nordskov.toml 2>/dev/null) || fail "checker.sh check of a clean file failed"
grep -q '^profiles/nordskov.toml: ingen fejl$' <<<"$report" || fail "no verdict: $report"

sed 's/"Biologi A - Kemi B - Matematik B"/"Biolgi A - Kemi B - Matematik B"/' profiles/nordskov.toml >broken.toml
status=0
report=$(./scripts/checker.sh check broken.toml 2>/dev/null) || status=$?
[ "$status" -eq 1 ] || fail "a file with errors gave exit status $status, not 1"
grep -q 'fejl: ukendt fag "Biolgi"' <<<"$report" || fail "the error is not named: $report"

help=$(./scripts/web.sh --help) || fail "web.sh --help failed"
grep -q '^brug: scripts/web.sh \[--profile FIL\] \[--serve\] \[--port N\]' <<<"$help" || fail "no usage: $help"
status=0
./scripts/web.sh --port otte >/dev/null 2>&1 || status=$?
[ "$status" -eq 2 ] || fail "web.sh --port otte gave exit status $status, not 2"
[ ! -e build-web ] || fail "web.sh built although it was only asked for its usage"
echo "The recipes work in a fresh copy"
