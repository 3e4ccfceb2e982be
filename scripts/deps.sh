#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need; with "web",
# only those the web site's build needs, and with "checker" only those of the
# counsellor's checker (fagmosaik-profile).
set -euo pipefail
case "${1:-all}" in
  web) packages=(cmake ninja-build libtomlplusplus-dev emscripten node-terser python3) ;;
  checker) packages=(build-essential cmake ninja-build libtomlplusplus-dev) ;;
  *) packages=(build-essential cmake ninja-build qt6-base-dev libqt6printsupport6 libgl-dev
          qt6-translations-l10n libgtest-dev libgmock-dev libbenchmark-dev fonts-liberation2 poppler-utils python3 fonts-dejavu-core fonts-dejavu-extra
          dpkg-dev librsvg2-bin desktop-file-utils appstream lintian xvfb x11-utils
          libtomlplusplus-dev clang libfuzzer-14-dev emscripten node-terser chromium
          dbus-x11 at-spi2-core python3-pyatspi) ;;
esac
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
