#!/usr/bin/env bash
# Sets the machine up and runs every test twice: as built, and built with AddressSanitizer and
# UndefinedBehaviorSanitizer; gives the fuzz targets a bounded run; builds the Windows zip and runs
# it under Wine; then plays the web build in Chromium. Warnings are errors in every build.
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
# The fuzz targets, built with clang, each given a bounded number of inputs.
CC=clang CXX=clang++ cmake -S "$top" -B "$top/build/fuzz" -DPOO_WERROR=ON >/dev/null
cmake --build "$top/build/fuzz" -j "$jobs" --target \
    fuzz_high_score fuzz_wave fuzz_bitmap fuzz_key_script fuzz_settings
ctest --test-dir "$top/build/fuzz" --output-on-failure -j "$jobs" -R '^fuzz_'

# The Windows build, cross-built into its zip and run under Wine.
zip="$("$top/tools/build-windows.sh" --tests | tail -n 1)"
"$top/tests/windows/run_under_wine.sh" "$zip" "$top/build/windows/test_windows.exe"

# The web build, played in Debian's Chromium.
web_start=$SECONDS
"$top/tools/build-web.sh"
npm ci --prefix "$top/tests/web" --no-audit --no-fund --silent
(cd "$top/tests/web" && node --test)
echo "The web build and its tests took $((SECONDS - web_start)) s."
echo "All tests passed, plain, under the sanitizers, on Windows under Wine and in the browser."
