#!/usr/bin/env bash
# Builds SDL2 and SDL2_mixer from Debian's source packages (tools/deps/fetch-sources.sh) for a
# target the system's own libraries do not serve, and prints the folder they are installed in:
#
#   tools/deps/build-libs.sh TARGET
#       -> ${POO_CACHE:-$HOME/.cache/poo}/TARGET/sdl2-<version>-mixer-<version>/
#          (include/, lib/ with lib/pkgconfig/ and lib/cmake/, bin/ with any DLLs)
#
# A target is a recipe in tools/deps/targets/TARGET.sh, sourced here with $top (the clone) set; it
# fills three arrays: target_cmake (the configure command, e.g. cmake with a toolchain file, or a
# wrapper such as emcmake before cmake), sdl2_options and mixer_options (each library's cache
# options). Targets: windows-x64; web is the web build's own. A folder already built is used as it
# is; the versions in its name keep builds of other versions apart.
set -euo pipefail
top="$(cd "$(dirname "$0")/../.." && pwd)"
target="${1:?usage: build-libs.sh TARGET (one of: $(cd "$top/tools/deps/targets" && ls | sed 's/\.sh$//' | tr '\n' ' '))}"
# shellcheck source=tools/deps/cache.sh
. "$top/tools/deps/cache.sh"
find_recipe build-libs "$target"

# shellcheck source=tools/deps/fetch-sources.sh
. "$top/tools/deps/fetch-sources.sh"
enter_cache "$target" "sdl2-$POO_SDL2_VERSION-mixer-$POO_SDL2_MIXER_VERSION"

target_cmake=()
sdl2_options=()
mixer_options=()
# shellcheck source=tools/deps/targets/windows-x64.sh
. "$recipe"

build() {
    local source="$1" work="$2"
    shift 2
    rm -rf "$work"
    "${target_cmake[@]}" -S "$source" -B "$work" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" "$@" >&2
    cmake --build "$work" -j "$(nproc)" >&2
    cmake --install "$work" >&2
    rm -rf "$work"
}

rm -rf "$prefix"
build "$POO_SDL2_SOURCE" "$prefix.build/sdl2" "${sdl2_options[@]}"
build "$POO_SDL2_MIXER_SOURCE" "$prefix.build/mixer" "${mixer_options[@]}"
rmdir "$prefix.build"
touch "$prefix/.complete"
echo "$prefix"
