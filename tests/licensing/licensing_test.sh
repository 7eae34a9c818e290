#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BeadRanks developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Every file of the source tree says who holds it and under which licence, in
# the form the reuse tool reads: in its own header, or for a file that cannot
# hold one in .reuse/dep5; each licence named has its text in LICENSES/.
# "reuse lint" checks it. In a git checkout it lints what git does not ignore;
# elsewhere (an unpacked tarball, the seeded faults' copy of the tree) reuse
# would walk into the builds, so it lints a copy of the tree without them.
# Usage: licensing_test.sh REUSE SOURCE_DIR
# Exit status 77 (skipped) when reuse is not installed.
set -euo pipefail
reuse=$1
source_dir=$(cd "$2" && pwd -P)
if ! [ -x "$reuse" ]; then
  echo "SKIPPED: reuse is not installed (Debian's package reuse; scripts/deps.sh lists it among the test packages)"
  exit 77
fi
work=$(mktemp -d /tmp/beadranks-licensing-XXXXXX)
trap 'rm -rf "$work"' EXIT
root=$source_dir
top=$(git -C "$source_dir" rev-parse --show-toplevel 2>/dev/null || true)
if [ -z "$top" ] || [ "$(cd "$top" && pwd -P)" != "$source_dir" ]; then
  # What .gitignore leaves out: the builds, the browser test's modules, the editors' cache.
  (cd "$source_dir" && tar --exclude='./build*' --exclude=node_modules --exclude=./.cache \
    --exclude=./compile_commands.json --exclude=./.git -cf - .) | (mkdir "$work/tree" && tar -xf - -C "$work/tree")
  root=$work/tree
fi
if ! "$reuse" --root "$root" lint >"$work/lint.txt" 2>&1; then
  cat "$work/lint.txt"
  echo "FAIL: reuse lint: a file above has no copyright or licence (give it the two SPDX lines of HACKING.md, or name it in .reuse/dep5)"
  exit 1
fi
sed -n '/^# SUMMARY/,$p' "$work/lint.txt"
