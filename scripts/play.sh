#!/usr/bin/env bash
# Builds Pelumo (the game and pelumo_puzzle beside it) and starts the game. The build system alone decides what
# is out of date: each start asks Ninja to build, which takes milliseconds when nothing has changed, and then
# says nothing. A first start installs and builds for some minutes and says how far it has got.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
build=build/game
# A folder configured by an older play.sh for Make is configured anew, for Ninja.
if [ -f "$build/CMakeCache.txt" ] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$build/CMakeCache.txt"; then
    echo "Configuring $build anew, for Ninja..."
    rm -rf "$build"
fi
if [ ! -f "$build/CMakeCache.txt" ]; then
    echo "Configuring the build in $build..."
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELUMO_BUILD_TESTS=OFF \
        -DPELUMO_BUILD_BENCH=OFF >/dev/null
fi
# Ninja's lines go to a log; shown are a line per tenth of the build's steps, and the log's end when it fails.
# A build with nothing to do prints no step, and then nothing is said.
log=$build/build.log
if ! cmake --build "$build" -j "$(nproc)" --target pelumo pelumo_puzzle 2>&1 | tee "$log" |
    awk 'match($0, /^\[[1-9][0-9]*\/[0-9]+\]/) {
             split(substr($0, 2, RLENGTH - 2), step, "/")
             if (!started) { started = 1; print "Building the game..."; fflush() }
             if (int(10 * step[1] / step[2]) > shown) {
                 shown = int(10 * step[1] / step[2])
                 printf "  %3d%% built\n", 100 * step[1] / step[2]
                 fflush()
             }
         }'; then
    echo "The build failed (all of it in $log):"
    tail -n 40 "$log"
    exit 1
fi
if grep -q '^\[[1-9][0-9]*/' "$log"; then echo "Starting the game."; fi
exec "$build/pelumo"
