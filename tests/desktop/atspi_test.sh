#!/usr/bin/env bash
# Plays the real program through the accessibility tree, as a screen reader would: in an X server of its own
# (Xvfb) with a D-Bus session and the AT-SPI bus. Exits 77 (skipped) when those tools are not installed;
# scripts/deps.sh --tests installs them.
# Usage: atspi_test.sh PELUMO_EXECUTABLE STAGE_FOLDER
set -euo pipefail
exe=$1
data=$2
for tool in Xvfb dbus-run-session xdotool; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIPPED: $tool is not installed (scripts/deps.sh --tests installs it)"
        exit 77
    fi
done
# Debian's own Python carries the bindings, whatever python3 comes first on the path.
python=/usr/bin/python3
if [ ! -x "$python" ]; then python=python3; fi
if ! "$python" -c 'import pyatspi' 2>/dev/null; then
    echo "SKIPPED: python3-pyatspi is not installed (scripts/deps.sh --tests installs it)"
    exit 77
fi

work=$(mktemp -d)
xvfb=""
cleanup() {
    if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

# The game keeps its records beside itself: a copy in a folder of its own.
cp "$exe" "$work/pelumo"
cp -r "$data" "$work/data"

# Xvfb picks a free display and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
display=""
for _ in $(seq 100); do
    display=$(cat "$work/display")
    if [ -n "$display" ]; then break; fi
    sleep 0.1
done
if [ -z "$display" ]; then
    echo "Xvfb did not start:"
    cat "$work/xvfb.log"
    exit 1
fi
export DISPLAY=":$display"
unset QT_QPA_PLATFORM
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# Under AddressSanitizer the D-Bus and accessibility libraries keep allocations to the end of the process;
# leaks of the game's own code are the other tests' business.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
export NO_AT_BRIDGE=0
export HOME="$work"
export XDG_RUNTIME_DIR="$work/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"
timeout 100 dbus-run-session -- "$python" "$(dirname "$0")/atspi_play.py" "$work/pelumo"
