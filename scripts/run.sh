#!/usr/bin/env bash
# Builds the program and starts it. Its build directory is its own, so that
# running the program does not rebuild the tests' sanitizer build, nor the other way round.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
cmake -S . -B build-run -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFAGMOSAIK_SANITIZE=OFF -DFAGMOSAIK_TESTS=OFF
cmake --build build-run --target fagmosaik
exec ./build-run/fagmosaik
