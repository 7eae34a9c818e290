# shellcheck shell=bash disable=SC2034  # the variables are for the tests that source this
# SPDX-FileCopyrightText: 2026 The BeadRanks developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the install tests: installs the build into a fresh prefix in a
# temporary folder (kept when KEEP is set). Sets work, prefix and the install's
# folders relative to the prefix (bindir, datadir, mandir); fail() ends the test.
# Arguments: CMAKE BUILD_DIR SOURCE_DIR BINDIR DATADIR MANDIR
set -u
cmake=$1
build=$2
source_dir=$3
bindir=$4
datadir=$5
mandir=$6
# Resolved, so that paths the program prints (found from its own file) compare equal.
work=$(cd "$(mktemp -d /tmp/beadranks-install-XXXXXX)" && pwd -P)
trap '[ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}
prefix=$work/prefix
# Everything is in the component "game"; naming it writes the list of installed
# files to install_manifest_game.txt, leaving the player's install_manifest.txt.
"$cmake" --install "$build" --prefix "$prefix" --component game >"$work/install.log" 2>&1 ||
  fail "cmake --install: $(cat "$work/install.log")"
