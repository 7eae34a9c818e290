#!/usr/bin/env bash
# Figures of the real window under a virtual X server: time from start to a
# mapped window (five starts), then CPU (over 20 s, from /proc/PID/stat),
# resident memory, threads and whether any GPU library is mapped, while the
# title's backdrop scrolls.
# Usage: xvfb-run -a -s '-screen 0 1024x768x24' scripts/window_figures.sh GAME DATA_DIR [--fullscreen]
set -u
game=$1
data=$2
fullscreen=${3:-}
work=$(mktemp -d /tmp/beadranks-figures-XXXXXX)
trap 'rm -rf "$work"' EXIT
start() {
    rm -rf "$work/save"
    mkdir -p "$work/save"
    if [ "$fullscreen" = "--fullscreen" ]; then
        printf '<?xml version="1.0"?>\n<Settings>\n\t<ScreenMode>Fullscreen</ScreenMode>\n</Settings>\n' \
            >"$work/save/config.xml"
    fi
    SDL_AUDIODRIVER=dummy "$game" --save-dir "$work/save" --data-dir "$data" --scale 2 &
    pid=$!
    # xdotool's own --sync looks only every half second: ask every 2 ms instead.
    until xdotool search --onlyvisible --name '^BeadRanks$' >/dev/null 2>&1; do sleep 0.002; done
}
printf 'start to mapped window:'
for _ in 1 2 3 4 5; do
    t0=$(date +%s%N)
    start
    t1=$(date +%s%N)
    printf ' %d' $(((t1 - t0) / 1000000))
    kill -TERM "$pid"
    wait "$pid"
done
echo ' ms'
start
sleep 3
read -r -a before </proc/$pid/stat
sleep 20
read -r -a after </proc/$pid/stat
ticks=$((after[13] + after[14] - before[13] - before[14]))
hz=$(getconf CLK_TCK)
echo "CPU over 20 s: $((ticks * 1000 / (hz * 20) / 10)).$((ticks * 1000 / (hz * 20) % 10)) % of a core"
echo "resident: $(ps -o rss= -p "$pid") kB, threads: $(ls /proc/$pid/task | wc -l)"
echo "GPU libraries mapped: $(grep -cE 'libGL|libEGL|libLLVM|_dri\.so|/dri/' /proc/$pid/maps)"
kill -TERM "$pid"
wait "$pid"
