#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BeadRanks developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing and builds the web page: build-web/site/, a folder
# any static web server can serve. With --serve [PORT] it then serves it on
# 127.0.0.1 (default port 8000) until Ctrl+C.
# The game's data files are drawn by the desktop build's generator, so the
# desktop build comes first (build/, as scripts/play.sh makes it; another
# folder with BEADRANKS_NATIVE_BUILD=DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
install_missing_packages "${BEADRANKS_BUILD_PACKAGES[@]}" "${BEADRANKS_WEB_PACKAGES[@]}"

native=${BEADRANKS_NATIVE_BUILD:-build}
if [ ! -f "$native/CMakeCache.txt" ]; then
  cmake --preset play -B "$native"
fi
cmake --build "$native" -j2 --target game_data

# Debian's Emscripten runs its optimiser's JavaScript tools with Debian's node
# modules (acorn and the like), which node finds only through NODE_PATH.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
data="$(cd "$native" && pwd)/data"
emcmake cmake --preset web -DBEADRANKS_WEB_DATA="$data" >/dev/null
cmake --build --preset web
echo "== the page is in build-web/site/ ($(du -sh build-web/site | cut -f1)): serve that folder"

if [ "${1:-}" = "--serve" ]; then
  port=${2:-8000}
  echo "== playing at http://127.0.0.1:$port/ (Ctrl+C ends)"
  exec python3 -m http.server --bind 127.0.0.1 --directory build-web/site "$port"
fi
