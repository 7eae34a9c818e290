#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BeadRanks developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A game played in the real window (run under tests/window/with_xvfb.sh): from the title to the
# level choice (its picture checked against the headless program's), into a
# saved game, one ball moved with two clicks and taken back with the right
# button, picked and put back with it, then the window's close button:
# exit code 0 and a saved game that holds the game as it was before the move.
# The saved game is laid out by the headless program first, so the board is
# known; every later check reads the game back headless too. With a board's
# key (small, large) the same game is played on that board, chosen as the
# level choice keeps it in config.xml, and saved in its own file.
# Usage: real_window_game_test.sh GAME DATA_DIR [BOARD]
set -u
game=$1
data=$2
board_key=${3:-classic}
saved_file=back.dat
[ "$board_key" = classic ] || saved_file=back-$board_key.dat
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d /tmp/beadranks-window-game-XXXXXX)
fail() { echo "FAIL: $*"; exit 1; }
source "$here/window_lib.sh"
trap '[ -n "$pid" ] && kill $pid 2>/dev/null; [ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT

# 1. A new Easy game, left by closing: the exit hook saves it.
save=$work/save
if [ "$board_key" != classic ]; then
  mkdir -p "$save"
  printf '<?xml version="1.0" encoding="UTF-8"?>\n<VantorXML>\n\t<Board>%s</Board>\n</VantorXML>\n' "$board_key" >"$save/config.xml"
fi
printf '500 tap 120 187\n1500 tap 120 108\n2700 tap 120 62\n6500 close\n' >"$work/new.txt"
headless --save-dir "$save" --script "$work/new.txt" --state-at 6000 "$work/new.json"
[ -s "$save/$saved_file" ] || fail "the headless game left no $saved_file"
# Where the board and its cells lie, from the dump: the saved game's board is the window's.
board=$(board_box "$work/new.json") || fail "no board in the headless dump"
grep -q "\"board\":{\"rules\":\"$board_key\"" "$work/new.json" || fail "the headless game was not on the $board_key board"

