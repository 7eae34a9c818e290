#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BeadRanks developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command under an X server of its own: Xvfb picks a free display
# number itself and reports it (-displayfd), so servers started at the same
# moment by other tests or scripts never end up sharing one.
# Usage: tests/window/with_xvfb.sh WIDTHxHEIGHTxDEPTH COMMAND [ARGS...]
set -euo pipefail
size=$1
shift
fifo=$(mktemp -u /tmp/beadranks-xvfb-XXXXXX)
mkfifo "$fifo"
# -noreset: the server must not start over whenever its last client leaves (an
# xdotool call before the game starts), or the game may come in mid-reset.
Xvfb -displayfd 3 -screen 0 "$size" -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
xpid=$!
trap 'kill "$xpid" 2>/dev/null || true; wait "$xpid" 2>/dev/null || true; rm -f "$fifo"' EXIT
number=""
read -r -t 20 number <"$fifo" || true
[ -n "$number" ] || { echo "with_xvfb: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$number"
# The game's window goes to this server, also when the tests run on a Wayland desktop.
unset WAYLAND_DISPLAY
"$@"
