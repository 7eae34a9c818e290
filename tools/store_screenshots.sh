#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BeadRanks developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The screenshots the AppStream metainfo shows in the software centres: the
# game as a player sees it on a desktop, the real program in its window at
# scale 3 under a window manager (openbox, with its title bar). Run under an X
# server of its own (tests/window/with_xvfb.sh; the CMake target
# store_screenshots does both) into OUT_DIR/NAME.png.
#
# Each screenshot is one start of the game, in English, from a copy of a save
# folder the picture tool lays out (past the first launches, holding the game
# of the README's picture), and the taps that lead to its screen. Before each
# tap and before the capture the script waits, at most 30 s, until the window
# shows the screen the headless program shows at that point: its pictures of
# the same taps give the places that stand still on that screen (buttons, the
# logo, the board, not the scrolling backdrop), which must then be found in the
# window at scale 3 (tests/window/find_picture.py).
# Usage: store_screenshots.sh GAME DATA_DIR PICTURES OUT_DIR
set -euo pipefail
game=$1
data=$2
pictures=$3
out=$4
here=$(cd "$(dirname "$0")" && pwd)
find_picture=$here/../tests/window/find_picture.py
for tool in openbox wmctrl xdotool import convert python3; do
  command -v "$tool" >/dev/null || { echo "store_screenshots: $tool is not installed (scripts/deps.sh lists it among the test packages)" >&2; exit 1; }
