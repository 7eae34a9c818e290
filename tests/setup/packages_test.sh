#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BeadRanks developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The packages of the set-up scripts (scripts/deps.sh): the play command asks
# apt-get for the build's packages alone and builds an optimised program; those
# packages, with what they bring along, hold everything the build used (the
# compiler, CMake, Ninja, SDL2, libpng, zlib, as this build's CMake cache names
# them, found through dpkg) and nothing of the test list, whose packages hold
# every tool the tests use.
# Usage: packages_test.sh SOURCE_DIR BUILD_DIR
set -u
source_dir=$1
build=$2
work=$(mktemp -d /tmp/beadranks-packages-XXXXXX)
trap '[ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}
# shellcheck source=../../scripts/deps.sh
source "$source_dir/scripts/deps.sh"
set +e

# 1. The play command in a copy of the scripts, with stand-ins for dpkg (nothing is
# installed), apt-get, sudo, cmake and the game that write down how they were called.
mkdir -p "$work/copy/scripts" "$work/bin"
cp "$source_dir/scripts/play.sh" "$source_dir/scripts/deps.sh" "$work/copy/scripts/"
cp "$source_dir/CMakePresets.json" "$work/copy/"
stand_in() { printf '#!/usr/bin/env bash\n%s\n' "$2" >"$work/bin/$1" && chmod +x "$work/bin/$1"; }
stand_in dpkg-query 'exit 1'
stand_in apt-get "echo \"\$*\" >>'$work/apt-get.log'"
stand_in sudo 'exec "$@"'
stand_in cmake "echo \"\$*\" >>'$work/cmake.log'
if [ \"\$1\" = --build ]; then mkdir -p build && printf '#!/bin/sh\necho \"\$@\" >\"%s\"\n' '$work/game.log' >build/beadranks && chmod +x build/beadranks; fi"
PATH="$work/bin:$PATH" bash "$work/copy/scripts/play.sh" --scale 3 >"$work/play.log" 2>&1 || fail "play.sh: $(cat "$work/play.log")"
asked=$(sed -n 's/^install -y -q --no-install-recommends //p' "$work/apt-get.log" | tr ' ' '\n' | sort)
[ "$asked" = "$(printf '%s\n' "${BEADRANKS_BUILD_PACKAGES[@]}" | sort)" ] ||
  fail "play.sh asked apt-get for: $(echo $asked), not the build's packages: ${BEADRANKS_BUILD_PACKAGES[*]}"
# The play preset: an optimised build in build/ without the tests.
play_preset=$(awk '/"name": "play",$/ {on = 1} on {print} on && /cacheVariables/ {exit}' "$work/copy/CMakePresets.json" |
  tr -d ' \n')
grep -qx -- '--preset play' "$work/cmake.log" && [[ $play_preset == *'"binaryDir":"${sourceDir}/build"'* ]] &&
  [[ $play_preset == *'"CMAKE_BUILD_TYPE":"Release","BEADRANKS_TESTS":"OFF"'* ]] ||
  fail "play.sh did not configure an optimised build in build/: $(cat "$work/cmake.log") $play_preset"
[ "$(cat "$work/game.log" 2>/dev/null)" = "--scale 3" ] || fail "play.sh did not start the game with its arguments"

# 2. What each list brings: the packages and every package they depend on, as installed here.
closure() {
  apt-cache depends --recurse --installed --no-recommends --no-suggests --no-conflicts --no-breaks \
    --no-replaces --no-enhances "$@" | grep -v '^ ' | sed 's/:.*//' | sort -u
}
closure "${BEADRANKS_BUILD_PACKAGES[@]}" >"$work/play.closure"
closure "${BEADRANKS_TEST_PACKAGES[@]}" >"$work/test.closure"
[ -s "$work/play.closure" ] || fail "apt-cache lists nothing for the build's packages"
for p in "${BEADRANKS_TEST_PACKAGES[@]}"; do
  ! grep -qx "$p" "$work/play.closure" || fail "the play command brings $p, a package of the tests"
done
# The files this build's CMake cache names, each with the package that holds it
# (dpkg asked once for them all, as named and where their links lead).
build_entries=(CMAKE_CXX_COMPILER CMAKE_MAKE_PROGRAM CMAKE_COMMAND SDL2_DIR PNG_LIBRARY_RELEASE ZLIB_LIBRARY_RELEASE)
test_entries=(GTest_DIR benchmark_DIR XVFB XDOTOOL IDENTIFY MAGICK_IMPORT CLANG_FORMAT OPENBOX WMCTRL WESTON REUSE)
declare -A file_of
paths=()
for entry in "${build_entries[@]}" "${test_entries[@]}"; do
  file_of[$entry]=$(sed -n "s/^$entry:[A-Z]*=//p" "$build/CMakeCache.txt")
  [ -f "${file_of[$entry]}" ] || [ -d "${file_of[$entry]}" ] || fail "the CMake cache names no file for $entry: ${file_of[$entry]}"
  paths+=("${file_of[$entry]}" "$(readlink -f "${file_of[$entry]}")")
done
# "path<TAB>package" for each (the first package where dpkg names several).
dpkg -S "${paths[@]}" 2>/dev/null | sed -E 's|^([^:,]+)[^/]*: (/.*)$|\2\t\1|' >"$work/owners"
owner() {
  local path
  for path in "$1" "$(readlink -f "$1")"; do
    awk -F'\t' -v path="$path" '$1 == path { print $2; found = 1; exit } END { exit !found }' "$work/owners" && return 0
  done
  return 1
}
for entry in "${build_entries[@]}"; do
  package=$(owner "${file_of[$entry]}") || fail "no package holds ${file_of[$entry]} ($entry)"
  grep -qx "$package" "$work/play.closure" ||
    fail "the build uses ${file_of[$entry]} of $package, which the play command does not install"
done
for entry in "${test_entries[@]}"; do
  package=$(owner "${file_of[$entry]}") || fail "no package holds ${file_of[$entry]} ($entry)"
  ! grep -qx "$package" "$work/play.closure" ||
    fail "the play command installs $package, which only the tests use (${file_of[$entry]})"
  grep -qx "$package" "$work/test.closure" ||
    fail "the tests use ${file_of[$entry]} of $package, which the test list does not install"
done
echo "1 passed, 0 failed"
