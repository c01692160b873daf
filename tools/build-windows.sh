#!/usr/bin/env bash
# Cross-builds the game for 64-bit Windows and writes dist/poo-<version>-windows-x64.zip: poo.exe,
# SDL2.dll, SDL2_mixer.dll, sound/, music/, LICENSE and README.txt in one folder.
#
#   tools/build-windows.sh            the zip (installs what is missing; the libraries are built
#                                     once into ${POO_CACHE:-$HOME/.cache/poo}/windows-x64/)
#   tools/build-windows.sh --tests    also build/windows/test_windows.exe, the tests that run
#                                     under Wine (tests/windows/run_under_wine.sh)
# Prints the zip's path on its last line.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
tests=OFF
case "${1:-}" in
    "") ;;
    --tests) tests=ON ;;
    *) echo "usage: tools/build-windows.sh [--tests]" >&2; exit 2 ;;
esac

"$top/tools/setup.sh" --windows >&2
prefixes="$("$top/tools/deps/build-libs.sh" windows-x64)"
if [ "$tests" = ON ]; then
    prefixes="$prefixes;$("$top/tools/deps/build-googletest.sh" windows-x64)"
fi
libs="${prefixes%%;*}"

build="$top/build/windows"
cmake -S "$top" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_PREFIX_PATH="$prefixes" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPOO_WERROR=ON \
    -DBUILD_TESTING="$tests" >&2
cmake --build "$build" -j "$(nproc)" >&2

version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
name="poo-$version-windows-x64"
stage="$build/zip/$name"
rm -rf "$build/zip"
mkdir -p "$stage" "$top/dist"
x86_64-w64-mingw32-strip -o "$stage/poo.exe" "$build/poo.exe"
cp "$libs/bin/SDL2.dll" "$libs/bin/SDL2_mixer.dll" "$stage/"
cp -r "$top/assets/sound" "$top/assets/music" "$stage/"
# Notepad's line ends, for the two texts a player opens.
sed 's/$/\r/' "$top/LICENSE" >"$stage/LICENSE"
sed -e "s/@VERSION@/$version/" -e 's/$/\r/' "$top/packaging/windows/README.txt.in" \
    >"$stage/README.txt"
zip="$top/dist/$name.zip"
rm -f "$zip"
(cd "$build/zip" && zip -q -r -X "$zip" "$name")
echo "$zip"
