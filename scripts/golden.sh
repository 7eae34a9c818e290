#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BeadRanks developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Records the golden demos (tests/golden/) again with the test build's
# program: for a behaviour changed on purpose, after which the demos no longer
# replay. Look at what changed (git diff tests/golden/) before committing it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
install_missing_packages "${BEADRANKS_BUILD_PACKAGES[@]}" "${BEADRANKS_TEST_PACKAGES[@]}"
cmake --preset test >/dev/null
cmake --build --preset test --target beadranks game_data
bash tests/golden/golden_demos_test.sh "$PWD/build-test/beadranks" "$PWD/build-test/data" --record
git status --short tests/golden/
