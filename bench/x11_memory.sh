#!/usr/bin/env bash
# The game beside a bare Qt 6 dialog, in one run in a real X server (Xvfb): for each, the median over RUNS
# starts of the time from process start until its first window is mapped, and of its proportional set size
# (PSS) and private memory 3 seconds later. SMAPS=prefix keeps each run's /proc/PID/smaps for a closer look. Needs xvfb and xdotool (scripts/deps.sh --tests).
# Usage: bench/x11_memory.sh [build folder, default build/release] [runs, default 5]
set -euo pipefail
build=${1:-build/release}
runs=${2:-5}
work=$(mktemp -d)
xvfb=""
cleanup() {
    if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do
    if [ -s "$work/display" ]; then break; fi
    sleep 0.1
done
export DISPLAY=":$(cat "$work/display")"
unset QT_QPA_PLATFORM
export HOME="$work"
export XDG_RUNTIME_DIR="$work/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# The game keeps its records beside itself: a copy in a folder of its own.
cp "$build/pelumo" "$work/pelumo"
cp -r "$build/data" "$work/data"
bare=$(find "$build" -name pelumo_bare_dialog -type f -perm -u+x | head -n 1)

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

measure() {
    local name=$1 exe=$2
    local times=() pss=() private=()
    for _ in $(seq "$runs"); do
        local start end pid
        start=$(date +%s%N)
        "$exe" &
        pid=$!
        until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do :; done
        end=$(date +%s%N)
        sleep 3
        times+=($(((end - start) / 1000000)))
        pss+=("$(awk '/^Pss:/ { print $2 }' "/proc/$pid/smaps_rollup")")
        # Pages of this process alone: unlike PSS, not lowered by other programs that map the same libraries.
        private+=("$(awk '/^Private_(Clean|Dirty):/ { kb += $2 } END { print kb }' "/proc/$pid/smaps_rollup")")
        if [ -n "${SMAPS:-}" ]; then cp "/proc/$pid/smaps" "$SMAPS.$name.$(date +%s%N)"; fi
        kill "$pid"
        wait "$pid" 2>/dev/null || true
    done
    printf '%-12s window after %s ms (median of %s: %s), PSS %s KiB (%s), private %s KiB (%s)\n' "$name" \
        "$(printf '%s\n' "${times[@]}" | median)" "$runs" "${times[*]}" \
        "$(printf '%s\n' "${pss[@]}" | median)" "${pss[*]}" \
        "$(printf '%s\n' "${private[@]}" | median)" "${private[*]}"
}

measure "Pelumo" "$work/pelumo"
measure "bare dialog" "$bare"
