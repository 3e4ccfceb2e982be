#!/usr/bin/env bash
# Fuzzes the profile reader, checks and reports, then the walk of every pupil's path
# through valid profiles that the fuzzer's bytes make, each for a bounded time:
#   scripts/fuzz-profile.sh [SECONDS] [reader|walk]
# SECONDS is each target's time (default 300); naming a target runs that one alone.
# Builds with clang, libFuzzer, ASan and UBSan in build-fuzz/. The reader's seeds are the
# school profiles, the broken test profiles and fuzz/seeds/; the walk's inputs are the
# generator's choices and start from nothing, and what the walk's run keeps is checked once
# more in a release build (build-fuzz-release/) against the budget of a generated profile.
# Findings land in build-fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-300}"
targets="${2:-reader walk}"
./scripts/deps.sh
nice -n 10 cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DFAGMOSAIK_SANITIZE=ON -DFAGMOSAIK_FUZZ=ON -DFAGMOSAIK_TESTS=OFF -DFAGMOSAIK_QT=OFF >/dev/null
mkdir -p build-fuzz/findings
for target in $targets; do
  case "$target" in
    reader)
      nice -n 10 cmake --build build-fuzz --target profile_fuzzer
      mkdir -p build-fuzz/corpus
      cp profiles/*.toml tests/profile/data/*.toml fuzz/seeds/*.toml build-fuzz/corpus/
      # Inputs up to 64 KiB, beyond which the reader's limits are met by size alone; a
      # run of over 10 s on one input is a hang.
      nice -n 10 build-fuzz/fuzz/profile_fuzzer build-fuzz/corpus -dict=fuzz/profile.dict \
        -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix=build-fuzz/findings/ -print_final_stats=1
      ;;
    walk)
      nice -n 10 cmake --build build-fuzz --target walk_fuzzer
      mkdir -p build-fuzz/walk-corpus
      # A whole profile takes a few hundred of the generator's choices, one byte each: without
      # length control the inputs are that long from the first, so that every choice is
      # steered. A walk past the budget's states is a finding (fuzz/WalkFuzzer.cpp), and so is
      # one of ten minutes under the sanitizers.
      nice -n 10 build-fuzz/fuzz/walk_fuzzer build-fuzz/walk-corpus \
        -max_total_time="$seconds" -len_control=0 -max_len=512 -timeout=600 -rss_limit_mb=4096 \
        -artifact_prefix=build-fuzz/findings/walk- -print_final_stats=1
      # Every profile the run kept, checked once more, each alone, in a release build without
      # the sanitizers: over the budget of a generated profile, 5 s and 200 MB, is a finding.
      nice -n 10 cmake -S . -B build-fuzz-release -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
        -DCMAKE_BUILD_TYPE=Release -DFAGMOSAIK_FUZZ=ON -DFAGMOSAIK_TESTS=OFF -DFAGMOSAIK_QT=OFF >/dev/null
      nice -n 10 cmake --build build-fuzz-release --target walk_fuzzer
      over=0 slowest=0 largest=0
      for input in build-fuzz/walk-corpus/*; do
        status=0
        figures=$(nice -n 10 /usr/bin/time -f "%U %S %M" build-fuzz-release/fuzz/walk_fuzzer \
          -timeout=5 -rss_limit_mb=200 "$input" 2>&1 >/dev/null | tail -1) || status=$?
        read -r cpu mb < <(echo "$figures" | awk '{ print $1 + $2, int($3 / 1024) }')
        slowest=$(echo "$slowest $cpu" | awk '{ print ($2 > $1 ? $2 : $1) }')
        largest=$((mb > largest ? mb : largest))
        if [ "$status" -ne 0 ] || awk -v cpu="$cpu" -v mb="$mb" 'BEGIN { exit !(cpu > 5 || mb > 200) }'; then
          echo "over the budget or failing: $input ($cpu s of CPU, $mb MB)"
          cp "$input" build-fuzz/findings/
          over=$((over + 1))
        fi
      done
      echo "the walk's corpus in a release build: $(ls build-fuzz/walk-corpus | wc -l) profiles," \
        "the slowest $slowest s of CPU, the largest $largest MB; $over over the budget of 5 s and 200 MB"
      [ "$over" -eq 0 ]
      ;;
    *)
      echo "unknown target $target: reader or walk" >&2
      exit 2
      ;;
  esac
done
