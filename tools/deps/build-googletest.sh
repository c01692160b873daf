#!/usr/bin/env bash
# Builds GoogleTest from Debian's copy of its source (/usr/src/googletest, package googletest) for
# a target of tools/deps/targets/, for test programs that run there, and prints the folder it is
# installed in: ${POO_CACHE:-$HOME/.cache/poo}/TARGET/googletest-<Debian's version>/
# A folder already built is used as it is.
set -euo pipefail
top="$(cd "$(dirname "$0")/../.." && pwd)"
target="${1:?usage: build-googletest.sh TARGET}"
# shellcheck source=tools/deps/cache.sh
. "$top/tools/deps/cache.sh"
find_recipe build-googletest "$target"
version="$(dpkg-query -W -f='${Version}' googletest 2>/dev/null || true)"
if [ -z "$version" ] || [ ! -f /usr/src/googletest/CMakeLists.txt ]; then
    echo "build-googletest: Debian's googletest package is not installed" >&2
    exit 1
fi
enter_cache "$target" "googletest-$version"

target_cmake=()
# shellcheck source=tools/deps/targets/windows-x64.sh
. "$recipe"
rm -rf "$prefix" "$prefix.build"
"${target_cmake[@]}" -S /usr/src/googletest -B "$prefix.build" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_GMOCK=OFF -Dgtest_disable_pthreads=OFF >&2
cmake --build "$prefix.build" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" >&2
cmake --install "$prefix.build" >&2
rm -rf "$prefix.build"
touch "$prefix/.complete"
echo "$prefix"
