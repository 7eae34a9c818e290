#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BeadRanks developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package the way a Debian maintainer does and checks it with
# lintian: build-deb/beadranks_VERSION-1_amd64.deb, its -dbgsym and the .changes.
# Installs what is missing first (Debian's packaging tools and the packages of
# debian/control's Build-Depends, through apt-get build-dep).
#
# The package is built from a copy of the tree (the files git knows and any new
# ones it does not ignore) in build-deb/beadranks-VERSION/, so nothing is
# written beside the repository or into it. The version is the game's own
# (src/base/version.h): the copy's debian/changelog is written from it here,
# dated the day that version was released.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
install_missing_packages "${BEADRANKS_DEB_PACKAGES[@]}"
if ! dpkg-checkbuilddeps >/dev/null 2>&1; then
  echo "Installing the package's build dependencies"
  sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -q
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get build-dep -y -q --no-install-recommends ./
fi

version=$(sed -n 's/.*GAME_VERSION\[\] = "\([0-9.]*\)".*/\1/p' src/base/version.h)
released=$(sed -n 's/.*GAME_RELEASE_DATE\[\] = "\([0-9-]*\)".*/\1/p' src/base/version.h)
[ -n "$version" ] && [ -n "$released" ] || { echo "no version in src/base/version.h" >&2; exit 1; }
maintainer=$(sed -n 's/^Maintainer: //p' debian/control)

out=build-deb
stage=$out/beadranks-$version
rm -rf "$out"
mkdir -p "$stage"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z --cached --others --exclude-standard |
    xargs -0 -r sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' sh | tar --null -T - -cf -
else  # an unpacked source tarball: everything but the builds
  tar --exclude='./build*' --exclude=node_modules --exclude=./.cache -cf - .
fi | tar -xf - -C "$stage"
cat >"$stage/debian/changelog" <<CHANGELOG
beadranks ($version-1) unstable; urgency=medium

  * BeadRanks $version, packaged for Debian.

 -- $maintainer  $(LC_ALL=C date -u -R -d "$released 12:00")
CHANGELOG

(cd "$stage" && dpkg-buildpackage -b -us -uc)
changes=$out/beadranks_${version}-1_$(dpkg-architecture -qDEB_HOST_ARCH).changes
echo "== lintian"
lintian --fail-on error,warning --info "$changes"
echo "== $(ls "$out"/*.deb | tr '\n' ' ')"
