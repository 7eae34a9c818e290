#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BeadRanks developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Whole-program figures of the desktop window, measured under a virtual X
# server (Xvfb) from /proc, the way docs/performance.md reports them:
#   - CPU of the program and of the X server while the screens animate (the
#     title's scrolling backdrop, then the example game), in % of one core;
#   - the program's resident memory (VmRSS, and the peak VmHWM);
#   - start to the first mapped window (median of five starts);
#   - CPU in fullscreen on a 1920 x 1080 screen (scale 3, letterboxed);
#   - for comparison, what a bare SDL window of the same size costs at the
#     same frame rate (bench/window_floor), idle, updated, and filled anew;
#   - under a window manager (openbox): a still game board, the pause, the
#     board minimized and the title minimized, where the game rests;
#   - the delay from a key to the changed picture on a still board
#     (bench/input_latency: the cell cursor moved right and left, 15 times).
# Where the game rests, the CPU time is also read to the microsecond
# (/proc/PID/task/*/schedstat), with the times the main thread woke.
# With --wayland the game is a Wayland client of weston instead (weston on its
# X11 back end in the X server, pixman renderer): start to the first picture
# handed to the compositor (WAYLAND_DEBUG's timed requests, median of five),
# CPU of the game, weston and the X server on the title and the example game,
# memory and the libraries mapped, and the still board and the pause.
# Usage: bench/window_figures.sh [--wayland] [GAME [DATA_DIR [SECONDS]]]
# (default build/beadranks, build/data, 20 s per CPU figure)
set -euo pipefail
wayland=""
if [ "${1:-}" = --wayland ]; then
    wayland=1
    shift
fi
game=${1:-build/beadranks}
data=${2:-build/data}
seconds=${3:-20}
floor=$(dirname "$game")/window_floor  # built beside the game
latency=$(dirname "$game")/input_latency
work=$(mktemp -d /tmp/beadranks-figures-XXXXXX)
hz=$(getconf CLK_TCK)
xpid=""
gpid=""
wmpid=""
cleanup() {
    [ -n "$gpid" ] && kill "$gpid" 2>/dev/null || true
    [ -n "$wmpid" ] && { kill "$wmpid" 2>/dev/null; wait "$wmpid" 2>/dev/null; } || true
    [ -n "$xpid" ] && { kill "$xpid" 2>/dev/null; wait "$xpid" 2>/dev/null; } || true
    rm -rf "$work"
}
trap cleanup EXIT

start_x() {  # SIZE: an X server of its own; it picks a free display and reports it
    local fifo="$work/displayfd" n=""
    rm -f "$fifo"
    mkfifo "$fifo"
    # -noreset: no start-over when the last client (an xdotool call) leaves.
    Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
    xpid=$!
    read -r -t 20 n <"$fifo" || true
    [ -n "$n" ] || { echo "Xvfb did not start" >&2; exit 1; }
    export DISPLAY=":$n"
}
stop_x() { kill "$xpid" 2>/dev/null || true; wait "$xpid" 2>/dev/null || true; xpid=""; }

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
percent() { awk -v d="$1" -v hz="$hz" -v s="$seconds" 'BEGIN { printf "%.2f", d * 100 / (hz * s) }'; }
# CPU of the game and of the X server over the same SECONDS.
cpu_pair() {
    local ga xa gb xb
    ga=$(ticks "$gpid"); xa=$(ticks "$xpid")
    sleep "$seconds"
    gb=$(ticks "$gpid"); xb=$(ticks "$xpid")
    echo "$(percent $((gb - ga))) $(percent $((xb - xa)))"
}

