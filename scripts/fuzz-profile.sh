#!/usr/bin/env bash
# Fuzzes the profile reader, checks and reports, then the walk of every pupil's path
# through valid profiles that the fuzzer's bytes make, each for a bounded time:
#   scripts/fuzz-profile.sh [SECONDS] [reader|walk]
# SECONDS is each target's time (default 300); naming a target runs that one alone.
# Builds with clang, libFuzzer, ASan and UBSan in build-fuzz/. The reader's seeds are the
# school profiles, the broken test profiles and fuzz/seeds/; the walk's inputs are the
# generator's choices and start from nothing, and what the walk's run keeps is checked once
# more in a release build (build-soak/) against the budget of a generated profile.
# Findings land in build-fuzz/findings/, those of the second check in build-fuzz/walk-checked/.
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
      # Every profile the run kept, checked once more, each alone, by the soak's release build
      # against the budget of a generated profile, 5 s of CPU and 200 MB: over it is a finding.
      nice -n 10 cmake -S . -B build-soak -G Ninja -DCMAKE_BUILD_TYPE=Release -DFAGMOSAIK_QT=OFF \
        -DFAGMOSAIK_TESTS=OFF >/dev/null
      nice -n 10 cmake --build build-soak --target fagmosaik-soak
      mkdir -p build-fuzz/walk-checked
      nice -n 10 build-soak/tools/randomprofile/fagmosaik-soak --inputs build-fuzz/walk-corpus \
        --out build-fuzz/walk-checked --stats build-fuzz/walk-checked/stats.csv \
        --base profiles/nordskov.toml --base profiles/vestkyst.toml
      ;;
    *)
      echo "unknown target $target: reader or walk" >&2
      exit 2
      ;;
  esac
done
