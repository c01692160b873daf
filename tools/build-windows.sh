#!/usr/bin/env bash
# Cross-builds the game for 64-bit Windows and writes dist/poo-<version>-windows-x64.zip: poo.exe,
# SDL2.dll, SDL2_mixer.dll, libmpg123.dll (all four stripped), sound/, music/, LICENSE.txt, README.txt and licences/
# with the notices of what poo.exe and the DLLs hold besides our code, in one folder. The same
# sources make the same zip: the programs' time stamps and the entries' times are the date
# tools/source-date.sh gives, the entries in the order of their names.
#
#   tools/build-windows.sh            the zip (installs what is missing; the libraries are built
#                                     once into ${POO_CACHE:-$HOME/.cache/poo}/windows-x64/)
#   tools/build-windows.sh --tests    also build/windows/test_windows.exe, the tests that run
#                                     under Wine (tests/wine/run_under_wine.sh)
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
cmake --build "$build" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" >&2

version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
name="poo-$version-windows-x64"
stage="$build/zip/$name"
rm -rf "$build/zip"
mkdir -p "$stage/licences" "$top/dist"
# strip writes SOURCE_DATE_EPOCH as a program's time stamp.
SOURCE_DATE_EPOCH="$("$top/tools/source-date.sh")"
export SOURCE_DATE_EPOCH
x86_64-w64-mingw32-strip -o "$stage/poo.exe" "$build/poo.exe"
for dll in SDL2.dll SDL2_mixer.dll libmpg123.dll; do
    x86_64-w64-mingw32-strip -o "$stage/$dll" "$libs/bin/$dll"
done
cp -r "$top/assets/sound" "$top/assets/music" "$stage/"
# Notepad's line ends, for the texts a player opens.
notepad() {
    sed 's/$/\r/' "$1" >"$2"
}
notepad "$top/LICENSE" "$stage/LICENSE.txt"
sed -e "s/@VERSION@/$version/" "$top/packaging/windows/README.txt.in" >"$build/README.txt"
notepad "$build/README.txt" "$stage/README.txt"
# The notices as Debian gives them: of the sources the DLLs are built from, and of the MinGW-w64
# runtime (winpthreads among it) and GCC's runtime, linked into poo.exe.
. "$top/tools/deps/fetch-sources.sh"
notepad "$POO_SDL2_SOURCE/debian/copyright" "$stage/licences/SDL2.txt"
notepad "$POO_SDL2_MIXER_SOURCE/debian/copyright" "$stage/licences/SDL2_mixer.txt"
notepad "$POO_MPG123_SOURCE/debian/copyright" "$stage/licences/mpg123.txt"
notepad /usr/share/doc/mingw-w64-x86-64-dev/copyright "$stage/licences/MinGW-w64.txt"
notepad /usr/share/doc/gcc-mingw-w64-base/copyright "$stage/licences/GCC.txt"
chmod -R u=rwX,go=rX "$build/zip"
find "$build/zip" -exec touch --no-dereference --date="@$SOURCE_DATE_EPOCH" {} +
zip="$top/dist/$name.zip"
rm -f "$zip"
(cd "$build/zip" && find "$name" | LC_ALL=C sort | TZ=UTC zip -q -X -@ "$zip")
echo "$zip"
