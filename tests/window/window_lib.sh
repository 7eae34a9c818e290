# SPDX-FileCopyrightText: 2026 The BeadRanks developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the real-window tests share (sourced; they run under with_xvfb.sh): the
# game started in a window at scale 2, waits that end when the window shows a
# picture the headless program drew or when the game has ended, each bounded
# and naming what it waited for, and clicks sent once their target is shown.
# Needs $game, $data, $work and $here set, and a fail function.

pid=""
wid=""
# The game on the headless back end, quiet unless it fails.
headless() { "$game" --headless --data-dir "$data" "$@" >/dev/null 2>"$work/headless.err" || fail "headless run: $(cat "$work/headless.err")"; }
# The JSON value at a path of keys in a state dump.
value() { python3 -c 'import json,sys; d=json.load(open(sys.argv[1]))
for k in sys.argv[2:]: d=d[int(k)] if isinstance(d,list) else d[k]
print(json.dumps(d))' "$@"; }
# Where the board of a state dump lies (its "board": columns, rows, the first
# cell's corner, the cell's side), so that no test names the layout itself:
# cell_centre DUMP COL ROW prints the picture's point at the centre of that
# cell, "X Y" (and fails for a cell the board has not); board_box DUMP the
# board's box, WxH+X+Y.
board_of() {
    python3 -c 'import json,sys
b = json.load(open(sys.argv[1]))["board"]
if len(sys.argv) == 2:
    print("%dx%d+%d+%d" % (b["cell"] * b["columns"], b["cell"] * b["rows"], b["left"], b["top"]))
else:
    c, r = int(sys.argv[2]), int(sys.argv[3])
    if not (0 <= c < b["columns"] and 0 <= r < b["rows"]): sys.exit("no cell %d %d on that board" % (c, r))
    print(b["left"] + b["cell"] * c + b["cell"] // 2, b["top"] + b["cell"] * r + b["cell"] // 2)' "$@"
}
cell_centre() { board_of "$1" "$2" "$3"; }
board_box() { board_of "$1"; }
# Clicks the centre of cell COL ROW of the board of DUMP, with the test's click.
click_cell() {
    local at
    at=$(cell_centre "$1" "$2" "$3") || fail "no cell $2 $3 in the board of $1"
    click $at
}
# A folder past the first launches (no offer of the example game) holding a
# new Easy game saved, laid out headless: Play Game, New Easy Game, close. The
# state dump before the close goes to JSON.
lay_out_saved_game() {
    local folder=$1 json=$2
    mkdir -p "$folder"
    printf '<?xml version="1.0" encoding="UTF-8" ?>\n<VantorXML>\n\t<Plays>8</Plays>\n</VantorXML>\n' >"$folder/config.xml"
    printf '500 tap 120 105\n1500 tap 120 62\n6500 close\n' >"$work/new.txt"
    headless --save-dir "$folder" --script "$work/new.txt" --state-at 6000 "$json"
    [ -s "$folder/back.dat" ] || fail "the headless game left no back.dat"
}
# Starts the game in a window at scale 2 with the given arguments (after its
# save folder); sets pid and wid once the window is mapped.
start_window_game() {
    SDL_AUDIODRIVER=dummy "$game" --data-dir "$data" --scale 2 "$@" 2>"$work/game.err" &
    pid=$!
    wid=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" --name '^BeadRanks$' 2>/dev/null | head -n 1)
    [ -n "$wid" ] || fail "no window mapped within 20 s: $(cat "$work/game.err")"
    # The pointer off the window (it opens in the middle of the screen): a button
    # under it would glow, and the window would never show the headless picture.
    xdotool mousemove 0 0
}
# A headless frame as the reference a wait looks for: NAME.ppm from NAME.png.
reference() { convert "$work/$1.png" "ppm:$work/$1.ppm" || fail "cannot convert $1.png"; }
# Waits up to 20 s for the window to show FRAME's BOXES (WxH+X+Y in the
# picture's pixels) exactly, at scale 2 at the window's corner: the frame has
# been drawn, so the screen it shows takes input.
wait_window_picture() {
    local frame=$1
    shift
    for _ in $(seq 60); do
        kill -0 "$pid" 2>/dev/null || fail "the game ended while the $frame picture was awaited: $(cat "$work/game.err")"
        if import -window "$wid" -depth 8 "ppm:$work/shown.ppm" 2>/dev/null &&
            [ "$(python3 "$here/find_picture.py" locate "$work/shown.ppm" "$work/$frame.ppm" 2 "$@")" = "0 0" ]; then
            return 0
        fi
        sleep 0.3
    done
    cp "$work/shown.ppm" "$work/missing-$frame.ppm" 2>/dev/null
    fail "the window did not show the $frame picture within 20 s"
}
# Clicks the picture's point X Y: a press held over a frame, as a hand does.
click() {
    xdotool mousemove --window "$wid" $(($1 * 2)) $(($2 * 2)) mousedown 1
    sleep 0.1
    xdotool mouseup 1
}
# Waits up to SECONDS for the game to end; fails naming what it should have
# answered; sets code to its exit status.
wait_exit() {
    local seconds=$1 what=$2
    for _ in $(seq $((seconds * 10))); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "the game did not end within $seconds s of $what"
    wait "$pid"
    code=$?
    pid=""
}