done
[ -n "${DISPLAY:-}" ] || { echo "store_screenshots: no DISPLAY (run it under tests/window/with_xvfb.sh)" >&2; exit 1; }
work=$(mktemp -d /tmp/beadranks-store-screenshots-XXXXXX)
pid=""
wm=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; [ -n "$wm" ] && kill "$wm" 2>/dev/null; [ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
fail() { echo "store_screenshots: $*" >&2; exit 1; }
export LC_ALL=C LANGUAGE="" SDL_AUDIODRIVER=dummy
SCALE=3
# The time between two taps of the headless runs, and after the last one: each screen has come
# (its cross-fade over) a second after its tap.
STEP_MS=2000

"$pictures" --game-in-play "$work/saves" || fail "the picture tool laid out no save folder"
# The manager with its own default settings (and title bar), whatever the user's.
XDG_CONFIG_HOME=$work/config openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm=$!
for _ in $(seq 100); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.1; done
wmctrl -m >/dev/null 2>&1 || fail "openbox did not start: $(cat "$work/openbox.log")"

# The headless program's pictures of a shot's taps, one tap every STEP_MS: for
# each screen on the way (before each tap, and after the last one) the boxes
# that find it, written to $work/NAME.boxes, a line per screen, and one of its
# pictures, to find them in, to $work/NAME.frames. The last screen
# is looked at over HOLD_MS more, so that what moves there (the example game's
# board) is left out.
reference() {
  local name=$1 hold=$2
  shift 2
  local taps=("$@") script="" shots=() screens=$(($# / 2 + 1)) screen t
  for ((i = 0; i < $# / 2; i++)); do
    script+="$((STEP_MS * (i + 1))) tap ${taps[2 * i]} ${taps[2 * i + 1]}"$'\n'
  done
  local end=$((STEP_MS * screens))
  script+="$((end + hold + 500)) close"$'\n'
  printf '%s' "$script" >"$work/$name.txt"
  # Each screen over the last second before the next tap, every 300 ms; the last one over HOLD_MS too.
  for ((screen = 0; screen < screens; screen++)); do
    local last=$((STEP_MS * (screen + 1) - 100))
    [ $screen -eq $((screens - 1)) ] && last=$((last + hold))
    for ((t = STEP_MS * (screen + 1) - 1000; t <= last; t += 300)); do
      shots+=(--screenshot-at "$t" "$work/$name-$screen-$t.png")
    done
  done
  rm -rf "$work/$name-ref"
  cp -R "$work/saves" "$work/$name-ref"
  "$game" --headless --data-dir "$data" --save-dir "$work/$name-ref" --script "$work/$name.txt" "${shots[@]}" \
    >"$work/$name-ref.log" 2>&1 || fail "$name: the headless run ended with $?: $(cat "$work/$name-ref.log")"
  : >"$work/$name.boxes"
  : >"$work/$name.frames"
  local before=""
  for ((screen = 0; screen < screens; screen++)); do
    local frames=()
    for f in "$work/$name-$screen-"*.png; do
      convert "$f" -depth 8 "ppm:${f%.png}.ppm"
      frames+=("${f%.png}.ppm")
    done
    # The first screen has no screen before it: any picture of another screen will do.
    [ -n "$before" ] || { convert -size 240x320 xc:black -depth 8 "ppm:$work/black.ppm"; before=$work/black.ppm; }
    python3 "$find_picture" still "$before" "${frames[@]}" >>"$work/$name.boxes" ||
      fail "$name: screen $screen has no place that stands still"
    echo "${frames[0]}" >>"$work/$name.frames"
    before=${frames[0]}
  done
}

# Waits at most 30 s for the window to show screen number $2 of shot $1.
await_screen() {
  local boxes
  boxes=$(sed -n "$(($2 + 1))p" "$work/$1.boxes")
  for _ in $(seq 60); do
    # shellcheck disable=SC2086  # one box per word
    if timeout 20 import -window "$wid" -depth 8 "ppm:$work/window.ppm" 2>/dev/null &&
      python3 "$find_picture" locate "$work/window.ppm" "${frames_of_screen[$2]}" "$SCALE" $boxes >/dev/null; then
      return 0
    fi
    sleep 0.5
  done
  fail "$1: the window did not show screen $2 of its taps within 30 s"
}

# shot NAME HOLD_MS X Y X Y ...: the window through the taps to its screen,
# HOLD_MS more there, captured with its frame into OUT_DIR/NAME.png.
shot() {
  local name=$1 hold=$2
  shift 2
  local taps=("$@") screens=$(($# / 2 + 1))
  reference "$name" "$hold" "$@"
  mapfile -t frames_of_screen <"$work/$name.frames"
  cp -R "$work/saves" "$work/$name-save"
  "$game" --save-dir "$work/$name-save" --data-dir "$data" --scale "$SCALE" >"$work/$name.log" 2>&1 &
  pid=$!
  wid=$(timeout 20 xdotool search --sync --name '^BeadRanks$' | head -n 1)
  [ -n "$wid" ] || fail "$name: no window within 20 s: $(cat "$work/$name.log")"
  # Active, as the window a player looks at is: its title bar in the manager's colours for that.
  timeout 10 xdotool windowactivate --sync "$wid" 2>/dev/null || fail "$name: openbox did not activate the window"
  for ((i = 0; i < $# / 2; i++)); do
    await_screen "$name" "$i"
    xdotool mousemove --window "$wid" $((taps[2 * i] * SCALE)) $((taps[2 * i + 1] * SCALE)) mousedown 1
    sleep 0.1
    xdotool mouseup 1
  done
  await_screen "$name" $((screens - 1))
  # The screen plays on by itself for a while: the example game makes its first moves (it plays on far longer,
  # its moves and score its own, not the headless run's).
  [ "$hold" -eq 0 ] || sleep $((hold / 1000))
  # The window with the manager's frame around it.
  timeout 20 import -frame -window "$wid" "$work/$name.png" || fail "$name: cannot capture the window"
  convert "$work/$name.png" -strip -define png:exclude-chunks=date,time "$out/$name.png"
  kill -TERM "$pid"
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && fail "$name: the game did not end within 10 s of SIGTERM"
  wait "$pid" || fail "$name: the game ended with $? on SIGTERM"
  pid=""
  echo "$out/$name.png: $(identify -format '%wx%h' "$out/$name.png")"
}

mkdir -p "$out"
# The buttons' places: the title's Play Game, High Scores and Options; the level
# choice's Continue Last Game and Watch Example Game.
shot title 0
shot in-game 0 120 108 120 50
shot example-game 12000 120 108 120 166
shot high-scores 0 120 142
shot options 0 120 176
