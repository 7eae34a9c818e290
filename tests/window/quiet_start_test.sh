#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BeadRanks developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What the game prints as a player starts it (run under tests/window/with_xvfb.sh,
# with SDL's drivers left to SDL): its own lines on standard error and nothing
# of the libraries it starts. Without a display: that the display is missing,
# and a non-zero exit. In a window without a sound card: the one line that says
# the game plays silent (nothing where a card plays the sound). In a window
# with sound: nothing. Each without XDG_RUNTIME_DIR, which libraries complain of.
# Usage: quiet_start_test.sh GAME DATA_DIR
set -u
game=$1
data=$2
work=$(mktemp -d /tmp/beadranks-quiet-XXXXXX)
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; [ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
source "$(dirname "$0")/window_lib.sh"  # wait_exit: the bounded wait for the game to end
# SDL left to pick its own drivers, and no runtime folder.
start=(env -u SDL_AUDIODRIVER -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR)

# 1. No display at all.
"${start[@]}" -u DISPLAY -u WAYLAND_DISPLAY "$game" --save-dir "$work/none" --data-dir "$data" 2>"$work/none.err"
status=$?
[ "$status" -ne 0 ] || fail "the game started without a display"
said=$(cat "$work/none.err")
[[ "$said" == "beadranks: no display"*$'\n'"beadranks: cannot open the display" && $(wc -l <"$work/none.err") -eq 2 ]] ||
    fail "without a display the game said: $said"

# 2. A window without a sound card, and 3. one with SDL's sound that plays into nothing, side by side.
"${start[@]}" "$game" --save-dir "$work/silent" --data-dir "$data" --scale 1 2>"$work/silent.err" &
pids+=($!)
"${start[@]}" SDL_AUDIODRIVER=dummy "$game" --save-dir "$work/sound" --data-dir "$data" --scale 1 2>"$work/sound.err" &
pids+=($!)
for p in "${pids[@]}"; do
    timeout 20 xdotool search --sync --pid "$p" --name '^BeadRanks$' >/dev/null || fail "no window: $(cat "$work"/*.err)"
done
sleep 1.5  # whatever comes once the window is there
for p in "${pids[@]}"; do
    kill -TERM "$p"
    pid=$p
    wait_exit 20 SIGTERM
    [ $code -eq 0 ] || fail "SIGTERM ended the game with $code"
done
pids=()
silent_line=""
grep -qE '^ *[0-9]+ \[' /proc/asound/cards 2>/dev/null || silent_line="beadranks: no sound device: playing silent"
[ "$(cat "$work/silent.err")" = "$silent_line" ] ||
    fail "in a window ${silent_line:+without a sound card }the game said: $(cat "$work/silent.err")" \
        "(expected: ${silent_line:-nothing})"
[ ! -s "$work/sound.err" ] || fail "in a window with sound the game said: $(cat "$work/sound.err")"
echo "1 passed, 0 failed"
