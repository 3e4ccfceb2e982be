#!/usr/bin/env bash
# Builds the Debian package in a release build of its own.
# Usage: scripts/package.sh [build-dir] [cmake -D options...]; prints the path of the .deb.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-package}
shift $(($# > 0 ? 1 : 0))
./scripts/deps.sh >&2
# Debian's hardening flags, as a Debian build would use them.
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
export CXXFLAGS LDFLAGS
# Only the program and its data go into the package, so the install step need
# not build the tests and benchmarks.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DFAGMOSAIK_SANITIZE=OFF -DFAGMOSAIK_TESTS=OFF \
    -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON "$@" >&2
cmake --build "$build" --target fagmosaik fagmosaik-data >&2
(cd "$build" && cpack -G DEB >&2)
ls -t "$build"/fagmosaik_*.deb | head -n 1
