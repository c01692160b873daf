#!/usr/bin/env bash
# From exec to the first picture shown: the game beside the bare SDL2 scaler (bare_scaler.cpp),
# full screen on a 1920x1080 Xvfb of its own, RUNS times each (default 10), interleaved. A small
# library preloaded into both (first_frame.cpp) notes the moment the first picture is handed to
# SDL and ends the program there. Only the ratio of one run means anything.
#
#   tools/window-cpu/startup.sh [path/to/poo]        (default build/release/poo)
set -euo pipefail
# shellcheck source=tools/window-cpu/common.sh
. "$(dirname "$0")/common.sh"
runs="${RUNS:-10}"

# shellcheck disable=SC2046
c++ -O2 -std=c++17 -shared -fPIC "$top/tools/window-cpu/first_frame.cpp" \
    $(pkg-config --cflags sdl2) -ldl -o "$work/first_frame.so"

start_virtual_screen "$work" 1920x1080
xvfb=$virtual_screen_pid

# Milliseconds from just before exec to the first picture.
first_frame() {
    local start shown
    start="$(date +%s%N)"
    shown="$(LD_PRELOAD="$work/first_frame.so" "$@" 2>&1 | awk '/^first frame / { print $3 }')"
    if [ -z "$shown" ]; then
        echo "$* showed no picture" >&2
        exit 1
    fi
    echo $(((shown - start) / 1000000))
}

median() {
    sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

mkdir -p "$work/scores"
: >"$work/game"
: >"$work/bare"
for _ in $(seq "$runs"); do
    first_frame "$poo" --fullscreen --dir "$work/scores" >>"$work/game"
    first_frame "$work/bare_scaler" --fullscreen >>"$work/bare"
done
game="$(median <"$work/game")"
bare="$(median <"$work/bare")"
echo "game: $(sort -n "$work/game" | tr '\n' ' ')ms"
echo "bare: $(sort -n "$work/bare" | tr '\n' ' ')ms"
awk -v g="$game" -v b="$bare" \
    'BEGIN { printf "median from exec to the first picture: game %d ms, bare %d ms, ratio %.2f\n", g, b, g / b }'
