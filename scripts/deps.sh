#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BeadRanks developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian packages of each command, and install_missing_packages, which
# installs those of a list that are not there yet. Sourced by the scripts;
# sourcing installs nothing: each script names the lists it needs.
set -euo pipefail

# What building and playing the game needs (scripts/play.sh): a player gets nothing more.
# The libdecor plugin draws the window's title bar and buttons where a Wayland
# compositor leaves them to the program (weston's desktop, GNOME).
BEADRANKS_BUILD_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  zlib1g-dev libpng-dev libsdl2-dev libdecor-0-plugin-1-cairo gettext
)

# What the test suite adds (scripts/test.sh and the long checks): the unit tests and
# benchmarks, the checks against sox, the sanitizer and fuzzer builds, the formatting,
# the real window's tests (a virtual X server, a window manager, input and pictures,
# a Wayland compositor that runs in the X server), the install's validators, the
# licences' check, the reliability tests' tracing and valgrind.
BEADRANKS_TEST_PACKAGES=(
  libgtest-dev libgmock-dev libbenchmark-dev
  sox clang libclang-rt-14-dev clang-format
  xvfb xauth xdotool imagemagick openbox wmctrl weston python3
  desktop-file-utils appstream groff-base reuse
  strace valgrind
)

# The Debian package (scripts/deb.sh): the packaging tools and lintian; apt-get build-dep
# adds debian/control's Build-Depends. Its test (tests/deb/) reads the manual page with man.
BEADRANKS_DEB_PACKAGES=(dpkg-dev debhelper lintian man-db desktop-file-utils)

# The suite on a busy machine (scripts/stress-tests.sh): the load and the core limit.
BEADRANKS_STRESS_PACKAGES=(stress-ng util-linux)

# The web build (scripts/web.sh) and its browser test (scripts/test.sh) add these.
BEADRANKS_WEB_PACKAGES=(emscripten)
BEADRANKS_BROWSER_TEST_PACKAGES=(chromium firefox-esr nodejs)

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
