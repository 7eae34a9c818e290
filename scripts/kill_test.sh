#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BeadRanks developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The long kill test: the real program killed with SIGKILL while it writes its
# save folder, first at random moments around its writes (240 kills unless
# told otherwise), then at every write, fsync and rename call it makes; after
# each kill every file is checked through the game's loaders and a later start
# must read them all. The short version runs in the test suite (KillTest).
# Usage: scripts/kill_test.sh [timed kills] ; BEADRANKS_KILL_SEED picks the moments.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
install_missing_packages "${BEADRANKS_BUILD_PACKAGES[@]}" "${BEADRANKS_TEST_PACKAGES[@]}"
BUILD=${BUILD:-build-test}
cmake --preset test -B "$BUILD" >/dev/null
cmake --build "$BUILD" -j2 --target beadranks beadranks_tests
seed=${BEADRANKS_KILL_SEED:-$(date +%s)}
echo "== ${1:-240} timed kills (seed $seed) and a kill at every write call"
start=$(date +%s)
BEADRANKS_KILLS=${1:-240} BEADRANKS_KILL_STRIDE=1 BEADRANKS_KILL_SEED=$seed \
  "$BUILD"/beadranks_tests --gtest_filter='KillTest.*' --gtest_brief=1
echo "== done in $(( $(date +%s) - start )) s"
