#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BeadRanks developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for a while.
# Usage: scripts/fuzz.sh [seconds per target, default 60] [target name ...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
BUILD=${BEADRANKS_FUZZ_BUILD:-build-fuzz}
cmake --preset sanitize -B "$BUILD" -DBEADRANKS_TESTS="${BEADRANKS_FUZZ_TESTS:-OFF}" >/dev/null
cmake --build "$BUILD" -j2
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for src in tests/fuzz/*.cpp; do targets+=("$(basename "$src" .cpp)"); done
fi
for name in "${targets[@]}"; do
  corpus="$BUILD"/corpus/$name
  mkdir -p "$corpus"
  seeds=tests/fuzz/corpus/$name
  [ -d "$seeds" ] || seeds=""
  echo "fuzzing $name for ${seconds}s"
  status=0
  "$BUILD"/fuzz_"$name" -max_total_time="$seconds" -max_len=65536 -print_final_stats=1 \
    "$corpus" $seeds >"$BUILD"/"$name".log 2>&1 || status=$?
  grep -E '^stat::(number_of_executed_units|peak_rss_mb)' "$BUILD"/"$name".log || true
  if [ "$status" -ne 0 ]; then
    tail -n 40 "$BUILD"/"$name".log
    echo "fuzz target $name failed"
    exit 1
  fi
done
