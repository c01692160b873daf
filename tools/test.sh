#!/usr/bin/env bash
# Sets the machine up, checks the house rules (tools/check-rules.sh), and runs every test three
# times: as built, built with AddressSanitizer and UndefinedBehaviorSanitizer, and built with clang
# (no name hiding another, the blend of machines without SSE2, the fuzz targets given a bounded
# run); builds the Windows zip and runs it under Wine; plays the web build in Chromium and
# Firefox; has two builders make the same packages; and follows the README from an empty Debian
# 12. Warnings are errors in every build. The stages run side by side, as many at a time as the
# machine's cores allow, each with its output in build/stages/NAME.log, shown whole when the stage
# fails; a normal user runs every stage that needs no root and names the ones it leaves. The last
# line counts the stages: "stages: N passed, N failed" (", N skipped").
set -uo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/tools/setup.sh" || exit
cores="$(nproc)"
# Stages at a time, two thirds as many as the cores (two at least): the browsers, Wine and the
# empty Debian's roots mostly wait, and the builds fill the time. Each build takes its share of
# twice the cores, so that the machine is kept busy but never flooded; the tests, which mostly
# wait on a window, a file or a browser, run as many at a time as there are cores.
lanes=$((2 * cores / 3))
[ "$lanes" -ge 2 ] || lanes=2
jobs=$(((2 * cores + lanes - 1) / lanes))
export CMAKE_BUILD_PARALLEL_LEVEL="$jobs"
logs="$top/build/stages"
rm -rf "$logs"
mkdir -p "$logs"
# The three test builds, the release build and the Windows one compile through ccache, kept in the
# cache beside the libraries: a clone in any folder finds what an earlier one compiled. The
# builds whose bytes are compared with another builder's compile afresh.
export CCACHE_DIR="${POO_CACHE:-$HOME/.cache/poo}/ccache" CCACHE_BASEDIR="$top" CCACHE_NOHASHDIR=1
cached=(env CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache)

passed=0
failed=()
skipped=()
declare -A running=()
declare -A began=()
# Waits for one running stage to end and tells how it went.
finish_one() {
    local pid="" code=0
    wait -n -p pid || code=$?
    local name="${running[$pid]}"
    unset "running[$pid]"
    if [ "$code" -eq 0 ]; then
        passed=$((passed + 1))
        echo "stage $name: passed in $((SECONDS - began[$name])) s"
    else
        failed+=("$name")
        cat "$logs/$name.log"
        echo "stage $name: FAILED with exit code $code after $((SECONDS - began[$name])) s (its output above, in $logs/$name.log)"
    fi
}
# stage NAME COMMAND...: starts one stage, its output into its log, once a lane is free.
stage() {
    local name="$1"
    shift
    while [ ${#running[@]} -ge "$lanes" ]; do
        finish_one
    done
    "$@" >"$logs/$name.log" 2>&1 </dev/null &
    running[$!]="$name"
    began[$name]=$SECONDS
    echo "stage $name: started"
}
skip() {
    skipped+=("$1")
    echo "stage $1: skipped: $2"
}

run_suite() {
    local folder="$1"
    shift
    "${cached[@]}" cmake -S "$top" -B "$folder" -DPOO_WERROR=ON "$@" >/dev/null &&
        cmake --build "$folder" -j "$jobs" &&
        ctest --test-dir "$folder" --output-on-failure -j "$cores" \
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
    "${cached[@]}" cmake -S "$top" -B "$top/build/release" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
        -DPOO_WERROR=ON >/dev/null &&
        cmake --build "$top/build/release" -j "$jobs"
}
# The Windows build, cross-built into its zip and run under Wine.
windows() {
    local zip
    zip="$("${cached[@]}" "$top/tools/build-windows.sh" --tests | tail -n 1)" &&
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

# The layers, the layout of the C++ and the scripts: seconds, and no build. Then the longest
# first, so that the short ones fill the lanes at the end.
stage rules "$top/tools/check-rules.sh"
if [ "$(id -u)" -eq 0 ]; then
    stage empty-debian empty_debian
else
    skip empty-debian "making Debian roots needs root; as root, run: su -c 'tests/install/from_empty_debian.sh .'"
fi
stage web web
stage windows windows
stage builders "$top/tests/install/two_builders.sh" "$top"
stage sanitized sanitized
stage plain plain
stage clang with_clang
stage release release
while [ ${#running[@]} -gt 0 ]; do
    finish_one
done

[ ${#failed[@]} -eq 0 ] || echo "Failed: ${failed[*]}"
[ ${#skipped[@]} -eq 0 ] || echo "Left for root: ${skipped[*]}"
echo "stages: $passed passed, ${#failed[@]} failed${skipped[*]:+, ${#skipped[@]} skipped}"
[ ${#failed[@]} -eq 0 ]
