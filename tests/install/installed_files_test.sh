#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BeadRanks developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What the install puts under the prefix: exactly the program (stripped), its
# data files, the launcher, its icons (each as large as its folder says), the
# AppStream metainfo and the manual page. The launcher, the metainfo and the manual page
# pass their validators (each skipped only when its tool is missing) and agree
# with the program: its command, icon, version and every option it takes.
# Usage: installed_files_test.sh CMAKE BUILD_DIR SOURCE_DIR BINDIR DATADIR MANDIR
# shellcheck source=install_into.sh
source "$(dirname "$0")/install_into.sh" "$@"

id=io.github.beadranks.BeadRanks
program=$prefix/$bindir/beadranks
desktop=$prefix/$datadir/applications/beadranks.desktop
metainfo=$prefix/$datadir/metainfo/$id.metainfo.xml
manpage=$prefix/$mandir/man6/beadranks.6
icons=$prefix/$datadir/icons/hicolor
skipped() { echo "skipped: $1 is not installed"; }

# 1. Exactly the files wanted; the icons are those the build drew.
expected=$(
  printf '%s\n' "$bindir/beadranks" "$datadir/applications/beadranks.desktop" "$datadir/metainfo/$id.metainfo.xml" \
    "$mandir/man6/beadranks.6"
  for f in graphics-pda.vtp logo-pda.vtp font-pda.vtp desktop-pda.vtp board-19.vtp board-24.vtp board-30.vtp sounds.vra; do
    echo "$datadir/beadranks/data/$f"
  done
  grep -v '^#' "$source_dir/po/LINGUAS" | sed "s|.*|$datadir/beadranks/data/locale/&.mo|"
  (cd "$build/icons" && find hicolor -name beadranks.png | sed "s|^|$datadir/icons/|")
)
actual=$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort)
[ "$actual" = "$(sort <<<"$expected")" ] ||
  fail "the installed files are not the ones wanted: $(diff <(sort <<<"$expected") <(echo "$actual"))"
[ -x "$program" ] || fail "$program is not executable"
# Installed stripped: no symbol table, no debugging information (unless the build
# was told to leave that to a packager's tools).
if grep -qx 'BEADRANKS_INSTALL_STRIP:BOOL=OFF' "$build/CMakeCache.txt"; then
  echo "not stripped: BEADRANKS_INSTALL_STRIP is OFF"
else
  sections=$(readelf -SW "$program") || fail "readelf cannot read $program"
  extra=$(grep -oE '\.(symtab|debug_[a-z_]+)' <<<"$sections" | sort -u | paste -sd' ')
  [ -z "$extra" ] || fail "the installed program is not stripped: it holds $extra"
