#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BeadRanks developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The whole test suite on a busy machine: ROUNDS runs of `ctest --preset test`
# at -j$(nproc) while stress-ng keeps every core busy, then one run held to two
# cores (taskset -c 0,1) under the same load. Prints each run's failures and
# ends non-zero when any run failed. Not part of CI; results in docs/reliability.md.
#   bash scripts/stress-tests.sh        # five loaded runs and the two-core one
#   bash scripts/stress-tests.sh 2      # two loaded runs and the two-core one
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
install_missing_packages "${BEADRANKS_BUILD_PACKAGES[@]}" "${BEADRANKS_TEST_PACKAGES[@]}" \
    "${BEADRANKS_STRESS_PACKAGES[@]}"
rounds=${1:-5}
cores=$(nproc)
log=build-test/stress
cmake --preset test >/dev/null
cmake --build --preset test
mkdir -p "$log"

stress-ng --cpu "$cores" --timeout 0 --quiet &
load=$!
trap 'kill "$load" 2>/dev/null || true; wait "$load" 2>/dev/null || true' EXIT
sleep 2
kill -0 "$load" || { echo "stress-ng did not start"; exit 1; }

failed=0
run() {
    local name=$1 start end
    shift
    start=$(date +%s)
    if "$@" --preset test --output-on-failure >"$log/$name.log" 2>&1; then
        end=$(date +%s)
        echo "$name: passed in $((end - start)) s"
    else
        end=$(date +%s)
        failed=1
        echo "$name: FAILED in $((end - start)) s: $(sed -n 's/^[0-9]*://p' build-test/Testing/Temporary/LastTestsFailed.log | paste -sd' ')"
        cp build-test/Testing/Temporary/LastTestsFailed.log "$log/$name.failed"
    fi
}
echo "== $rounds runs at -j$cores with stress-ng --cpu $cores, then one on two cores (logs in $log/)"
for ((i = 1; i <= rounds; i++)); do run "loaded-$i" ctest -j"$cores"; done
run two-cores taskset -c 0,1 ctest -j2
exit $failed
