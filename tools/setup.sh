#!/usr/bin/env bash
# Installs on Debian 12, only what is missing, what building the game needs; with --play only
# what playing needs, without the tools that build and run the tests (the web build's in Chromium
# and Firefox too) and check the package; with --package what the package's commands in the README need;
# with --windows only what cross-building the Windows zip needs (Debian's source packages among
# it: a deb-src entry is added beside apt's entries); with --web only what building the page needs;
# with --assets what tools/regenerate-assets needs.
# Installing takes root, or sudo; without either it names what is missing, says what to run as
# root and changes nothing (exit code 2).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
# shellcheck source=tools/deps/source-entries.sh
. "$top/tools/deps/source-entries.sh"

play=(build-essential cmake pkg-config libsdl2-dev libsdl2-mixer-dev libmpg123-dev)
packages=("${play[@]}")
if [ "${1:-}" != "--play" ]; then
    packages+=(libgtest-dev libbenchmark-dev libpng-dev python3 xvfb xdotool x11-utils x11-apps
               file lintian desktop-file-utils appstream openbox clang libclang-rt-dev
               emscripten brotli chromium firefox-esr mmdebstrap clang-format-14 shellcheck
               x11-xkb-utils xkb-data
               # the test builds' compiler cache, kept from run to run
               ccache
               # the sound tests: tones made for the mixer, tunes decoded, measured by numpy
               lame mpg123 python3-numpy)
    # A Node.js from elsewhere brings its own npm; Debian's would replace it.
    if ! command -v npm >/dev/null; then
        packages+=(npm)
    fi
fi
# Cross-building the Windows zip; the tests run it under Wine.
windows=(g++-mingw-w64-x86-64-posix dpkg-dev zip googletest)
sources=no
case "${1:-}" in
    --play) ;;
    # cpack's DEB generator asks file and dpkg-shlibdeps.
    --package) packages=("${play[@]}" file dpkg-dev) ;;
    --windows) packages=(cmake "${windows[@]}"); sources=yes ;;
    # The page packs its copies with brotli and makes its tunes with mpg123 and lame.
    --web) packages=(build-essential cmake python3 emscripten brotli mpg123 lame) ;;
    --assets) packages=(python3 python3-pil python3-numpy espeak-ng sox lame) ;;
    "") packages+=("${windows[@]}" wine64 unzip); sources=yes ;;
    *) echo "usage: tools/setup.sh [--play | --package | --windows | --web | --assets]" >&2; exit 2 ;;
esac
missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
what=()
[ ${#missing[@]} -eq 0 ] || what+=("the packages ${missing[*]}")
if [ "$sources" = yes ] && ! has_source_entries; then
    what+=("a deb-src entry for Debian's source packages")
else
    sources=no
fi
[ ${#what[@]} -gt 0 ] || exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null || ! sudo -v; then
        self="$(realpath --relative-to=. "$0")"
        case "$self" in ../*) self="$(realpath "$0")" ;; esac
        needed="${what[0]}"
        [ ${#what[@]} -eq 1 ] || needed="$needed and ${what[1]}"
        echo "$self: missing are $needed, and installing them needs root; as root, run: su -c '$self${1:+ $1}'" >&2
        exit 2
    fi
    as_root=(sudo)
fi
if [ "$sources" = yes ]; then
    echo "Adding deb-src entries beside apt's Debian entries"
    "${as_root[@]}" bash -c ". '$top/tools/deps/source-entries.sh' && write_source_entries"
fi
[ ${#missing[@]} -eq 0 ] || echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get -o DPkg::Lock::Timeout=600 update -q
[ ${#missing[@]} -eq 0 ] ||
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -q \
        "${missing[@]}"
