#!/usr/bin/env bash
# Builds Pelumo and runs every test: a Release build (-O3, as a packager builds it; its tests include building
# the Debian packages with Debian's -O2 flags), one with AddressSanitizer and UndefinedBehaviorSanitizer, the
# core (no window) with ThreadSanitizer, and a short run of each fuzzer, all with warnings as errors. Needs no
# display. Each build's tests run even when an earlier one failed; the last line counts them all.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh --tests

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1

echo "=== programs ==="
scripts/check_programs.sh

echo "=== format ==="
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror

passed=0
failed=0
skipped=0
run_build() {
    local name=$1 type=$2
    shift 2
    echo "=== ${name} build ==="
    cmake -S . -B "build/${name}" -DCMAKE_BUILD_TYPE="$type" -DPELUMO_WERROR=ON "$@" >/dev/null
    cmake --build "build/${name}" -j "$jobs"
    ctest --test-dir "build/${name}" --output-on-failure | tee "build/${name}/ctest.log" || true
    # ctest counts a skipped test as passed ("100% tests passed"): its own line says ***Skipped.
    local total failures skips
    total=$(sed -n 's/.*tests failed out of \([0-9]*\).*/\1/p' "build/${name}/ctest.log")
    failures=$(sed -n 's/.*, \([0-9]*\) tests failed out of.*/\1/p' "build/${name}/ctest.log")
    skips=$(grep -c '\*\*\*Skipped' "build/${name}/ctest.log" || true)
    if [ -z "$total" ]; then
        echo "ctest gave no summary for the ${name} build"
        failed=$((failed + 1))
        return
    fi
    passed=$((passed + total - failures - skips))
    failed=$((failed + failures))
    skipped=$((skipped + skips))
}

# The sanitized builds keep the assertions (RelWithDebInfo has no NDEBUG).
run_build release Release
run_build asan RelWithDebInfo -DPELUMO_SANITIZE=address -DPELUMO_BUILD_BENCH=OFF
run_build tsan RelWithDebInfo -DPELUMO_SANITIZE=thread -DPELUMO_BUILD_UI=OFF -DPELUMO_BUILD_BENCH=OFF
# The fuzz targets (as many as fuzz.sh runs), each a test: fuzz.sh names each one that finds something.
fuzz_targets=8
mkdir -p build
fuzz_status=0
scripts/fuzz.sh 20 | tee build/fuzz.log || fuzz_status=$?
fuzz_failed=$(grep -c '^fuzz_.* failed:$' build/fuzz.log || true)
if [ "$fuzz_status" -ne 0 ] && [ "$fuzz_failed" -eq 0 ]; then fuzz_failed=$fuzz_targets; fi  # not even built
passed=$((passed + fuzz_targets - fuzz_failed))
failed=$((failed + fuzz_failed))
echo "tests: ${passed} passed, ${failed} failed, ${skipped} skipped"
[ "$failed" -eq 0 ]
