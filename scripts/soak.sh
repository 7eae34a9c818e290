#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BeadRanks developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The long soak: rounds of the example game and a human game (moves, undo,
# pause, the menu, Save, Continue, Quit) on the headless program, checked by
# the Soak test of the suite at greater lengths:
#   1. the clang AddressSanitizer + UndefinedBehaviorSanitizer build (as
#      scripts/test.sh configures it, LeakSanitizer on) for SOAK_MINUTES (60)
#      simulated minutes;
#   2. valgrind memcheck on the plain build for VALGRIND_MINUTES (5);
#   3. the resident memory of the plain build's program over runs of 1, 5, 15,
#      30 and 60 simulated minutes (printed figures).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
install_missing_packages "${BEADRANKS_BUILD_PACKAGES[@]}" "${BEADRANKS_TEST_PACKAGES[@]}"
BUILD=${BUILD:-build-test}
SANITIZE_BUILD=${SANITIZE_BUILD:-build-sanitize}
cmake --preset test -B "$BUILD" >/dev/null
cmake --build "$BUILD" -j2 --target beadranks beadranks_tests
cmake --preset sanitize -B "$SANITIZE_BUILD" >/dev/null
cmake --build "$SANITIZE_BUILD" -j2 --target beadranks beadranks_tests
soak() { "$1"/beadranks_tests --gtest_filter='Soak.*' --gtest_brief=1; }

echo "== ASan + UBSan, ${SOAK_MINUTES:-60} simulated minutes"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  BEADRANKS_SOAK_MINUTES=${SOAK_MINUTES:-60} soak "$SANITIZE_BUILD"

echo "== valgrind memcheck, ${VALGRIND_MINUTES:-5} simulated minutes"
BEADRANKS_SOAK_MINUTES=${VALGRIND_MINUTES:-5} \
  BEADRANKS_SOAK_WRAPPER="valgrind -q --error-exitcode=99 --leak-check=full --track-origins=yes" soak "$BUILD"

echo "== resident memory by run length"
for minutes in 1 5 15 30 60; do BEADRANKS_SOAK_MINUTES=$minutes soak "$BUILD"; done