# Starts the game with a save folder of its own; waits for its window.
start_game() {  # SAVE_DIR [ARGS...]
    local save=$1
    shift
    SDL_AUDIODRIVER=dummy "$game" --save-dir "$save" --data-dir "$data" "$@" >/dev/null 2>"$work/game.err" &
    gpid=$!
    # Polled every few milliseconds (xdotool's own --sync waits half seconds).
    wid=""
    for _ in $(seq 4000); do
        wid=$(xdotool search --onlyvisible --name '^BeadRanks$' 2>/dev/null | head -n 1 || true)
        [ -n "$wid" ] && break
        sleep 0.005
    done
    [ -n "$wid" ] || { echo "no window for $save (game $(kill -0 $gpid 2>/dev/null && echo running || echo gone)): $(cat "$work/game.err")" >&2; exit 1; }
}
stop_game() { kill -TERM "$gpid" 2>/dev/null || true; wait "$gpid" 2>/dev/null || true; gpid=""; }
# The CPU time of all of a process's threads in nanoseconds, and the times its main thread woke.
cpu_ns() { cat /proc/"$1"/task/*/schedstat | awk '{ sum += $1 } END { printf "%.0f", sum }'; }
wakes() { awk '/^voluntary_ctxt_switches/ { print $2 }' "/proc/$1/status"; }
# The processes whose CPU report gives beside the game's, as NAME PID pairs.
beside=()
report() {  # LABEL: the CPU over SECONDS of the game and of those beside it; the game's also to the microsecond
    local na wa nb wb ga gb i line
    local before=()
    na=$(cpu_ns "$gpid"); wa=$(wakes "$gpid"); ga=$(ticks "$gpid")
    for ((i = 1; i < ${#beside[@]}; i += 2)); do before+=("$(ticks "${beside[i]}")"); done
    sleep "$seconds"
    nb=$(cpu_ns "$gpid"); wb=$(wakes "$gpid"); gb=$(ticks "$gpid")
    line="$1: game $(percent $((gb - ga))) %"
    for ((i = 1; i < ${#beside[@]}; i += 2)); do
        line+=", ${beside[i - 1]} $(percent $(($(ticks "${beside[i]}") - before[i / 2]))) %"
    done
    echo "$line of a core; game $(awk -v n=$((nb - na)) -v s="$seconds" \
        'BEGIN { printf "%.4f %% (%.1f ms in %d s)", n / (s * 1e7), n / 1e6, s }'), its main thread woke $((wb - wa)) times"
}
minimize() { xdotool windowminimize --sync "$wid" 2>/dev/null || xdotool windowminimize "$wid"; sleep 2; }

if [ -n "$wayland" ]; then
    run=$work/run  # weston's runtime folder: its socket
    mkdir -m 700 "$run"
    start_x 1024x768x24
    XDG_RUNTIME_DIR=$run weston --backend=x11-backend.so --socket=figures --width=1024 --height=768 \
        --use-pixman --idle-time=0 --no-config --log="$work/weston.log" >/dev/null 2>&1 &
    wmpid=$!
    for _ in $(seq 200); do [ -S "$run/figures" ] && break; sleep 0.1; done
    [ -S "$run/figures" ] || { echo "weston did not start: $(tail -n 3 "$work/weston.log")" >&2; exit 1; }
    # The pointer on weston's output, off the game's window: keys go to weston, which hands them to the game.
    xdotool mousemove 1010 750
    wayland_game() {  # SAVE_DIR [ARGS...]: the game on weston, in the background (gpid)
        local save=$1
        shift
        env -u DISPLAY XDG_RUNTIME_DIR="$run" WAYLAND_DISPLAY=figures SDL_AUDIODRIVER=dummy \
            "$game" --save-dir "$save" --data-dir "$data" "$@" >/dev/null 2>"$work/game.err" &
        gpid=$!
    }
    beside=(weston "$wmpid" "X server" "$xpid")
    echo "Wayland window figures of $game, ${seconds} s per CPU figure (weston, pixman renderer, in Xvfb)"
    # Start to the first picture: the clock of WAYLAND_DEBUG's lines is the
    # real time's microseconds modulo 2^32, shown as milliseconds.
    times=()
    for i in 1 2 3 4 5; do
        t0=$(date +%s%6N)
        WAYLAND_DEBUG=1 wayland_game "$work/start$i" --scale 2
        ms=""
        for _ in $(seq 400); do
            ms=$(awk -v t0="$t0" '
                /get_xdg_surface/ { if (match($0, /wl_surface@[0-9]+\)/)) surface = substr($0, RSTART, RLENGTH - 1) }
                surface != "" && index($0, "-> " surface ".attach(wl_buffer@") {
                    t = substr($1 $2, 2) * 1000; d = (t - t0 % 4294967296 + 4294967296) % 4294967296
                    printf "%d", d / 1000; exit }' "$work/game.err")
            [ -n "$ms" ] && break
            sleep 0.05
        done
        [ -n "$ms" ] || { echo "no picture from the game: $(tail -n 3 "$work/game.err")" >&2; exit 1; }
        times+=("$ms")
        stop_game
    done
    median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n 3p)
    echo "start to the first picture handed to the compositor: median ${median} ms (${times[*]} ms)"

    # The title's scrolling backdrop, then the example game, at the default scale.
    wayland_game "$work/anim"
    sleep 3
    report "title (backdrop scrolling)"
    xdotool key Down Return  # keyboard play: Watch Example, the title's first button on a first launch
    sleep 6
    report "example game (animating)"
    echo "resident memory: $(awk '/VmRSS/{print $2 " kB"}' /proc/$gpid/status), peak $(awk '/VmHWM/{print $2 " kB"}' /proc/$gpid/status), threads $(awk '/Threads/{print $2}' /proc/$gpid/status)"
    echo "GPU libraries mapped: $(grep -oE '[^/]*(libGL|libEGL|libLLVM|_dri)[^/ ]*\.so[.0-9]*' "/proc/$gpid/maps" | sort -u | paste -sd' ' - || echo none)"
    stop_game

    # Where nothing moves: a new game's board once its balls have settled and
    # its first hint has come and gone, then the pause.
    mkdir -p "$work/still"
    printf '<?xml version="1.0" encoding="UTF-8" ?>\n<VantorXML>\n\t<Plays>8</Plays>\n</VantorXML>\n' >"$work/still/config.xml"
    wayland_game "$work/still" --scale 2
    sleep 3
    for k in Down Return; do xdotool key "$k"; sleep 0.3; done
    sleep 1.5
    for k in Down Return; do xdotool key "$k"; sleep 0.3; done
    sleep 25
    report "still game board"
    xdotool key p
    sleep 2
    report "game paused"
    stop_game
    exit 0
fi

echo "window figures of $game, ${seconds} s per CPU figure"

start_x 1024x768x24
# Start to the first mapped window, five starts.
times=()
for i in 1 2 3 4 5; do
    t0=$(date +%s%N)
    start_game "$work/start$i" --scale 2
    t1=$(date +%s%N)
    times+=($(((t1 - t0) / 1000000)))
    stop_game
done
median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n 3p)
echo "start to mapped window: median ${median} ms (${times[*]} ms)"

# The title's scrolling backdrop, then the example game, at the default scale.
start_game "$work/anim"
sleep 2
read -r game_cpu x_cpu <<<"$(cpu_pair)"
echo "title (backdrop scrolling): game ${game_cpu} %, X server ${x_cpu} % of a core"
geometry=$(xdotool getwindowgeometry "$wid" | sed -n 's/.*Geometry: //p')
scale=$((${geometry%x*} / 240))
xdotool mousemove --window "$wid" $((120 * scale)) $((150 * scale)) click 1  # Watch Example
sleep 6
read -r game_cpu x_cpu <<<"$(cpu_pair)"
echo "example game (animating): game ${game_cpu} %, X server ${x_cpu} % of a core"
echo "resident memory: $(awk '/VmRSS/{print $2 " kB"}' /proc/$gpid/status), peak $(awk '/VmHWM/{print $2 " kB"}' /proc/$gpid/status), threads $(awk '/Threads/{print $2}' /proc/$gpid/status)"
if grep -qE 'libGL|libLLVM|dri' "/proc/$gpid/maps"; then echo "GPU libraries mapped: yes"; else echo "GPU libraries mapped: no"; fi
stop_game

# What any SDL window of that size costs here at 32 frames a second, for comparison.
if [ -x "$floor" ]; then
    for mode in idle update fill; do
        "$floor" "$mode" $((seconds + 4)) >/dev/null 2>&1 &
        gpid=$!
        sleep 2
        read -r game_cpu x_cpu <<<"$(cpu_pair)"
        echo "bare SDL window, $mode: ${game_cpu} %, X server ${x_cpu} % of a core"
        stop_game
    done
fi
stop_x

# Where nothing moves, under a window manager (minimizing needs one): a new
# game's board once its balls have settled and its first hint has come and
# gone, the pause, the board minimized and the title minimized.
if command -v openbox >/dev/null; then
    start_x 1024x768x24
    XDG_CONFIG_HOME=$work/openbox openbox --sm-disable >/dev/null 2>&1 &
    wmpid=$!
    beside=("X server" "$xpid")
    sleep 1
    mkdir -p "$work/still"
    printf '<?xml version="1.0" encoding="UTF-8" ?>\n<VantorXML>\n\t<Plays>8</Plays>\n</VantorXML>\n' >"$work/still/config.xml"
    start_game "$work/still" --scale 2
    xdotool windowfocus --sync "$wid" 2>/dev/null || true
    sleep 1
    # Keyboard play: the first arrow shows the focus, Enter chooses (Play Game, then a new game).
    for k in Down Return; do xdotool key "$k"; sleep 0.3; done
    sleep 1.5
    for k in Down Return; do xdotool key "$k"; sleep 0.3; done
    sleep 25
    report "still game board"
    xdotool key p
    sleep 2
    report "game paused"
    xdotool key p
    sleep 2
    if [ -x "$latency" ]; then
        # The band of the cell cursor's row (the middle one, where a game starts it) at scale 2, with
        # the balls' margin, from where a headless state dump puts the board; the board stands still
        # between the keys.
        "$game" --headless --data-dir "$data" --save-dir "$work/layout" --quit-at 200 --state-at 100 \
            "$work/layout.json" >/dev/null 2>&1
        band=$(python3 -c 'import json,sys; b=json.load(open(sys.argv[1]))["board"]
print(0, 2 * (b["top"] + b["cell"] * (b["rows"] // 2) - 1), 2 * 240, 2 * (b["cell"] + 2))' "$work/layout.json")
        echo "key to changed picture: $("$latency" "$wid" 15 $band "xdotool key Right" "xdotool key Left" | tail -n 1)"
        sleep 1
    fi
    minimize
    report "game board minimized"
    stop_game
    rm -f "$work/still/back.dat"
    start_game "$work/still" --scale 2
    sleep 2
    minimize
    report "title minimized"
    stop_game
    kill "$wmpid" 2>/dev/null || true
    wmpid=""
    stop_x
fi

# Fullscreen on a 1920 x 1080 screen: the Display option set to Fullscreen.
start_x 1920x1080x24
mkdir -p "$work/full"
printf '<?xml version="1.0" encoding="UTF-8" ?>\n<VantorXML>\n\t<ScreenMode>Fullscreen</ScreenMode>\n\t<Plays>8</Plays>\n</VantorXML>\n' >"$work/full/config.xml"
start_game "$work/full"
sleep 2
echo "fullscreen window: $(xdotool getwindowgeometry "$wid" | sed -n 's/.*Geometry: //p')"
read -r game_cpu x_cpu <<<"$(cpu_pair)"
echo "fullscreen title (backdrop scrolling): game ${game_cpu} %, X server ${x_cpu} % of a core"
stop_game
stop_x
