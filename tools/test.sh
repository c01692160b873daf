#!/usr/bin/env bash
# Sets the machine up, checks the house rules (tools/check-rules.sh), and runs every test three
# times: as built, built with AddressSanitizer and UndefinedBehaviorSanitizer, and built with clang
# (no name hiding another, the blend of machines without SSE2, the fuzz targets given a bounded
# run); builds the Windows zip and runs it under Wine; then plays the web build in Chromium; last,
# follows the README from an empty Debian 12. Warnings are errors in every build.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/tools/setup.sh"
# The layers, the layout of the C++ and the scripts first: they take seconds and need no build.
"$top/tools/check-rules.sh"
jobs="$(nproc)"

run_suite() {
    local folder="$1"
    shift
    cmake -S "$top" -B "$folder" -DPOO_WERROR=ON "$@" >/dev/null
    cmake --build "$folder" -j "$jobs"
    ctest --test-dir "$folder" --output-on-failure -j "$jobs" \
        ${POO_CTEST_EXCLUDE:+-E "$POO_CTEST_EXCLUDE"}
}

run_suite "$top/build/test" -DCMAKE_BUILD_TYPE=RelWithDebInfo
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    run_suite "$top/build/sanitize" -DCMAKE_BUILD_TYPE=Debug -DPOO_SANITIZE=ON
# With clang: no name that hides another, sprites blended by the path of machines without SSE2,
# and the fuzz targets, each given a bounded number of inputs. The package is checked in the gcc
# build it is made from.
CC=clang CXX=clang++ POO_CTEST_EXCLUDE='^package_deb$' \
    run_suite "$top/build/clang" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPOO_WSHADOW=ON \
    -DPOO_PORTABLE_BLEND=ON

# The game alone as the package builds it, at -O3, where GCC warns of things it does not at -O2.
cmake -S "$top" -B "$top/build/release" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DPOO_WERROR=ON >/dev/null
cmake --build "$top/build/release" -j "$jobs"

# The Windows build, cross-built into its zip and run under Wine.
zip="$("$top/tools/build-windows.sh" --tests | tail -n 1)"
"$top/tests/wine/zip_test.sh" "$zip"
"$top/tests/wine/run_under_wine.sh" "$zip" "$top/build/windows/test_windows.exe"

# The web build, played in Debian's Chromium.
web_start=$SECONDS
"$top/tools/build-web.sh"
npm ci --prefix "$top/tests/web" --no-audit --no-fund --silent
# Three files at a time: each plays the game in a browser of its own, at 60 steps a second.
(cd "$top/tests/web" && node --test --test-concurrency=3)
echo "The web build and its tests took $((SECONDS - web_start)) s."

# From an empty Debian 12, as the README says, to playing and to the installed package.
"$top/tests/install/from_empty_debian.sh" "$top"
echo "All tests passed, plain, under the sanitizers, with clang, on Windows under Wine, in the browser" \
    "and from an empty Debian."
