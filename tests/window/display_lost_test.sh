#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BeadRanks developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The display taken from under a game (run under tests/window/with_xvfb.sh): a
# saved game is continued in the real window, which takes it out of back.dat,
# and then
#   - the window is destroyed from outside (xdotool windowclose, as a window
#     manager's kill does): the game closes as by its close button, exit 0;
#   - the game's connection to the X server is cut (xdotool windowkill, as xkill
#     does): the game saves and ends with 1.
# Either way a later start continues the game, on the board it had.
# Usage: display_lost_test.sh GAME DATA_DIR
set -u
game=$1
data=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d /tmp/beadranks-display-lost-XXXXXX)
fail() { echo "FAIL: $*"; exit 1; }
source "$here/window_lib.sh"
trap '[ -n "$pid" ] && kill -KILL $pid 2>/dev/null; [ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT

# A saved Easy game, from a folder past the first launches (no offer of the example).
start=$work/start
lay_out_saved_game "$start" "$work/new.json"
board=$(value "$work/new.json" game cells)
board_box=$(board_box "$work/new.json") || fail "no board in the headless dump"
# The pictures the window must come to: the title, the level choice with
# Continue Last Game, the continued board.
cp -r "$start" "$work/ref"
printf '1200 tap 120 105\n2200 tap 120 50\n4200 close\n' >"$work/ref.txt"
headless --save-dir "$work/ref" --script "$work/ref.txt" --screenshot-at 1000 "$work/title.png" \
    --screenshot-at 2100 "$work/level.png" --screenshot-at 3700 "$work/board.png"
for name in title level board; do reference "$name"; done

for way in windowclose windowkill; do
    save=$work/save-$way
    cp -r "$start" "$save"
    start_window_game --save-dir "$save"
    wait_window_picture title 100x12+68+104 100x12+68+138
    click 120 105  # Play Game
    wait_window_picture level 100x10+70+44 100x10+70+77
    click 120 50  # Continue Last Game
    wait_window_picture board "$board_box"
    xdotool "$way" "$wid" || fail "xdotool $way failed"
    wait_exit 20 "xdotool $way"
    case $way in
        windowclose) [ $code -eq 0 ] || fail "a window destroyed from outside ended the game with $code" ;;
        windowkill) [ $code -eq 1 ] || fail "a connection cut ended the game with $code" ;;
    esac
    grep -q "^beadranks: .*sav" "$work/game.err" || fail "after $way the game said: $(cat "$work/game.err")"
    printf '500 tap 120 105\n1500 tap 120 50\n3500 close\n' >"$work/check.txt"
    headless --save-dir "$save" --script "$work/check.txt" --state-at 3000 "$work/check.json"
    [ "$(value "$work/check.json" screenName)" = '"In Game"' ] || fail "after $way Continue did not reach a game"
    [ "$(value "$work/check.json" game cells)" = "$board" ] || fail "after $way the continued board is not the game's"
done
echo "1 passed, 0 failed"
