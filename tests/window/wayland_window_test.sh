#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BeadRanks developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The game in a native Wayland window (run under tests/window/with_xvfb.sh): a
# weston compositor of the test's own on its X11 back end, in a runtime folder
# of the test's own. Its window on X is the compositor's output: xdotool's
# clicks and keys there reach the game as Wayland input, and a capture of it is
# what the compositor shows.
#   - With DISPLAY and WAYLAND_DISPLAY both set, the game's window is no X
#     window: the compositor shows the title while the X server holds no window
#     of the game.
#   - With DISPLAY unset (the X11 driver cannot run), a second start asks the
#     first instance forward and says the desktop decides; clicks go from the
#     title to the level choice, continue a saved game and move a ball; P pauses.
#   - What the compositor shows then is the headless program's frame at that
#     moment, pixel for pixel, at scale 2.
#   - SIGTERM closes the game and saves it.
# The window's run is recorded and replayed headless: the replay must not
# diverge, and tells the screens the game went through, its board and the
# frame it showed.
# Usage: wayland_window_test.sh GAME DATA_DIR
set -u
unset SDL_VIDEODRIVER  # the game chooses its driver itself
game=$1
data=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d /tmp/beadranks-wayland-XXXXXX)
run=$work/run  # the compositor's runtime folder: its socket and lock
mkdir -m 700 "$run"
socket=beadranks-test
pid=""
weston=""
cleanup() {
    [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
    if [ -n "$weston" ]; then
        kill -TERM "$weston" 2>/dev/null
        for _ in $(seq 50); do kill -0 "$weston" 2>/dev/null || break; sleep 0.1; done
        kill -KILL "$weston" 2>/dev/null
        wait "$weston" 2>/dev/null
    fi
    [ -n "${KEEP:-}" ] || rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*"
    [ -f "$work/weston.log" ] && tail -n 5 "$work/weston.log"
    exit 1
}
source "$here/window_lib.sh"  # headless, value, lay_out_saved_game, board_box, click_cell, wait_exit
# The game on the compositor, as a Wayland client, in place of the (sub)shell; more arguments go to the game.
wayland_game() {
    XDG_RUNTIME_DIR=$run WAYLAND_DISPLAY=$socket SDL_AUDIODRIVER=dummy exec "$game" --data-dir "$data" --scale 2 "$@"
}

# 1. The saved game the window continues, laid out headless from a folder past
# the first launches (no offer of the example game): Play Game, New Easy Game, close.
start=$work/start
lay_out_saved_game "$start" "$work/new.json"
# A ball that can move and the free cell farthest from it that it can reach.
read -r fromCol fromRow toCol toRow colour < <(python3 - "$work/new.json" <<'PY'
import json, sys
dump = json.load(open(sys.argv[1]))
cells, columns, rows = dump["game"]["cells"], dump["board"]["columns"], dump["board"]["rows"]  # rows of columns
free = lambda c, r: 0 <= c < columns and 0 <= r < rows and cells[r][c] < 0
for r in range(rows):
    for c in range(columns):
        if cells[r][c] < 0:
            continue
        seen, todo = {(c, r)}, [(c, r)]
        while todo:
            x, y = todo.pop()
            for n in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
                if n not in seen and free(*n):
                    seen.add(n); todo.append(n)
        if len(seen) > 1:
            far = max((abs(x - c) + abs(y - r), x, y) for x, y in seen)
            print(c, r, far[1], far[2], cells[r][c]); sys.exit(0)
sys.exit(1)
PY
) || fail "no movable ball on the saved board"
# The pictures the window must come to: the title, the level choice with
# Continue Last Game, the continued board. Where they stand still (the
# buttons' insides, the board) tells where the window is and which screen it shows.
cp -r "$start" "$work/ref"
printf '1200 tap 120 105\n2200 tap 120 50\n4200 close\n' >"$work/ref.txt"
headless --save-dir "$work/ref" --script "$work/ref.txt" --screenshot-at 1000 "$work/title.png" \
    --screenshot-at 2100 "$work/level.png" --screenshot-at 3700 "$work/board.png"
for name in title level board; do convert "$work/$name.png" "ppm:$work/$name.ppm"; done
TITLE_BOXES=(100x12+68+104 100x12+68+138)  # inside Play Game and High Scores
LEVEL_BOXES=(100x10+70+44 100x10+70+77)    # inside Continue Last Game and New Easy Game
board=$(board_box "$work/new.json") || fail "no board in the headless dump"
BOARD_BOXES=("$board")                     # the board, where its dump puts it

# 2. The compositor: weston on its X11 back end, with the pixman renderer (no GL
# needed), no screen lock, none of the user's settings. The X pointer waits
# outside the compositor's window (the X server is larger): a window mapped
# under the pointer gets no enter, and the compositor would then keep its own
# pointer at the output's corner, where the panel's terminal launcher is, and
# take every click there.
xdotool mousemove 890 790 || fail "cannot move the X pointer"
XDG_RUNTIME_DIR=$run weston --backend=x11-backend.so --socket="$socket" --width=800 --height=760 \
    --use-pixman --idle-time=0 --no-config --log="$work/weston.log" >/dev/null 2>&1 &
weston=$!
for _ in $(seq 200); do
    [ -S "$run/$socket" ] && grep -q 'x11 output' "$work/weston.log" 2>/dev/null && break
    kill -0 "$weston" 2>/dev/null || fail "weston did not start"
    sleep 0.1
done
[ -S "$run/$socket" ] || fail "weston made no socket in 20 s"

# What the compositor shows, as a PPM file (its X window is at the X server's origin).
capture() { import -window root -depth 8 "ppm:$work/$1.ppm" 2>/dev/null || fail "cannot capture the X server's screen"; }
# Waits up to 20 s for the compositor to show FRAME's boxes; sets x0 y0, the picture's place.
wait_picture() {
    local frame=$1 place=""
    shift
    for _ in $(seq 60); do
        kill -0 "$pid" 2>/dev/null || fail "the game ended while $frame was awaited"
        capture shown
        place=$(python3 "$here/find_picture.py" locate "$work/shown.ppm" "$work/$frame.ppm" 2 "$@") && break
        sleep 0.3
    done
    [ -n "$place" ] || { cp "$work/shown.ppm" "$work/missing-$frame.ppm"; fail "the compositor never showed the $frame picture"; }
    read -r x0 y0 <<<"$place"
}
# Waits up to 10 s until what the compositor shows stays the same over 0.4 s.
wait_still() {
    capture still-a
    for _ in $(seq 25); do
        sleep 0.4
        capture still-b
        cmp -s "$work/still-a.ppm" "$work/still-b.ppm" && return 0
        mv "$work/still-b.ppm" "$work/still-a.ppm"
    done
    fail "the compositor's picture did not stand still"
}
# Clicks a button of the window's frame, which libdecor draws (weston leaves it
# to the program): minimize, maximize and close at the title bar's right end,
# 32 pixels apart, above the picture of a window that fits it.
decoration_button() {
    local right
    case $1 in maximize) right=48 ;; close) right=16 ;; esac
    xdotool mousemove $((x0 + 480 - right)) $((y0 - 13)) mousedown 1
    sleep 0.1
    xdotool mouseup 1
}
# Clicks the picture's point X Y (a press held over a frame, as a hand does).
click() {
    xdotool mousemove $((x0 + $1 * 2)) $((y0 + $2 * 2)) mousedown 1
    sleep 0.1
    xdotool mouseup 1
}
on_cell() { click_cell "$work/new.json" "$@"; }  # a cell of the saved game's board, where its dump puts it

