#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for SECONDS (default 20) over the seed corpus in
# fuzz/corpus. New inputs go to build/fuzz/corpus-*, crashes to build/fuzz/crashes/.
# A longer run: scripts/fuzz.sh 3600. fuzz_search hunts boards whose count needs more than its bound of
# branches.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}

cmake -S . -B build/fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELUMO_FUZZ=ON \
    -DPELUMO_BUILD_UI=OFF -DPELUMO_BUILD_TESTS=OFF -DPELUMO_BUILD_BENCH=OFF >/dev/null
cmake --build build/fuzz -j "$(nproc)"

mkdir -p build/fuzz/crashes
status=0
for target in ini puzzle settings solver tool game search history; do
    mkdir -p "build/fuzz/corpus-$target"
    echo "=== fuzzing $target for ${seconds}s ==="
    if ! build/fuzz/fuzz/fuzz_$target -max_total_time="$seconds" -print_final_stats=1 \
            -artifact_prefix="build/fuzz/crashes/$target-" \
            "build/fuzz/corpus-$target" "fuzz/corpus/$target" >"build/fuzz/$target.log" 2>&1; then
        echo "fuzz_$target failed:"
        tail -n 40 "build/fuzz/$target.log"
        status=1
    fi
    grep -E 'stat::number_of_executed_units' "build/fuzz/$target.log" || true
done
if [ "$status" -eq 0 ]; then echo "Fuzzing found nothing."; fi
exit "$status"
