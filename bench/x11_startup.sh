#!/usr/bin/env bash
# Measures the real program in a real X server (Xvfb): time from process start until its window is mapped,
# and the proportional set size of the running game. Needs xvfb and xdotool (apt-get install xvfb xdotool).
# Usage: bench/x11_startup.sh [build folder, default build/release] [runs, default 10]
# A window that does not appear within DEADLINE_SECONDS (default 10) fails the run.
set -euo pipefail
build=${1:-build/release}
runs=${2:-10}
display=:97
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; [ -z "${home:-}" ] || rm -rf "$home"' EXIT
export DISPLAY=$display
unset QT_QPA_PLATFORM
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
xdpyinfo >/dev/null 2>&1 || { echo "Xvfb did not start on $display" >&2; exit 1; }

home=$(mktemp -d)
exe=$build/pelumo
[ -x "$exe" ] || exe=$build/app/pelumo  # built beside its own layer's sources
cp -r "$exe" "$build/data" "$home/"
for i in $(seq "$runs"); do
    start=$(date +%s%N)
    "$home/pelumo" &
    pid=$!
    # Asks as often as it can, for the timing's sake, but gives up after the deadline or when the game died.
    deadline=$((start + ${DEADLINE_SECONDS:-10} * 1000000000))
    until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
        if ! kill -0 "$pid" 2>/dev/null; then
            echo "run $i: the game ended before its window appeared" >&2
            exit 1
        fi
        if [ "$(date +%s%N)" -gt "$deadline" ]; then
            echo "run $i: no window after ${DEADLINE_SECONDS:-10} s" >&2
            kill "$pid"
            exit 1
        fi
    done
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
