#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BeadRanks developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A game played in the real window (run under tests/window/with_xvfb.sh): from the title to the
# level choice (its picture checked against the headless program's), into a
# saved game, one ball moved with two clicks and taken back with the right
# button, picked and put back with it, then the window's close button:
# exit code 0 and a "back.dat" that holds the game as it was before the move.
# The saved game is laid out by the headless program first, so the board is
# known; every later check reads the game back headless too.
# Usage: real_window_game_test.sh GAME DATA_DIR
set -u
game=$1
data=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d /tmp/beadranks-window-game-XXXXXX)
pid=""
trap '[ -n "$pid" ] && kill $pid 2>/dev/null; [ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
headless() { "$game" --headless --data-dir "$data" "$@" >/dev/null 2>"$work/headless.err" || fail "headless run: $(cat "$work/headless.err")"; }
# The JSON value at a path of keys in a state dump.
value() { python3 -c 'import json,sys; d=json.load(open(sys.argv[1]))
for k in sys.argv[2:]: d=d[int(k)] if isinstance(d,list) else d[k]
print(json.dumps(d))' "$@"; }

# 1. A new Easy game, left by closing: the exit hook saves it.
save=$work/save
printf '500 tap 120 187\n1500 tap 120 108\n2700 tap 120 62\n6500 close\n' >"$work/new.txt"
headless --save-dir "$save" --script "$work/new.txt" --state-at 6000 "$work/new.json"
[ -s "$save/back.dat" ] || fail "the headless game left no back.dat"

# A ball that can move and a free cell it can reach, from the saved board.
read -r fromCol fromRow toCol toRow colour < <(python3 - "$work/new.json" <<'PY'
import json, sys
cells = json.load(open(sys.argv[1]))["game"]["cells"]  # rows of columns
free = lambda c, r: 0 <= c < 9 and 0 <= r < 9 and cells[r][c] < 0
for r in range(9):
    for c in range(9):
        if cells[r][c] < 0 or not any(free(c + dc, r + dr) for dc, dr in ((1,0),(-1,0),(0,1),(0,-1))):
            continue
        seen, todo = {(c, r)}, [(c, r)]
        while todo:  # the free cells the ball can reach
            x, y = todo.pop()
            for dx, dy in ((1,0),(-1,0),(0,1),(0,-1)):
                n = (x + dx, y + dy)
                if n not in seen and free(*n):
                    seen.add(n); todo.append(n)
        targets = sorted((abs(x - c) + abs(y - r), x, y) for x, y in seen if (x, y) != (c, r))
        far = targets[-1]
        print(c, r, far[1], far[2], cells[r][c]); sys.exit(0)
sys.exit(1)
PY
) || fail "no movable ball on the saved board"

# 2. The reference picture of the level choice with a saved game, headless.
cp -r "$save" "$work/ref"
printf '500 tap 120 187\n1500 tap 120 108\n3500 close\n' >"$work/ref.txt"
headless --save-dir "$work/ref" --script "$work/ref.txt" --screenshot-at 3000 "$work/ref.png"

# 3. The real window: Skip, Play Game, the level choice, Continue, two clicks.
SDL_AUDIODRIVER=dummy "$game" --save-dir "$save" --data-dir "$data" --scale 2 &
pid=$!
wid=$(timeout 20 xdotool search --sync --name '^BeadRanks$' | head -n 1)
[ -n "$wid" ] || fail "no window"
xdotool windowfocus --sync "$wid" 2>/dev/null
# The board's top-left cell and the cells' size in the picture (src/content/page_layout.h).
BOARD_LEFT=12 BOARD_TOP=67 CELL_PIXELS=24
click_cell() { click $((BOARD_LEFT + CELL_PIXELS * $1 + CELL_PIXELS / 2)) $((BOARD_TOP + CELL_PIXELS * $2 + CELL_PIXELS / 2)) "$3"; }
click() { xdotool mousemove --window "$wid" $(($1 * 2)) $(($2 * 2)) mousedown 1; sleep 0.1; xdotool mouseup 1; sleep "${3:-1.2}"; }
sleep 1
click 120 187  # Skip Example
click 120 108  # Play Game
xdotool key F12
for _ in $(seq 50); do ls "$save"/screenshot-*.png >/dev/null 2>&1 && break; sleep 0.1; done
shot=$(ls "$save"/screenshot-*.png 2>/dev/null | head -n 1)
[ -n "$shot" ] || fail "F12 wrote no screenshot of the level choice"
# The buttons stand on the scrolling backdrop: compare their insides, where
# the two pictures must agree to the pixel.
for box in 120x12+60+44 120x12+60+77 120x12+60+102 120x12+60+127 120x12+60+160; do
    diff=$(compare -metric AE -crop "$box" "$shot" "$work/ref.png" null: 2>&1)
    [ "$diff" = "0" ] || fail "the level choice differs from the headless picture in $box ($diff pixels)"
done
click 120 50 2  # Continue Last Game
click_cell "$fromCol" "$fromRow" 0.6
click_cell "$toCol" "$toRow" 1.5
# The right button on the board takes the move back; with a ball picked it
# puts the ball back, so that the next click on the free cell moves nothing.
xdotool mousemove --window "$wid" 240 300 click 3
sleep 1
click_cell "$fromCol" "$fromRow" 0.6
xdotool mousemove --window "$wid" 240 300 click 3
sleep 0.6
click_cell "$toCol" "$toRow" 1.5

# 4. The window's close button: the game is saved on the way out.
python3 "$here/close_window.py" "$wid" || fail "could not ask the window to close"
wait "$pid"
code=$?
pid=""
[ $code -eq 0 ] || fail "closing the window ended the game with $code"

# 5. back.dat holds the game, with the ball where it was moved to.
printf '500 tap 120 187\n1500 tap 120 108\n2700 tap 120 50\n4500 close\n' >"$work/check.txt"
headless --save-dir "$save" --script "$work/check.txt" --state-at 4000 "$work/check.json"
[ "$(value "$work/check.json" screenName)" = '"In Game"' ] || fail "Continue did not reach the game"
[ "$(value "$work/check.json" game cells "$fromRow" "$fromCol")" = "$colour" ] &&
    [ "$(value "$work/check.json" game cells "$toRow" "$toCol")" = "-1" ] ||
    fail "the saved game does not hold the move ($fromCol,$fromRow) -> ($toCol,$toRow) taken back"
echo "1 passed, 0 failed"
