#!/usr/bin/env bash
# Builds Pelumo (the game and pelumo_puzzle beside it) and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build/game -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELUMO_BUILD_TESTS=OFF -DPELUMO_BUILD_BENCH=OFF >/dev/null
cmake --build build/game -j "$(nproc)" --target pelumo pelumo_puzzle
exec build/game/pelumo
