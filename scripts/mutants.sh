#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BeadRanks developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Seeded faults: applies each patch of tests/mutants/ in turn to a copy of the
# tree, rebuilds, runs the test suite (stopping at the first failing test) and
# reports which faults no test caught. Exit status 0 when every fault was
# caught; 1 when one survived or a patch no longer applies (fix or replace it).
# Run on demand, not in CI: about a minute or two per fault on two cores.
#   bash scripts/mutants.sh                   # every patch
#   bash scripts/mutants.sh 01 rules-points   # the patches whose names hold these words
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
install_missing_packages "${BEADRANKS_BUILD_PACKAGES[@]}" "${BEADRANKS_TEST_PACKAGES[@]}"

root=$(pwd)
work=${BEADRANKS_MUTANTS_DIR:-$root/build-mutants}
tree=$work/tree
build=$work/build
mkdir -p "$work"
# The tree as it is now (committed or not), copied once; each fault is applied
# to it and taken back, so the build stays incremental. The copy is brought up
# to date by content, not by the files' times: a file whose bytes changed since
# the last run (in the tree, or left faulty by a run that was stopped) is copied
# anew and so rebuilt; an unchanged one keeps its time and its objects.
staging=$work/staging
rm -rf "$staging"
mkdir -p "$staging" "$tree"
git ls-files -z --cached --others --exclude-standard | tar -c --null -T - | tar -x -C "$staging"
(cd "$staging" && find . -type f -print0) | while IFS= read -r -d '' f; do
  if ! cmp -s "$staging/$f" "$tree/$f"; then
    mkdir -p "$(dirname "$tree/$f")"
    cp "$staging/$f" "$tree/$f"
  fi
done
(cd "$tree" && find . -type f -print0) | while IFS= read -r -d '' f; do
  [ -e "$staging/$f" ] || rm -f "$tree/$f"
done
rm -rf "$staging"
# The test build, without warnings as errors: a fault that only warns is left to the tests.
(cd "$tree" && cmake --preset test -B "$build" -DBEADRANKS_WERROR=OFF) >"$work/configure.log"
echo "== building the tree without a fault"
cmake --build "$build" -j2 >"$work/build.log" 2>&1 || { tail -20 "$work/build.log"; exit 1; }
ctest --test-dir "$build" -j2 >"$work/clean.log" 2>&1 || {
  echo "the suite fails without any fault: see $work/clean.log"
  exit 1
}

patches=()
for p in tests/mutants/*.patch; do
  name=$(basename "$p" .patch)
  if [ $# -gt 0 ]; then
    keep=0
    for want in "$@"; do [[ $name == *"$want"* ]] && keep=1; done
    [ $keep -eq 1 ] || continue
  fi
  patches+=("$p")
done

# The suite with the fault in, until a test fails; the name of a failing test
# that fails again when run alone (a test that only failed once, under load,
# did not catch the fault: the rest of the suite then runs), or nothing.
# (A fault can make a game loop for ever: no test of the suite takes a minute.)
suite() { ctest --test-dir "$build" -j2 --timeout 120 -E "^formatting$" "$@" >>"$log" 2>&1; }
# Read from ctest's own list ("NUMBER:NAME"): the numbers of a run that left a test out (-E) are not
# those of a listing of them all.
failed_tests() { sed -n 's/^[0-9]*://p' "$build/Testing/Temporary/LastTestsFailed.log" 2>/dev/null; }
catching_test() {
  local log=$1 name
  suite --stop-on-failure && return 0
  for pass in 1 2; do
    for name in $(failed_tests); do
      if ! ctest --test-dir "$build" --timeout 120 -R "^${name}\$" >>"$log" 2>&1; then
        echo "$name"
        return 0
      fi
    done
    [ $pass -eq 1 ] || break
    suite && return 0
  done
}

caught=0 survived=() broken=()
for p in "${patches[@]}"; do
  name=$(basename "$p" .patch)
  fault=$(sed -n 's/^Fault: //p' "$p" | head -n 1)
  if ! patch -d "$tree" -p1 --dry-run --silent <"$p" >/dev/null 2>&1; then
    echo "DOES NOT APPLY  $name"
    broken+=("$name")
    continue
  fi
  patch -d "$tree" -p1 --silent <"$p"
  log=$work/$name.log
  verdict=""
  if ! cmake --build "$build" -j2 >"$log" 2>&1; then
    verdict="caught by the build"
  else
    first=$(catching_test "$log")
    [ -n "$first" ] && verdict="caught by $first"
  fi
  patch -d "$tree" -p1 -R --silent <"$p"
  if [ -n "$verdict" ]; then
    caught=$((caught + 1))
    printf 'caught          %s: %s\n' "$name" "$verdict"
  else
    printf 'SURVIVED        %s: %s\n' "$name" "$fault"
    survived+=("$name")
  fi
done
# The tree back as it was: the next run starts from a clean build.
cmake --build "$build" -j2 >/dev/null 2>&1 || true

echo "== ${#patches[@]} faults: $caught caught, ${#survived[@]} survived, ${#broken[@]} do not apply"
[ ${#survived[@]} -eq 0 ] && [ ${#broken[@]} -eq 0 ]
