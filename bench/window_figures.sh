#!/usr/bin/env bash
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
# Usage: bench/window_figures.sh [GAME [DATA_DIR [SECONDS]]]
# (default build/beadranks, build/data, 20 s per CPU figure)
set -euo pipefail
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
    [ -n "$wmpid" ] && kill "$wmpid" 2>/dev/null || true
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
report() {  # LABEL: the game's and the X server's CPU over SECONDS
    local game_cpu x_cpu
    read -r game_cpu x_cpu <<<"$(cpu_pair)"
    echo "$1: game ${game_cpu} %, X server ${x_cpu} % of a core"
}
minimize() { xdotool windowminimize --sync "$wid" 2>/dev/null || xdotool windowminimize "$wid"; sleep 2; }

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
        # The cell cursor's row (the fifth) at scale 2; the board stands still between the keys.
        echo "key to changed picture: $("$latency" "$wid" 15 0 324 480 52 "xdotool key Right" "xdotool key Left" | tail -n 1)"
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
