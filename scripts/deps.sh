#!/usr/bin/env bash
# Installs the Debian packages the build and the checks need, skipping those
# already present. Sourced by play.sh and test.sh.
set -euo pipefail

BEADRANKS_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  zlib1g-dev libpng-dev libsdl2-dev
  sox clang libclang-rt-14-dev clang-format
  xvfb xauth xdotool imagemagick python3
  desktop-file-utils appstream groff-base
  strace valgrind
)

# The web build (scripts/web.sh) and its browser test (scripts/test.sh) add these.
BEADRANKS_WEB_PACKAGES=(emscripten)
BEADRANKS_BROWSER_TEST_PACKAGES=(chromium nodejs)

install_missing_packages() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -q
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

install_missing_packages "${BEADRANKS_PACKAGES[@]}"
