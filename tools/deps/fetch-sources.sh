#!/usr/bin/env bash
# Fetches Debian's own source packages of SDL2, SDL2_mixer and mpg123, the libraries the game is
# built on, into a cache outside the clone, for the builds that cannot use the system's libraries
# (Windows, web).
#
#   tools/deps/fetch-sources.sh      prints three lines: the SDL2 source folder, the SDL2_mixer one,
#                                    the mpg123 one
#   . tools/deps/fetch-sources.sh    sets POO_SDL2_SOURCE, POO_SDL2_MIXER_SOURCE, POO_MPG123_SOURCE
#                                    and the upstream versions POO_SDL2_VERSION,
#                                    POO_SDL2_MIXER_VERSION, POO_MPG123_VERSION (e.g. 2.26.5)
#
# The cache is ${POO_CACHE:-$HOME/.cache/poo}/src/<package>_<version>/, keyed by Debian's version of
# the package; a package already there is not fetched again, and then neither apt nor the network
# is needed. Otherwise `apt-get source` fetches and unpacks the package, as whoever runs it, from
# the deb-src entry that tools/setup.sh --windows adds (without one: exit code 2).

if [ "${BASH_SOURCE[0]}" != "$0" ]; then
    # Sourced: the work runs in a child with strict options, the caller's shell keeps its own.
    if poo_fetched="$(bash "${BASH_SOURCE[0]}")"; then
        POO_SDL2_SOURCE="$(sed -n 1p <<<"$poo_fetched")"
        POO_SDL2_MIXER_SOURCE="$(sed -n 2p <<<"$poo_fetched")"
        POO_SDL2_VERSION="$(basename "$POO_SDL2_SOURCE" | sed -E 's/^[a-z0-9-]+-([0-9.]+).*$/\1/')"
        POO_SDL2_MIXER_VERSION="$(basename "$POO_SDL2_MIXER_SOURCE" |
            sed -E 's/^[a-z0-9-]+-([0-9.]+).*$/\1/')"
        POO_MPG123_SOURCE="$(sed -n 3p <<<"$poo_fetched")"
        POO_MPG123_VERSION="$(basename "$POO_MPG123_SOURCE" | sed -E 's/^[a-z0-9-]+-([0-9.]+).*$/\1/')"
        export POO_SDL2_SOURCE POO_SDL2_MIXER_SOURCE POO_SDL2_VERSION POO_SDL2_MIXER_VERSION \
            POO_MPG123_SOURCE POO_MPG123_VERSION
        unset poo_fetched
    else
        unset poo_fetched
        return 1
    fi
    return 0
fi

set -euo pipefail
cache="${POO_CACHE:-$HOME/.cache/poo}/src"
mkdir -p "$cache"
# One fetch at a time, whichever build asked for it.
exec 9>"$cache/.lock"
flock 9

top="$(cd "$(dirname "$0")/../.." && pwd)"
# shellcheck source=tools/deps/source-entries.sh
. "$top/tools/deps/source-entries.sh"

# Debian's version of a source package, read from its -dev package so that no deb-src is needed.
package_version() {
    apt-cache show --no-all-versions "$1" 2>/dev/null | sed -n 's/^Version: //p' | head -n 1
}

# A mirror may lack a file of the version in one suite (a security update's signature, say): the
# same version from each other suite that lists it, until one is whole.
from_another_suite() {
    local suite
    for suite in $(apt-cache madison "$package" |
        awk -F' [|] ' -v v="$version" '$2 == v && $3 ~ / Sources$/ { split($3, s, " "); print s[2] }' |
        cut -d/ -f1); do
        rm -rf "${folder:?}"/* && (cd "$folder" && apt-get source -q "$package/$suite" >&2) && return 0
    done
    return 1
}

fetch() {
    local package="$1" dev="$2"
    local version
    version="$(package_version "$dev")"
    if [ -z "$version" ]; then
        echo "fetch-sources: apt knows no $dev (run apt-get update)" >&2
        exit 1
    fi
    local folder="$cache/${package}_${version}"
    if [ ! -e "$folder/.complete" ]; then
        if ! has_source_entries; then
            echo "fetch-sources: apt has no deb-src entry for $package's source; as root, run: su -c 'tools/setup.sh --windows'" >&2
            exit 2
        fi
        rm -rf "$folder" && mkdir -p "$folder"
        (cd "$folder" && apt-get source -q "$package=$version" >&2) || from_another_suite
        touch "$folder/.complete"
    fi
    local tree
    tree="$(find "$folder" -mindepth 1 -maxdepth 1 -type d -name "$package-*" | head -n 1)"
    if [ -z "$tree" ]; then
        echo "fetch-sources: $folder holds no unpacked $package" >&2
        exit 1
    fi
    echo "$tree"
}

fetch libsdl2 libsdl2-dev
fetch libsdl2-mixer libsdl2-mixer-dev
fetch mpg123 libmpg123-dev
