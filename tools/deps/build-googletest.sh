#!/usr/bin/env bash
# Builds GoogleTest from Debian's copy of its source (/usr/src/googletest, package googletest) for
# a target of tools/deps/targets/, for test programs that run there, and prints the folder it is
# installed in: ${POO_CACHE:-$HOME/.cache/poo}/TARGET/googletest-<Debian's version>/
# A folder already built is used as it is.
set -euo pipefail
top="$(cd "$(dirname "$0")/../.." && pwd)"
target="${1:?usage: build-googletest.sh TARGET}"
recipe="$top/tools/deps/targets/$target.sh"
if [ ! -f "$recipe" ]; then
    echo "build-googletest: no recipe for the target '$target' in tools/deps/targets/" >&2
    exit 2
fi
version="$(dpkg-query -W -f='${Version}' googletest 2>/dev/null || true)"
if [ -z "$version" ] || [ ! -f /usr/src/googletest/CMakeLists.txt ]; then
    echo "build-googletest: Debian's googletest package is not installed" >&2
    exit 1
fi
cache="${POO_CACHE:-$HOME/.cache/poo}/$target"
prefix="$cache/googletest-$version"
mkdir -p "$cache"
exec 9>"$cache/.lock"
flock 9
if [ -e "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

target_cmake=()
. "$recipe"
rm -rf "$prefix" "$prefix.build"
"${target_cmake[@]}" -S /usr/src/googletest -B "$prefix.build" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_GMOCK=OFF -Dgtest_disable_pthreads=OFF >&2
cmake --build "$prefix.build" -j "$(nproc)" >&2
cmake --install "$prefix.build" >&2
rm -rf "$prefix.build"
touch "$prefix/.complete"
echo "$prefix"
