#!/usr/bin/env bash
# Builds Pelumo and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/release -j "$(nproc)"
if [ -x build/release/pelumo ]; then
    exec build/release/pelumo
fi
echo "Built the core library, its tests and benchmarks; the game window is not part of this build yet."
