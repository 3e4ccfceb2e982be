#!/usr/bin/env bash
# Builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFAGMOSAIK_SANITIZE=OFF
cmake --build build --target fagmosaik fagmosaik-driver
exec ./build/fagmosaik
