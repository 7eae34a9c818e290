#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BeadRanks developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what the build needs and is missing (none of the test tools), builds
# the game optimised and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
install_missing_packages "${BEADRANKS_BUILD_PACKAGES[@]}"
cmake --preset play
cmake --build --preset play
exec build/beadranks "$@"
