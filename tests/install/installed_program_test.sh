#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BeadRanks developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The installed program, started headless from another working folder, finds
# its data from its own folder (also once the prefix is moved elsewhere),
# writes its files into the save folder and nothing into the prefix, and
# names the missing file when its data is not there. --data-dir and a data/
# folder beside the program come before the installed data.
# Usage: installed_program_test.sh CMAKE BUILD_DIR SOURCE_DIR BINDIR DATADIR MANDIR
# shellcheck source=install_into.sh
source "$(dirname "$0")/install_into.sh" "$@"

elsewhere=$work/elsewhere
mkdir "$elsewhere"
runs=0
# Starts ROOT's program for 1.5 s of game time with a new save folder and the
# further arguments; sets status, save and err (its standard error).
start() {
  local root=$1
  shift
  runs=$((runs + 1))
  save=$work/save-$runs
  err=$work/err-$runs
  status=0
  (cd "$elsewhere" && "$root/$bindir/beadranks" --headless --quit-at 1500 --save-dir "$save" "$@") >/dev/null \
    2>"$err" || status=$?
}
# Every file and folder below a folder, with its kind, size and change time.
listing() { (cd "$1" && find . -printf '%p %y %s %T@\n' | sort); }

# 1. From the prefix as installed: a clean run that writes to the save folder only.
before=$(listing "$prefix")
start "$prefix"
[ "$status" -eq 0 ] || fail "the installed program exited with $status: $(cat "$err")"
for f in config.xml scores.vhs; do
  [ -s "$save/$f" ] || fail "the installed program wrote no $f into its save folder"
done
after=$(listing "$prefix")
[ "$after" = "$before" ] || fail "the run changed the prefix: $(diff <(echo "$before") <(echo "$after"))"
[ -z "$(ls -A "$elsewhere")" ] || fail "the run wrote into its working folder: $(ls -A "$elsewhere")"

# 2. The prefix moved to another folder still finds its data.
moved=$work/moved/somewhere/else
mkdir -p "$(dirname "$moved")"
mv "$prefix" "$moved"
start "$moved"
[ "$status" -eq 0 ] || fail "the moved prefix's program exited with $status: $(cat "$err")"
[ -s "$save/config.xml" ] || fail "the moved prefix's program wrote no config.xml"

# 3. Where the data is looked for, in a copy of the moved prefix: each case
# gives the exit code wanted and the path the message must name.
copy=$work/copy
cp -a "$moved" "$copy"
data=$copy/$datadir/beadranks/data
mkdir "$work/empty"
expect() {
  local name=$1 wanted=$2 names=$3
  shift 3
  start "$copy" "$@"
  [ "$status" -eq "$wanted" ] || fail "$name: exit code $status, not $wanted: $(cat "$err")"
  [ -z "$names" ] || grep -qF -- "$names" "$err" || fail "$name: the message does not name $names: $(cat "$err")"
}
mv "$data" "$data.away"
expect "installed data moved away" 1 "$data/graphics-pda.vtp"
expect "--data-dir naming the moved data" 0 "" --data-dir "$data.away"
mv "$data.away" "$data"
expect "--data-dir before the installed data" 1 "$work/empty/graphics-pda.vtp" --data-dir "$work/empty"
mkdir "$copy/$bindir/data"
expect "data/ beside the program before the installed data" 1 "$copy/$bindir/data/graphics-pda.vtp"
echo "the installed program started, moved, and looked for its data in order"
