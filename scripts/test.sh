#!/usr/bin/env bash
# Builds Pelumo and runs every test: a normal build, one with AddressSanitizer and UndefinedBehaviorSanitizer,
# the core (no window) with ThreadSanitizer, and a short run of each fuzzer. Needs no display.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh --tests

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1

echo "=== format ==="
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror

passed=0
run_build() {
    local name=$1
    shift
    echo "=== ${name} build ==="
    cmake -S . -B "build/${name}" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELUMO_WERROR=ON "$@" >/dev/null
    cmake --build "build/${name}" -j "$jobs"
    ctest --test-dir "build/${name}" --output-on-failure | tee "build/${name}/ctest.log"
    passed=$((passed + $(sed -n 's/.*tests passed, 0 tests failed out of \([0-9]*\).*/\1/p' "build/${name}/ctest.log")))
}

run_build release
run_build asan -DPELUMO_SANITIZE=address -DPELUMO_BUILD_BENCH=OFF
run_build tsan -DPELUMO_SANITIZE=thread -DPELUMO_BUILD_UI=OFF -DPELUMO_BUILD_BENCH=OFF
scripts/fuzz.sh 20
passed=$((passed + 6))  # the six fuzz targets
echo "tests: ${passed} passed, 0 failed"
