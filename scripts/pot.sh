#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BeadRanks developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes po/beadranks.pot, the template of every text the player sees: the
# game's own (marked with tr() or N_() in src/), the launcher's and the
# AppStream metainfo's. Then brings each language's po/LL.po up to date with
# it (msgmerge), so that a translator sees what is new. Run it after changing
# or adding a text.
# With --check it changes nothing and fails when the template is behind the
# sources, or a language of po/LINGUAS does not pass msgfmt --check or lacks
# a translation (the test "catalogs" runs this).
set -euo pipefail
cd "$(dirname "$0")/.."
check=false
[ "${1:-}" = --check ] && check=true
source scripts/deps.sh
$check || install_missing_packages gettext
version=$(sed -n 's/.*GAME_VERSION\[\] = "\([0-9.]*\)".*/\1/p' src/base/version.h)
# The game's texts in the order of its files; the metainfo's template is read
# under its installed name, by which xgettext knows it.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp dist/io.github.beadranks.BeadRanks.metainfo.xml.in "$work/io.github.beadranks.BeadRanks.metainfo.xml"
# File names without line numbers: the template changes with the texts, not with every edit around them.
xgettext --from-code=UTF-8 --keyword=tr --keyword=N_ --add-comments=TRANSLATORS: --sort-by-file --add-location=file \
  --package-name=BeadRanks --package-version="$version" \
  --msgid-bugs-address=https://github.com/beadranks/BeadRanks/issues \
  --copyright-holder="The BeadRanks developers" -o "$work/game.pot" $(find src -name '*.cpp' -o -name '*.h' | LC_ALL=C sort)
xgettext --from-code=UTF-8 --add-location=file -o "$work/dist.pot" dist/beadranks.desktop "$work/io.github.beadranks.BeadRanks.metainfo.xml"
sed -i "s|$work/|dist/|; s|charset=CHARSET|charset=UTF-8|" "$work/game.pot" "$work/dist.pot"
template=po/beadranks.pot
$check && template=$work/beadranks.pot
msgcat --use-first --add-location=file "$work/game.pot" "$work/dist.pot" -o "$template"
# The template opens with the licence lines of every file of the tree; msginit copies them into a new language.
# REUSE-IgnoreStart
sed -i '1i # SPDX-FileCopyrightText: 2026 The BeadRanks developers\n# SPDX-License-Identifier: GPL-3.0-or-later' "$template"
# REUSE-IgnoreEnd

if $check; then
  if ! diff <(grep -v POT-Creation-Date po/beadranks.pot) <(grep -v POT-Creation-Date "$template") >"$work/diff"; then
    echo "po/beadranks.pot is behind the sources (bash scripts/pot.sh makes it again):"
    head -40 "$work/diff"
    exit 1
  fi
  status=0
  for language in $(grep -v '^#' po/LINGUAS); do
    po=po/$language.po
    said=$(msgfmt --check --statistics -o /dev/null "$po" 2>&1) || { echo "$po: $said"; status=1; continue; }
    case $said in *untranslated* | *fuzzy*) echo "$po: $said"; status=1 ;; esac
    msgcmp "$po" po/beadranks.pot || status=1
  done
  [ $status -eq 0 ] && echo "== the template is current; every language passes msgfmt --check, all translated"
  exit $status
fi
for po in po/*.po; do
  [ -e "$po" ] || continue
  msgmerge --quiet --update --backup=none --no-fuzzy-matching "$po" po/beadranks.pot
done
echo "== po/beadranks.pot: $(grep -c '^msgid ' po/beadranks.pot) texts (the header among them)"
