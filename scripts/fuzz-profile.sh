#!/usr/bin/env bash
# Fuzzes the profile reader, checks and reports for a bounded time (default 600 s):
#   scripts/fuzz-profile.sh [SECONDS]
# Builds with clang, libFuzzer, ASan and UBSan in build-fuzz/; seeds are the school
# profiles, the broken test profiles and fuzz/seeds/. Findings land in build-fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-600}"
./scripts/deps.sh
nice -n 10 cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DFAGMOSAIK_SANITIZE=ON -DFAGMOSAIK_FUZZ=ON -DFAGMOSAIK_TESTS=OFF >/dev/null
nice -n 10 cmake --build build-fuzz --target profile_fuzzer
mkdir -p build-fuzz/corpus build-fuzz/findings
cp profiles/*.toml tests/profile/data/*.toml fuzz/seeds/*.toml build-fuzz/corpus/
# Inputs up to 64 KiB, beyond which the reader's limits are met by size alone; a
# run of over 10 s on one input is a hang.
exec nice -n 10 build-fuzz/fuzz/profile_fuzzer build-fuzz/corpus -dict=fuzz/profile.dict \
  -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix=build-fuzz/findings/ -print_final_stats=1
