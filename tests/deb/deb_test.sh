#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BeadRanks developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package as a player gets it: installed with apt-get, started from
# /usr/games in another folder, its manual page and launcher checked, then
# purged, leaving nothing of it behind. Needs root (or sudo) and the package
# built by scripts/deb.sh. The machine is left as it was found, even when a
# step fails: the package is purged and any package its install brought along
# is removed again.
# Usage: deb_test.sh BUILD_DEB_DIR
set -euo pipefail
fail() {
  echo "FAIL: $*"
  exit 1
}
out=$(cd "$1" && pwd)
deb=$(ls "$out"/beadranks_*_amd64.deb 2>/dev/null) || fail "no package in $out (bash scripts/deb.sh makes it)"
dbgsym=$(ls "$out"/beadranks-dbgsym_*_amd64.deb 2>/dev/null) || fail "no -dbgsym package beside $deb"
sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
installed() { dpkg-query -W -f='${Status}' beadranks 2>/dev/null | grep -q "install ok installed"; }
if dpkg-query -W -f='${Status}' beadranks 2>/dev/null | grep -qv "not-installed"; then
  echo "SKIPPED: a beadranks package is already on this machine; the test installs and purges its own"
  exit 0
fi

work=$(mktemp -d /tmp/beadranks-deb-XXXXXX)
dpkg-query -W -f='${Package}\n' | sort >"$work/packages-before"
leave_as_found() {
  set +e
  if dpkg-query -W beadranks >/dev/null 2>&1; then "${sudo[@]}" apt-get purge -y -q beadranks >/dev/null; fi
  dpkg-query -W -f='${Package}\n' | sort >"$work/packages-after"
  local brought
  brought=$(comm -13 "$work/packages-before" "$work/packages-after")
  # shellcheck disable=SC2086  # one package name per word
  [ -z "$brought" ] || "${sudo[@]}" apt-get purge -y -q $brought >/dev/null
  rm -rf "$work"
}
trap leave_as_found EXIT

# 1. Installed as a player installs a downloaded package.
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$deb" >"$work/install.log" 2>&1 ||
  fail "apt-get install: $(cat "$work/install.log")"
installed || fail "beadranks is not installed after apt-get install"
# Debian's layout for games: the program in /usr/games, its data in /usr/share/games/beadranks.
for f in /usr/games/beadranks /usr/share/games/beadranks/graphics-pda.vtp /usr/share/games/beadranks/sounds.vra; do
  [ -s "$f" ] || fail "$f is not installed"
done

# 2. The version the package carries is the program's own.
package_version=$(dpkg-query -W -f='${Version}' beadranks)
program_version=$(/usr/games/beadranks --version | grep -o '[0-9][0-9.]*[0-9]' | head -1)
[ "$package_version" = "$program_version-1" ] ||
  fail "the package is $package_version, the program says $(/usr/games/beadranks --version)"

# 3. Started from another folder with a home of its own: it finds its data in
# /usr/share/games/beadranks, plays 1.5 s and writes its files into the save
# folder it was given, and nowhere else.
mkdir -p "$work/elsewhere" "$work/home" "$work/saves"
(cd "$work/elsewhere" && env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$work/home" \
  /usr/games/beadranks --headless --quit-at 1500 --save-dir "$work/saves") >"$work/run.log" 2>&1 ||
  fail "the installed game did not run: $(cat "$work/run.log")"
for f in config.xml scores.vhs; do [ -s "$work/saves/$f" ] || fail "the game wrote no $f into its save folder"; done
stray=$(find "$work/elsewhere" "$work/home" -mindepth 1)
[ -z "$stray" ] || fail "the game wrote files outside its save folder: $stray"

# 4. The manual page, found by man and read without complaints.
[ "$(man -w beadranks)" = /usr/share/man/man6/beadranks.6.gz ] || fail "man finds $(man -w beadranks 2>&1)"
MANWIDTH=80 man beadranks >"$work/man.txt" 2>"$work/man.err" || fail "man beadranks: $(cat "$work/man.err")"
[ ! -s "$work/man.err" ] || fail "man beadranks complained: $(cat "$work/man.err")"
grep -q "beadranks - line up five balls" "$work/man.txt" || fail "the manual page reads: $(head -5 "$work/man.txt")"

# 5. The launcher: valid, and its command is the installed program on Debian's PATH.
desktop-file-validate /usr/share/applications/beadranks.desktop || fail "desktop-file-validate"
exec_line=$(sed -n 's/^Exec=//p' /usr/share/applications/beadranks.desktop)
[ "$(PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games command -v "${exec_line%% *}")" = /usr/games/beadranks ] ||
  fail "the launcher's Exec=$exec_line is not /usr/games/beadranks on Debian's PATH"
[ -s /usr/share/icons/hicolor/256x256/apps/beadranks.png ] || fail "no icon for the launcher"

# 6. The program is stripped; its debugging information is in the -dbgsym package, by its build ID.
readelf -S /usr/games/beadranks | grep -Eq '\.symtab|\.debug_info' && fail "the installed program is not stripped"
build_id=$(readelf -n /usr/games/beadranks | sed -n 's/.*Build ID: //p')
dpkg-deb -c "$dbgsym" >"$work/dbgsym.list"
grep -q "usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug" "$work/dbgsym.list" ||
  fail "the -dbgsym package holds no debugging information for build ID $build_id"

# 7. Purged: no file, folder or dpkg record of it is left.
dpkg-query -L beadranks >"$work/files"
"${sudo[@]}" apt-get purge -y -q beadranks >"$work/purge.log" 2>&1 || fail "apt-get purge: $(cat "$work/purge.log")"
dpkg-query -W beadranks >/dev/null 2>&1 && fail "dpkg still knows beadranks: $(dpkg-query -W -f='${Status}' beadranks)"
while read -r path; do
  if [ -f "$path" ] || [ -L "$path" ]; then fail "$path is left after the purge"; fi
done <"$work/files"
for folder in /usr/share/games/beadranks /usr/share/doc/beadranks; do
  [ ! -e "$folder" ] || fail "$folder is left after the purge"
done
echo "PASS: installed, played from /usr/games, man page and launcher checked, purged clean"
