#!/usr/bin/env bash
# Sets the machine up, checks the house rules (tools/check-rules.sh), and runs every test three
# times: as built, built with AddressSanitizer and UndefinedBehaviorSanitizer, and built with clang
# (no name hiding another, the blend of machines without SSE2, the fuzz targets given a bounded
# run); builds the Windows zip and runs it under Wine; then plays the web build in Chromium and
# Firefox; last, follows the README from an empty Debian 12. Warnings are errors in every build.
# Each stage's output goes to build/stages/NAME.log, shown whole when the stage fails; a normal
# user runs every stage that needs no root and names the ones it leaves. The last line counts the
# stages: "stages: N passed, N failed" (", N skipped").
set -uo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/tools/setup.sh" || exit
jobs="$(nproc)"
logs="$top/build/stages"
mkdir -p "$logs"

passed=0
failed=()
skipped=()
# stage NAME COMMAND...: runs one stage, its output into its log.
stage() {
    local name="$1" started=$SECONDS code=0
    shift
    "$@" >"$logs/$name.log" 2>&1 || code=$?
    if [ "$code" -eq 0 ]; then
        passed=$((passed + 1))
        echo "stage $name: passed in $((SECONDS - started)) s"
    else
        failed+=("$name")
        cat "$logs/$name.log"
        echo "stage $name: FAILED with exit code $code after $((SECONDS - started)) s (its output above, in $logs/$name.log)"
    fi
}
skip() {
    skipped+=("$1")
    echo "stage $1: skipped: $2"
}

run_suite() {
    local folder="$1"
    shift
    cmake -S "$top" -B "$folder" -DPOO_WERROR=ON "$@" >/dev/null &&
        cmake --build "$folder" -j "$jobs" &&
        ctest --test-dir "$folder" --output-on-failure -j "$jobs" \
            ${POO_CTEST_EXCLUDE:+-E "$POO_CTEST_EXCLUDE"}
}
plain() {
    run_suite "$top/build/test" -DCMAKE_BUILD_TYPE=RelWithDebInfo
}
sanitized() {
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
        run_suite "$top/build/sanitize" -DCMAKE_BUILD_TYPE=Debug -DPOO_SANITIZE=ON
}
# With clang: no name that hides another, sprites blended by the path of machines without SSE2,
# and the fuzz targets, each given a bounded number of inputs. The package is checked in the gcc
# build it is made from.
with_clang() {
    CC=clang CXX=clang++ POO_CTEST_EXCLUDE='^package_deb$' \
        run_suite "$top/build/clang" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPOO_WSHADOW=ON \
        -DPOO_PORTABLE_BLEND=ON
}
# The game alone as the package builds it, at -O3, where GCC warns of things it does not at -O2.
release() {
    cmake -S "$top" -B "$top/build/release" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
        -DPOO_WERROR=ON >/dev/null &&
        cmake --build "$top/build/release" -j "$jobs"
}
# The Windows build, cross-built into its zip and run under Wine.
windows() {
    local zip
    zip="$("$top/tools/build-windows.sh" --tests | tail -n 1)" &&
        "$top/tests/wine/zip_test.sh" "$zip" &&
        "$top/tests/wine/run_under_wine.sh" "$zip" "$top/build/windows/test_windows.exe"
}
# The web build, played in Debian's Chromium and Firefox ESR, three files at a time, each in a
# browser of its own.
web() {
    "$top/tools/build-web.sh" &&
        npm ci --prefix "$top/tests/web" --no-audit --no-fund --silent &&
        (cd "$top/tests/web" && node --test --test-concurrency=3)
}
# From an empty Debian 12, as the README says, to playing, to the installed package, and to the
# user's own Windows and web builds.
empty_debian() {
    "$top/tests/install/from_empty_debian.sh" "$top"
}

# The layers, the layout of the C++ and the scripts first: they take seconds and need no build.
stage rules "$top/tools/check-rules.sh"
stage plain plain
stage sanitized sanitized
stage clang with_clang
stage release release
stage windows windows
stage web web
if [ "$(id -u)" -eq 0 ]; then
    stage empty-debian empty_debian
else
    skip empty-debian "making Debian roots needs root; as root, run: su -c 'tests/install/from_empty_debian.sh .'"
fi

[ ${#failed[@]} -eq 0 ] || echo "Failed: ${failed[*]}"
[ ${#skipped[@]} -eq 0 ] || echo "Left for root: ${skipped[*]}"
echo "stages: $passed passed, ${#failed[@]} failed${skipped[*]:+, ${#skipped[@]} skipped}"
[ ${#failed[@]} -eq 0 ]
