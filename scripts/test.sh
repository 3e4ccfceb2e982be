#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer, warnings
# as errors, and runs every test; then the Qt-free unit tests again, built with
# emscripten and run under node (scripts/test-wasm.sh), and the web planner in
# headless Chromium (scripts/test-web.sh). The scripted driver lands at
# build/fagmosaik-driver.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Debug -DFAGMOSAIK_SANITIZE=ON -DFAGMOSAIK_WERROR=ON
cmake --build build
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j2
./scripts/test-wasm.sh
./scripts/test-web.sh
