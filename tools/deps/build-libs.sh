#!/usr/bin/env bash
# Builds SDL2, SDL2_mixer and libmpg123 from Debian's source packages (tools/deps/fetch-sources.sh)
# for a target the system's own libraries do not serve, and prints the folder they are installed in:
#
#   tools/deps/build-libs.sh TARGET
#       -> ${POO_CACHE:-$HOME/.cache/poo}/TARGET/sdl2-<version>-mixer-<version>-mpg123-<version>-<recipe>/
#          (include/, lib/ with lib/pkgconfig/ and lib/cmake/, bin/ with any DLLs)
#
# A target is a recipe in tools/deps/targets/TARGET.sh, sourced here with $top (the clone) set; it
# fills four arrays: target_cmake (the configure command, e.g. cmake with a toolchain file, or a
# wrapper such as emcmake before cmake), sdl2_options, mixer_options and mpg123_options (each
# library's cache options). Targets: windows-x64; web is the web build's own. A folder already built is used as it
# is; the versions in its name keep builds of other versions apart, and a hash of the recipe and
# of this script builds of other options.
set -euo pipefail
top="$(cd "$(dirname "$0")/../.." && pwd)"
target="${1:?usage: build-libs.sh TARGET (one of: $(cd "$top/tools/deps/targets" && ls | sed 's/\.sh$//' | tr '\n' ' '))}"
# shellcheck source=tools/deps/cache.sh
. "$top/tools/deps/cache.sh"
find_recipe build-libs "$target"

# shellcheck source=tools/deps/fetch-sources.sh
. "$top/tools/deps/fetch-sources.sh"
# A change to the recipe or to this builder makes a new folder.
recipe_key="$(cat "$recipe" "$0" | sha256sum | cut -c1-8)"
enter_cache "$target" \
    "sdl2-$POO_SDL2_VERSION-mixer-$POO_SDL2_MIXER_VERSION-mpg123-$POO_MPG123_VERSION-$recipe_key"

target_cmake=()
sdl2_options=()
mixer_options=()
mpg123_options=()
# shellcheck source=tools/deps/targets/windows-x64.sh
. "$recipe"

# The linker stamps each library with SOURCE_DATE_EPOCH: the date of its Debian version, so that
# the same version is the same bytes whenever it is built. The libraries name their sources by the
# source package's folder name and their build folder as build/, never by where the cache lies.
# The CMake project lies in the source's top folder, or in the folder given after the build's.
build() {
    local source="$1" work="$2" project="$1/${3:-}"
    shift 3
    rm -rf "$work"
    SOURCE_DATE_EPOCH="$(dpkg-parsechangelog -l "$source/debian/changelog" -S Timestamp)"
    export SOURCE_DATE_EPOCH
    local paths="-ffile-prefix-map=$source/=${source##*/}/ -ffile-prefix-map=$work/=build/"
    paths+=" -ffile-prefix-map=$prefix/=${prefix##*/}/"
    "${target_cmake[@]}" -S "$project" -B "$work" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_C_FLAGS="$paths" -DCMAKE_CXX_FLAGS="$paths" \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" "$@" >&2
    cmake --build "$work" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" >&2
    cmake --install "$work" >&2
    rm -rf "$work"
}

rm -rf "$prefix"
build "$POO_SDL2_SOURCE" "$prefix.build/sdl2" "" "${sdl2_options[@]}"
build "$POO_SDL2_MIXER_SOURCE" "$prefix.build/mixer" "" "${mixer_options[@]}"
build "$POO_MPG123_SOURCE" "$prefix.build/mpg123" ports/cmake "${mpg123_options[@]}"
rmdir "$prefix.build"
touch "$prefix/.complete"
echo "$prefix"