# 3. DISPLAY and WAYLAND_DISPLAY both set: the game's window is on the
# compositor, and the X server holds no window of the game.
cp -r "$start" "$work/both"
wayland_game --save-dir "$work/both" 2>"$work/both.err" &
pid=$!
wait_picture title "${TITLE_BOXES[@]}"
[ -z "$(xdotool search --pid "$pid" 2>/dev/null)" ] || fail "the game made an X window"
[ -z "$(xdotool search --name '^BeadRanks$' 2>/dev/null)" ] || fail "a window titled BeadRanks is on the X server"
# The close button of the window's frame closes the game the way the title's Exit does.
decoration_button close
wait_exit 20 "a click on the frame's close button"
[ $code -eq 0 ] || fail "the close button ended the game with $code: $(cat "$work/both.err")"
plays=$(sed -n 's|.*<Plays>\([0-9]*\)</Plays>.*|\1|p' "$start/config.xml")
grep -q "<Plays>$((plays + 1))</Plays>" "$work/both/config.xml" || fail "closing by the frame's button did not save the settings"

# 4. DISPLAY unset: the Wayland driver or none. The run is recorded.
save=$work/save
cp -r "$start" "$save"
(unset DISPLAY && wayland_game --save-dir "$save" --record "$work/run.rec" 2>"$work/game.err") &
pid=$!
wait_picture title "${TITLE_BOXES[@]}"
# Maximized by the frame's button: the picture stays at scale 2, in the middle
# of the larger window on black bars (the rest of the run plays there).
windowed="$x0 $y0"
decoration_button maximize
for _ in $(seq 20); do
    wait_picture title "${TITLE_BOXES[@]}"
    [ "$x0 $y0" != "$windowed" ] && break
    sleep 0.3
done
maximized="$x0 $y0"
[ "$maximized" != "$windowed" ] || fail "the frame's maximize button did not move the picture"
# A second start asks this one forward, ends at once and says the desktop decides;
# the window stays maximized.
(unset DISPLAY && XDG_RUNTIME_DIR=$run WAYLAND_DISPLAY=$socket timeout 30 "$game" --save-dir "$save" --data-dir "$data" \
    >"$work/second.txt" 2>&1)
code=$?
[ $code -eq 0 ] || fail "the second instance ended with $code: $(cat "$work/second.txt")"
grep -q "asked to come to the front; on Wayland the desktop decides" "$work/second.txt" ||
    fail "the second instance said: $(cat "$work/second.txt")"
