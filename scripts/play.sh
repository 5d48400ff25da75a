#!/usr/bin/env bash
# Builds Pelumo (the game and pelumo_puzzle beside it) when needed and starts the game. A game already built starts at once: the packages are only
# checked, the build folder is configured only the first time, and the build has nothing to do.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
if [ ! -f build/game/CMakeCache.txt ]; then
    cmake -S . -B build/game -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELUMO_BUILD_TESTS=OFF -DPELUMO_BUILD_BENCH=OFF \
        >/dev/null
fi
# No source of the game newer than the game: nothing to build.
inputs=()
for path in CMakeLists.txt cmake */CMakeLists.txt app ui res board storage game solver platform data; do
    if [ -e "$path" ]; then inputs+=("$path"); fi
done
newer=""
if [ -x build/game/pelumo ]; then
    newer=$(find "${inputs[@]}" -type f -newer build/game/pelumo -print -quit)
fi
if [ ! -x build/game/pelumo ] || [ -n "$newer" ]; then
    cmake --build build/game -j "$(nproc)" --target pelumo pelumo_puzzle >/dev/null
fi
exec build/game/pelumo
