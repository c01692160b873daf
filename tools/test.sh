#!/usr/bin/env bash
# Sets the machine up and runs every test twice: as built, and built with AddressSanitizer and
# UndefinedBehaviorSanitizer. Warnings are errors in both builds.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/tools/setup.sh"
jobs="$(nproc)"

run_suite() {
    local folder="$1"
    shift
    cmake -S "$top" -B "$folder" -DPOO_WERROR=ON "$@" >/dev/null
    cmake --build "$folder" -j "$jobs"
    ctest --test-dir "$folder" --output-on-failure -j "$jobs"
}

run_suite "$top/build/test" -DCMAKE_BUILD_TYPE=RelWithDebInfo
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    run_suite "$top/build/sanitize" -DCMAKE_BUILD_TYPE=Debug -DPOO_SANITIZE=ON
echo "All tests passed, plain and under the sanitizers."
