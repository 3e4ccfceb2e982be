#!/usr/bin/env bash
# Builds the Qt-free engine and its unit tests with emscripten in build-wasm/,
# warnings as errors, and runs the tests under node, where the web front end will
# run the engine.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
emcmake cmake -S . -B build-wasm -G Ninja -DCMAKE_BUILD_TYPE=Release -DFAGMOSAIK_QT=OFF -DFAGMOSAIK_WERROR=ON >/dev/null
cmake --build build-wasm
ctest --test-dir build-wasm --output-on-failure -j2
