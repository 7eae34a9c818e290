#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BeadRanks developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The browser test of the web build: installs the pinned playwright-core
# (package-lock.json) beside this script and plays the page in Debian's
# Chromium, then the same checks in Debian's Firefox ESR.
# Usage: tests/web/run.sh SITE_DIR GAME_PROGRAM DATA_DIR
# (scripts/test.sh runs it on build-web/site with the test build's program).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
[ $# -eq 3 ] || { echo "usage: $0 SITE_DIR GAME_PROGRAM DATA_DIR" >&2; exit 2; }
site=$(realpath "$1") game=$(realpath "$2") data=$(realpath "$3")
# playwright-core never downloads a browser of its own: it drives /usr/bin/chromium and /usr/bin/firefox-esr.
(cd "$here" && npm ci --no-audit --no-fund --loglevel=error)
for browser in chromium firefox; do
  echo "== $browser"
  node "$here/browser_test.mjs" --site "$site" --game "$game" --data "$data" --browser "$browser"
done
