#!/usr/bin/env bash
# Fetches Debian's own source packages of SDL2 and SDL2_mixer, the libraries the game is built on,
# into a cache outside the clone, for the builds that cannot use the system's libraries (Windows, web).
#
#   tools/deps/fetch-sources.sh      prints two lines: the SDL2 source folder, the SDL2_mixer one
#   . tools/deps/fetch-sources.sh    sets POO_SDL2_SOURCE, POO_SDL2_MIXER_SOURCE and the upstream
#                                    versions POO_SDL2_VERSION, POO_SDL2_MIXER_VERSION (e.g. 2.26.5)
#
# The cache is ${POO_CACHE:-$HOME/.cache/poo}/src/<package>_<version>/, keyed by Debian's version of
# the package; a package already there is not fetched again, and then neither apt nor the network
# is needed. Otherwise a deb-src entry is added beside each Debian deb entry when missing (root, or
# sudo), and `apt-get source` fetches and unpacks the package.

if [ "${BASH_SOURCE[0]}" != "$0" ]; then
    # Sourced: the work runs in a child with strict options, the caller's shell keeps its own.
    if poo_fetched="$(bash "${BASH_SOURCE[0]}")"; then
        POO_SDL2_SOURCE="$(sed -n 1p <<<"$poo_fetched")"
        POO_SDL2_MIXER_SOURCE="$(sed -n 2p <<<"$poo_fetched")"
        POO_SDL2_VERSION="$(basename "$POO_SDL2_SOURCE" | sed -E 's/^[a-z0-9-]+-([0-9.]+).*$/\1/')"
        POO_SDL2_MIXER_VERSION="$(basename "$POO_SDL2_MIXER_SOURCE" |
            sed -E 's/^[a-z0-9-]+-([0-9.]+).*$/\1/')"
        export POO_SDL2_SOURCE POO_SDL2_MIXER_SOURCE POO_SDL2_VERSION POO_SDL2_MIXER_VERSION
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

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# The deb-src twin of every enabled Debian entry, in a file of our own beside the others.
add_source_entries() {
    local list=/etc/apt/sources.list.d/poo-deb-src.sources
    local entries
    entries="$(awk '
        function flush() {
            if (types ~ /(^| )deb( |$)/ && types !~ /deb-src/ && enabled !~ /no/ && uris ~ /debian/)
                printf "Types: deb-src\n%s\n\n", body
            types = ""; enabled = ""; uris = ""; body = ""
        }
        /^[ \t]*#/ { next }
        /^[ \t]*$/ { flush(); next }
        /^Types:/ { types = $0; next }
        /^Enabled:/ { enabled = $0; next }
        /^URIs:/ { uris = $0 }
        { body = body (body == "" ? "" : "\n") $0 }
        END { flush() }
    ' /etc/apt/sources.list.d/*.sources 2>/dev/null || true)"
    local lines
    lines="$(grep -hE '^deb[[:space:]].*debian' /etc/apt/sources.list /etc/apt/sources.list.d/*.list \
        2>/dev/null | sed 's/^deb/deb-src/' || true)"
    if [ -z "$entries" ] && [ -z "$lines" ]; then
        echo "fetch-sources: no Debian entry in /etc/apt to add a deb-src entry beside" >&2
        exit 1
    fi
    [ -n "$entries" ] && printf '%s\n' "$entries" | as_root tee "$list" >/dev/null
    [ -n "$lines" ] && printf '%s\n' "$lines" | as_root tee "${list%.sources}.list" >/dev/null
    as_root apt-get -o DPkg::Lock::Timeout=600 update -q >&2
}

has_source_entries() {
    apt-get indextargets --format '$(CREATED_BY)' 2>/dev/null | grep -qx Sources
}

# Debian's version of a source package, read from its -dev package so that no deb-src is needed.
package_version() {
    apt-cache show --no-all-versions "$1" 2>/dev/null | sed -n 's/^Version: //p' | head -n 1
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
        has_source_entries || add_source_entries
        rm -rf "$folder" && mkdir -p "$folder"
        (cd "$folder" && apt-get source -q "$package=$version" >&2)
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
