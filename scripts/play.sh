#!/usr/bin/env bash
# Builds Pelumo (the game and pelumo_puzzle beside it) when needed and starts the game. A game already built
# starts at once and says nothing: the packages are only checked, the build folder is configured only the
# first time, and the build has nothing to do. A first start installs and builds for some minutes and says
# how far it has got.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
if [ ! -f build/game/CMakeCache.txt ]; then
    echo "Configuring the build in build/game..."
    cmake -S . -B build/game -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELUMO_BUILD_TESTS=OFF -DPELUMO_BUILD_BENCH=OFF \
        >/dev/null
fi
# No source of the game newer than the last build: nothing to build. The stamp, not the program, marks the
# build, as a build that had nothing to do leaves the program as old as it was.
inputs=()
for path in CMakeLists.txt cmake */CMakeLists.txt app ui play res board storage game solver platform data \
    tools/PuzzleCommands.cpp tools/PuzzleCommands.h tools/PuzzleTool.cpp; do
    if [ -e "$path" ]; then inputs+=("$path"); fi
done
stamp=build/game/built.stamp
newer=""
if [ -x build/game/pelumo ] && [ -f "$stamp" ]; then
    newer=$(find "${inputs[@]}" -type f -newer "$stamp" -print -quit)
fi
if [ ! -x build/game/pelumo ] || [ ! -f "$stamp" ] || [ -n "$newer" ]; then
    echo "Building the game..."
    touch "$stamp.new"  # a source saved while it builds is newer than the stamp
    # The build's own lines go to a log; its percentages are shown, one line per tenth, and the log's end when
    # it fails.
    log=build/game/build.log
    if ! cmake --build build/game -j "$(nproc)" --target pelumo pelumo_puzzle 2>&1 | tee "$log" |
        awk 'match($0, /^\[ *[0-9]+%\]/) {
                 percent = substr($0, RSTART + 1, RLENGTH - 3) + 0
                 if (int(percent / 10) > shown) { shown = int(percent / 10); printf "  %3d%% built\n", percent; fflush() }
             }'; then
        echo "The build failed (all of it in $log):"
        tail -n 40 "$log"
        exit 1
    fi
    mv "$stamp.new" "$stamp"
    echo "Starting the game."
fi
exec build/game/pelumo
