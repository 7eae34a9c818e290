#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BeadRanks developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds everything and runs the whole test suite;
# exits non-zero on any failure. Two builds: gcc with warnings as errors, and
# clang with AddressSanitizer and UndefinedBehaviorSanitizer, which runs the
# tests again and gives each fuzz target a short run over its seeds. Between
# them, the Debian package is built, checked by lintian, installed and purged
# (tests/deb/), and the web build is made and played in Chromium and Firefox (tests/web/).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
install_missing_packages "${BEADRANKS_BUILD_PACKAGES[@]}" "${BEADRANKS_TEST_PACKAGES[@]}"

cmake --preset test
cmake --build --preset test
ctest --preset test

echo "== the Debian package, built, installed, played and purged"
bash scripts/deb.sh
bash tests/deb/deb_test.sh build-deb

echo "== the web build, played in a real browser"
install_missing_packages "${BEADRANKS_BROWSER_TEST_PACKAGES[@]}"
command -v npm >/dev/null || install_missing_packages npm
BEADRANKS_NATIVE_BUILD=build-test bash scripts/web.sh
bash tests/web/run.sh build-web/site build-test/beadranks build-test/data

echo "== sanitizer build (clang, ASan + UBSan)"
export BEADRANKS_FUZZ_BUILD=build-sanitize BEADRANKS_FUZZ_TESTS=ON  # the sanitize preset's folder
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
bash scripts/fuzz.sh "${BEADRANKS_FUZZ_SECONDS:-10}"
ctest --preset sanitize
