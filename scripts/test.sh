#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite;
# exits non-zero on any failure. Two builds: gcc with warnings as errors, and
# clang with AddressSanitizer and UndefinedBehaviorSanitizer, which runs the
# tests again and gives each fuzz target a short run over its seeds.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh

cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBEADRANKS_WERROR=ON -DBEADRANKS_TESTS=ON
cmake --build build-test -j2
ctest --test-dir build-test -j2 --output-on-failure

echo "== sanitizer build (clang, ASan + UBSan)"
export BEADRANKS_FUZZ_BUILD=build-sanitize BEADRANKS_FUZZ_TESTS=ON
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
bash scripts/fuzz.sh "${BEADRANKS_FUZZ_SECONDS:-10}"
ctest --test-dir build-sanitize -j2 --output-on-failure