# A ball that can move and a free cell it can reach, from the saved board.
read -r fromCol fromRow toCol toRow colour < <(python3 - "$work/new.json" <<'PY'
import json, sys
dump = json.load(open(sys.argv[1]))
cells, columns, rows = dump["game"]["cells"], dump["board"]["columns"], dump["board"]["rows"]  # rows of columns
free = lambda c, r: 0 <= c < columns and 0 <= r < rows and cells[r][c] < 0
for r in range(rows):
    for c in range(columns):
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

# 2. The reference pictures, headless, each once its buttons have slid in: the
# offer of the example, the title, the level choice with a saved game, the
# continued board.
cp -r "$save" "$work/ref"
printf '2500 tap 120 187\n3500 tap 120 108\n4700 tap 120 50\n7500 close\n' >"$work/ref.txt"
headless --save-dir "$work/ref" --script "$work/ref.txt" --screenshot-at 2400 "$work/offer.png" \
    --screenshot-at 3400 "$work/title.png" --screenshot-at 4600 "$work/ref.png" --screenshot-at 7000 "$work/board.png"
for name in offer title ref board; do reference "$name"; done

# Waits up to 10 s until the window's picture stays the same over 0.4 s:
# what a click started (a ball's run, new balls rolling in) has ended.
wait_still() {
    import -window "$wid" -depth 8 "ppm:$work/still-a.ppm" 2>/dev/null
    for _ in $(seq 25); do
        sleep 0.4
        import -window "$wid" -depth 8 "ppm:$work/still-b.ppm" 2>/dev/null
        cmp -s "$work/still-a.ppm" "$work/still-b.ppm" && return 0
        mv "$work/still-b.ppm" "$work/still-a.ppm"
    done
    fail "the window's picture did not stand still within 10 s of $1"
}

# 3. The real window: Skip, Play Game, the level choice, Continue, two clicks;
# each click once the window shows the screen it is meant for. The run is
# recorded, to be replayed from the folder as it was.
cp -r "$save" "$work/before"
start_window_game --save-dir "$save" --record "$work/run.rec"
xdotool windowfocus --sync "$wid" 2>/dev/null
on_cell() { click_cell "$work/new.json" "$@"; }
right_click() { xdotool mousemove --window "$wid" 240 300 click 3; }
wait_window_picture offer 100x10+70+146 100x10+70+182
click 120 187  # Skip Example
wait_window_picture title 100x12+68+104 100x12+68+138
click 120 108  # Play Game
wait_window_picture ref 100x10+70+44 100x10+70+77
xdotool key F12
for _ in $(seq 100); do ls "$save"/screenshot-*.png >/dev/null 2>&1 && break; sleep 0.1; done
shot=$(ls "$save"/screenshot-*.png 2>/dev/null | head -n 1)
[ -n "$shot" ] || fail "F12 wrote no screenshot of the level choice within 10 s"
# The buttons stand on the scrolling backdrop: compare their insides, where
# the two pictures must agree to the pixel.
for box in 120x12+60+44 120x12+60+77 120x12+60+102 120x12+60+127 120x12+60+160; do
    diff=$(compare -metric AE -crop "$box" "$shot" "$work/ref.png" null: 2>&1)
    [ "$diff" = "0" ] || fail "the level choice differs from the headless picture in $box ($diff pixels)"
done
click 120 50  # Continue Last Game
wait_window_picture board "$board"
on_cell "$fromCol" "$fromRow"
sleep 0.5  # the pick: the picked ball wobbles, so the picture never stands still
on_cell "$toCol" "$toRow"
wait_still "the move"
# The right button on the board takes the move back; with a ball picked it
# puts the ball back, so that the next click on the free cell moves nothing.
right_click
wait_still "the undo"
on_cell "$fromCol" "$fromRow"
sleep 0.5
right_click
wait_still "putting the ball back"
on_cell "$toCol" "$toRow"
wait_still "the click on a free cell"

# 4. The window's close button: the game is saved on the way out.
python3 "$here/close_window.py" "$wid" || fail "could not ask the window to close"
wait_exit 20 "the window's close button"
[ $code -eq 0 ] || fail "closing the window ended the game with $code"

# 5. The saved game holds the game, with the ball where it was moved to.
printf '500 tap 120 187\n1500 tap 120 108\n2700 tap 120 50\n4500 close\n' >"$work/check.txt"
headless --save-dir "$save" --script "$work/check.txt" --state-at 4000 "$work/check.json"
[ "$(value "$work/check.json" screenName)" = '"In Game"' ] || fail "Continue did not reach the game"
[ "$(value "$work/check.json" game cells "$fromRow" "$fromCol")" = "$colour" ] &&
    [ "$(value "$work/check.json" game cells "$toRow" "$toCol")" = "-1" ] ||
    fail "the saved game does not hold the move ($fromCol,$fromRow) -> ($toCol,$toRow) taken back"
# 6. The clicks landed on the cells meant: the recorded run, replayed from the
# folder it started from, shows the ball at the cell clicked after the move
# (its own cell may take a new ball) and back at its own cell, the other free,
# before it and after the undo; nothing else moves it there.
ms=$(awk '$1 == "tick" { if (first == "") first = $2; last = $2 } END { print last - first }' "$work/run.rec")
step=$((ms / 60 + 1))  # 60 state dumps, the most a run takes: a move is in sight for a second or more
args=()
for ((t = 0; t < ms; t += step)); do args+=(--state-at "$t" "$work/dump-$t.json"); done
"$game" --headless --save-dir "$work/before" --data-dir "$data" --script "$work/run.rec" "${args[@]}" \
    >/dev/null 2>"$work/replay.err" || fail "the replay of the window's run failed: $(cat "$work/replay.err")"
moves=$(for ((t = 0; t < ms; t += step)); do
    [ -f "$work/dump-$t.json" ] || continue
    # Only the board in play counts: before the game the cells hold the program's start values.
    python3 -c 'import json,sys; d=json.load(open(sys.argv[1])); c=d["game"]["cells"]; f,g,t,u,k=map(int,sys.argv[2:])
print("" if d["screenName"] != "In Game" else "moved" if c[u][t] == k else "back" if c[g][f] == k and c[u][t] < 0 else "")' \
        "$work/dump-$t.json" "$fromCol" "$fromRow" "$toCol" "$toRow" "$colour"
done | grep . | uniq | paste -sd, -)
[ "$moves" = back,moved,back ] || fail "the clicks on ($fromCol,$fromRow) and ($toCol,$toRow) did not move the ball there and back: $moves"
echo "1 passed, 0 failed"
