#!/usr/bin/env bash
# Builds the game for the browser into dist/web/: the page, poo.js, poo.wasm and poo.data (the
# sound/ and music/ folders). With --serve, also serves it on http://127.0.0.1:8000/.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
serve=0
for argument in "$@"; do
    case "$argument" in
        --serve) serve=1 ;;
        *) echo "usage: tools/build-web.sh [--serve]" >&2; exit 2 ;;
    esac
done

# Debian's emscripten finds Debian's JavaScript parser there.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
build="$top/build/web"
out="$top/dist/web"
emcmake cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DPOO_WERROR=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target poo
rm -rf "$out"
mkdir -p "$out"
cp "$build"/poo.js "$build"/poo.wasm "$build"/poo.data "$out"/
cp "$top"/platform/web/index.html "$top"/platform/web/page.js "$out"/
echo "dist/web: $(du -sb "$out" | cut -f1) bytes"

if [ "$serve" = 1 ]; then
    echo "Serving on http://127.0.0.1:8000/ (Ctrl+C stops)"
    exec python3 -m http.server 8000 --bind 127.0.0.1 --directory "$out"
fi