sleep 1
wait_picture title "${TITLE_BOXES[@]}"
[ "$x0 $y0" = "$maximized" ] || fail "a second start moved the maximized window's picture from $maximized to $x0 $y0"
click 120 105  # Play Game
wait_picture level "${LEVEL_BOXES[@]}"
click 120 50  # Continue Last Game
wait_picture board "${BOARD_BOXES[@]}"
on_cell "$fromCol" "$fromRow"
sleep 0.3
on_cell "$toCol" "$toRow"
# The pointer goes off the window (the compositor draws it over the picture),
# to the wider side of the output; the keyboard's focus stays with the game.
xdotool mousemove $((x0 > 800 - x0 - 480 ? x0 / 2 : (x0 + 480 + 800) / 2)) 400
wait_still  # the ball has arrived and the new ones are in
mv "$work/still-b.ppm" "$work/moved.ppm"
xdotool key p
for _ in $(seq 50); do
    capture shown
    cmp -s "$work/shown.ppm" "$work/moved.ppm" || break
    sleep 0.2
done
cmp -s "$work/shown.ppm" "$work/moved.ppm" && fail "P changed nothing on the compositor"
wait_still  # paused
cp "$work/still-b.ppm" "$work/paused.ppm"
# The pointer over the window wakes the resting game for a frame: the replay's
# last frame is then the picture that stood still, not one from before it did.
xdotool mousemove $((x0 + 240)) $((y0 + 320))
sleep 0.5
kill -0 "$pid" 2>/dev/null || fail "the game ended before SIGTERM: $(cat "$work/game.err")"
kill -TERM "$pid"
wait_exit 20 "SIGTERM"
[ $code -eq 0 ] || fail "SIGTERM ended the game with $code: $(cat "$work/game.err")"
[ ! -s "$work/game.err" ] || fail "the game wrote to standard error: $(cat "$work/game.err")"

# 5. The replay from the same saved files: state dumps over the run, and the
# frames of its last five seconds (the game rests while paused: only the frames
# it ran are captured).
ms=$(awk '$1 == "tick" { if (first == "") first = $2; last = $2 } END { print last - first }' "$work/run.rec")
[ "${ms:-0}" -gt 3000 ] || fail "the recording holds $ms ms"
step=$((ms / 60 + 1))  # 60 state dumps: each screen lasts a second or more
args=()
for ((t = 0; t < ms; t += step)); do args+=(--state-at "$t" "$work/dump-$t.json"); done
tail_from=$((ms > 5000 ? ms - 5000 : 0))
for ((t = tail_from; t < ms; t += 100)); do args+=(--screenshot-at "$t" "$work/frame-$t.png"); done
cp -r "$start" "$work/replay"
"$game" --headless --save-dir "$work/replay" --data-dir "$data" --script "$work/run.rec" "${args[@]}" \
    >/dev/null 2>"$work/replay.err"
code=$?
[ $code -eq 0 ] || fail "the replay ended with $code: $(cat "$work/replay.err")"
screens=""
last=""
for ((t = 0; t < ms; t += step)); do
    [ -f "$work/dump-$t.json" ] || continue
    last=$work/dump-$t.json
    screens+="$(sed -n 's/.*"screenName":"\([^"]*\)".*/\1/p' "$last")"$'\n'
done
screens=$(printf "%s" "$screens" | uniq | paste -sd, -)
[ "$screens" = "Title,Choose Level,In Game,Paused Mode" ] || fail "the game went through $screens"
[ "$(value "$last" game cells "$toRow" "$toCol")" = "$colour" ] ||
    fail "the ball at ($fromCol,$fromRow) did not move to ($toCol,$toRow)"

# 6. The compositor showed the last frame the game drew, pixel for pixel at scale 2.
frame=""
for ((t = tail_from; t < ms; t += 100)); do [ -f "$work/frame-$t.png" ] && frame=$work/frame-$t.png; done
[ -n "$frame" ] || fail "the replay drew no frame in its last five seconds"
convert "$frame" "ppm:$work/frame.ppm"
read -r differ largest < <(python3 "$here/find_picture.py" compare "$work/paused.ppm" "$work/frame.ppm" 2 "$x0" "$y0")
[ "$differ" = 0 ] || fail "$differ pixels of the window differ from the headless frame (by up to $largest)"

# 7. SIGTERM saved the game: the same file the replay saved, holding the move,
# and a headless start continues it.
[ -s "$save/back.dat" ] || fail "SIGTERM left no saved game"
cmp -s "$save/back.dat" "$work/replay/back.dat" || fail "the saved game differs from the replay's"
printf '500 tap 120 105\n1500 tap 120 50\n3500 close\n' >"$work/check.txt"
headless --save-dir "$save" --script "$work/check.txt" --state-at 3000 "$work/check.json"
[ "$(value "$work/check.json" screenName)" = '"In Game"' ] || fail "Continue did not reach the saved game"
[ "$(value "$work/check.json" game cells "$toRow" "$toCol")" = "$colour" ] ||
    fail "the saved game does not hold the move ($fromCol,$fromRow) -> ($toCol,$toRow)"
echo "1 passed, 0 failed"
