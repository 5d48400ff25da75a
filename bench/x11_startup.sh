#!/usr/bin/env bash
# Measures the real program in a real X server (Xvfb): time from process start until its window is mapped,
# and the proportional set size of the running game. Needs xvfb and xdotool (apt-get install xvfb xdotool).
# Usage: bench/x11_startup.sh [build folder, default build/release] [runs, default 10]
set -euo pipefail
build=${1:-build/release}
runs=${2:-10}
display=:97
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
export DISPLAY=$display
unset QT_QPA_PLATFORM
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

home=$(mktemp -d)
cp -r "$build/pelumo" "$build/data" "$home/"
for i in $(seq "$runs"); do
    start=$(date +%s%N)
    "$home/pelumo" &
    pid=$!
    until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do :; done
    end=$(date +%s%N)
    echo "run $i: window after $(( (end - start) / 1000000 )) ms"
    if [ "$i" = "$runs" ]; then
        sleep 1
        grep -E '^(Pss|Rss):' "/proc/$pid/smaps_rollup" | sed 's/^/    /'
        if [ -n "${SCREENSHOT:-}" ]; then import -window root "$SCREENSHOT"; fi
    fi
    kill "$pid"
    wait "$pid" 2>/dev/null || true
done
rm -rf "$home"
