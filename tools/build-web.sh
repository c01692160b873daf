#!/usr/bin/env bash
# Builds the game for the browser into dist/web/: the page, poo.js, poo.wasm.gz (the program,
# gzipped: the page unpacks it), poo.data (the sound/ folder), the tunes in music/ (made again for
# the page by tools/make-page-tune.sh, as cmake/web.cmake says), the service worker that keeps
# them all for playing offline, the manifest and icons for installing the page, and packed copies
# (.gz, .br) of the text and data files for hosts that send those.
# With --serve, also serves it on http://127.0.0.1:8000/.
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
"$top/tools/setup.sh" --web >&2
emcmake cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DPOO_WERROR=ON >/dev/null
cmake --build "$build" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target poo poo_page \
    poo_page_tunes
rm -rf "$out"
mkdir -p "$out"
cp "$build"/poo.data "$out"/
# The data file's loader carries a random id that nothing of ours reads: it becomes one made of
# the data's own bytes, so that the same sources give the same poo.js.
id="$(sha256sum "$build"/poo.data | cut -c1-32 |
      sed -E 's/(.{8})(.{4})(.{4})(.{4})(.{12})/\1-\2-\3-\4-\5/')"
sed -E "s/\"package_uuid\":\"[0-9a-f-]{36}\"/\"package_uuid\":\"$id\"/" "$build"/poo.js \
    >"$out"/poo.js
gzip -9 -n -c "$build"/poo.wasm >"$out"/poo.wasm.gz
mkdir -p "$out"/music
cp "$build"/page-music/*.mp3 "$out"/music/
# The page's files, as cmake/page.cmake lists and makes them.
cp "$build"/page/* "$out"/
python3 "$top"/tools/art/make_icons.py "$top" --web "$out"
python3 "$top"/tools/art/web_curtain.py "$top" "$out"
# The notice of what poo.js and poo.wasm hold besides our code: emscripten's runtime (its C and
# C++ libraries among it), as Debian gives it.
mkdir -p "$out"/licences
cp /usr/share/doc/emscripten/copyright "$out"/licences/emscripten.txt
echo "dist/web: build $(python3 "$top"/tools/stamp-web-build.py "$out")"
# What a browser fetches, the packed copies for hosts left out.
size="$(find "$out" -type f ! -name '*.br' ! \( -name '*.gz' ! -name poo.wasm.gz \) -printf '%s\n' |
        awk '{ total += $1 } END { print total }')"
echo "dist/web: $size bytes, besides the packed copies for hosts"
# The page should load quickly on any line: 4 MB at most.
if [ "$size" -gt 4000000 ]; then
    echo "dist/web is larger than 4 MB" >&2
    exit 1
fi

if [ "$serve" = 1 ]; then
    echo "Serving on http://127.0.0.1:8000/ (Ctrl+C stops)"
    exec python3 -m http.server 8000 --bind 127.0.0.1 --directory "$out"
fi