fi
# The icon theme's fallback size.
[ -f "$icons/48x48/apps/beadranks.png" ] || fail "no 48x48 icon"
for icon in "$icons"/*/apps/beadranks.png; do
  folder=$(basename "$(dirname "$(dirname "$icon")")")
  # A PNG's width and height are the big-endian words at bytes 16 and 20.
  size=$(od -An -tu1 -j16 -N8 "$icon" | awk '{ printf "%dx%d", $3 * 256 + $4, $7 * 256 + $8 }')
  [ "$size" = "$folder" ] || fail "the icon in $folder is $size"
done

# 2. The launcher: valid, starting the installed program, with an installed icon.
if command -v desktop-file-validate >/dev/null; then
  # Its hints count too: one says the launcher would land in a catch-all menu.
  said=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate rejects the launcher: $said"
  [ -z "$said" ] || fail "desktop-file-validate: $said"
else
  skipped desktop-file-validate
fi
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
[ -x "$prefix/$bindir/${exec_line%% *}" ] || fail "the launcher starts $exec_line, which is not installed"
icon_name=$(sed -n 's/^Icon=//p' "$desktop")
[ -f "$icons/48x48/apps/$icon_name.png" ] || fail "the launcher's icon $icon_name is not installed"

# 3. The metainfo: valid by the validator's strictest reading, launching the installed launcher,
# releasing the program's own version with notes, and with what the software centres ask for: a
# summary of at most 35 characters in every language, and screenshots of docs/screenshots/ with
# captions, at least 620 pixels on their long side.
if command -v appstreamcli >/dev/null; then
  said=$(appstreamcli validate --no-net --pedantic --explain "$metainfo" 2>&1) || fail "appstreamcli rejects the metainfo: $said"
  echo "$said"
  # Every note counts, pedantic ones too, but two no change of the file answers: the capitals of
  # the id, which stays as published, and <developer>, which the stores ask for in place of the
  # deprecated <developer_name> and Debian 12's AppStream 0.16 does not know yet.
  notes=$(grep -E '^[EWIP]: ' <<<"$said" |
    grep -Ev '^P: [^ ]+ cid-contains-uppercase-letter |^I: [^ ]+ unknown-tag developer$' || true)
  [ -z "$notes" ] || fail "appstreamcli finds fault with the metainfo: $notes"
else
  skipped appstreamcli
fi
version=$("$program" --version | awk '{ print $2 }')
read -r launchable release notes shots < <(python3 - "$metainfo" <<'PY'
import sys, xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
images = [i.text.rsplit("/main/", 1)[-1] for i in root.iter("image")]
release = root.find("releases/release")
notes = "".join(release.find("description").itertext()).split() if release.find("description") is not None else []
print(root.findtext("launchable"), release.get("version"), len(notes), ",".join(images))
PY
)
[ "$launchable" = "$(basename "$desktop")" ] || fail "the metainfo launches $launchable"
[ "$release" = "$version" ] || fail "the metainfo's release is $release, the program's version $version"
[ "$notes" -gt 0 ] || fail "the metainfo's release $release says nothing of what it brought"
[ -n "$shots" ] || fail "the metainfo shows no screenshots"
for shot in ${shots//,/ }; do
  [[ "$shot" == docs/screenshots/*.png && -f "$source_dir/$shot" ]] || fail "the metainfo shows $shot, not in docs/screenshots/"
  size=$(od -An -tu1 -j16 -N8 "$source_dir/$shot" | awk '{ w = $3 * 256 + $4; h = $7 * 256 + $8; print (w > h ? w : h) }')
  [ "$size" -ge 620 ] || fail "the screenshot $shot is $size pixels on its long side, less than 620"
done
long=$(python3 - "$metainfo" <<'PY'
import sys, xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
lang = "{http://www.w3.org/XML/1998/namespace}lang"
for s in root.findall("summary"):
    if len(s.text) > 35:
        print(f"{s.get(lang, 'en')}: {s.text!r} ({len(s.text)})")
for shot in root.iter("screenshot"):
    if not (shot.findtext("caption") or "").strip():
        print(f"no caption for {shot.findtext('image')}")
PY
)
[ -z "$long" ] || fail "the metainfo falls short of the software centres' guidelines: $long"

# 4. The manual page: formatted without a warning, of this version, listing every option.
if command -v groff >/dev/null; then
  warnings=$(groff -man -Tutf8 -ww -z "$manpage" 2>&1) || fail "groff cannot format the manual page: $warnings"
  [ -z "$warnings" ] || fail "groff warns about the manual page: $warnings"
else
  skipped groff
fi
grep -q "^\.TH BEADRANKS 6 .*\"BeadRanks $version\"" "$manpage" || fail "the manual page is not of version $version"
options=$("$program" --help | grep -o -- '--[a-z][a-z-]*' | sort -u)
[ -n "$options" ] || fail "beadranks --help names no options"
# The tags of the entries under OPTIONS (the line after each .TP).
described=$(sed -n '/^\.SH OPTIONS/,/^\.SH [^O]/{/^\.TP/{n;s/\\-/-/gp}}' "$manpage")
for option in $options; do
  # Tagged ".B --mute" or ".BI --scale " n"".
  grep -Eq -- "^\.BI? $option( |$)" <<<"$described" || fail "the manual page has no entry for $option under OPTIONS"
done
echo "the installed files are complete and valid"
