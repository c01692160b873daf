#!/usr/bin/env bash
# From exec to the first picture shown: the game beside the bare SDL2 scaler (bare_scaler.cpp),
# full screen on a 1920x1080 Xvfb of its own, under openbox as a player's desktop has a window
# manager, and with none; RUNS pairs each (default 10), game and bare one after the other. A
# small library preloaded into both (first_frame.cpp) notes the moment the first picture is
# handed to SDL and ends the program there. It prints the milliseconds and the CPU of each, and
# their medians' ratios; only the ratios of one run mean anything.
#
#   tools/window-cpu/startup.sh [path/to/poo]        (default build/release/poo)
set -euo pipefail
# shellcheck source=tools/window-cpu/common.sh
. "$(dirname "$0")/common.sh"
runs="${RUNS:-10}"

# shellcheck disable=SC2046
c++ -O2 -std=c++17 -shared -fPIC "$top/tools/window-cpu/first_frame.cpp" \
    $(pkg-config --cflags sdl2) -ldl -o "$work/first_frame.so"

# "MILLISECONDS CPU-MILLISECONDS" from just before exec to the first picture.
first_frame() {
    local start shown cpu
    start="$(date +%s%N)"
    read -r shown cpu < <(LD_PRELOAD="$work/first_frame.so" "$@" 2>&1 |
        awk '/^first frame / { printf "%s %.1f\n", $3, $4 / 1000 }')
    if [ -z "${shown:-}" ]; then
        echo "$* showed no picture" >&2
        exit 1
    fi
    echo "$(((shown - start) / 1000000)) $cpu"
}

median() {
    sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

mkdir -p "$work/scores"
for manager in openbox none; do
    start_virtual_screen "$work" 1920x1080
    xvfb=$virtual_screen_pid
    wm=""
    if [ "$manager" = openbox ]; then
        start_window_manager
        wm=$window_manager_pid
    fi
    : >"$work/game"
    : >"$work/bare"
    for _ in $(seq "$runs"); do
        first_frame "$poo" --fullscreen --dir "$work/scores" >>"$work/game"
        first_frame "$work/bare_scaler" --fullscreen >>"$work/bare"
    done
    game="$(cut -d' ' -f1 "$work/game" | median)"
    bare="$(cut -d' ' -f1 "$work/bare" | median)"
    game_cpu="$(cut -d' ' -f2 "$work/game" | median)"
    bare_cpu="$(cut -d' ' -f2 "$work/bare" | median)"
    echo "window manager: $manager"
    echo "  game: $(cut -d' ' -f1 "$work/game" | sort -n | tr '\n' ' ')ms"
    echo "  bare: $(cut -d' ' -f1 "$work/bare" | sort -n | tr '\n' ' ')ms"
    awk -v g="$game" -v b="$bare" -v gc="$game_cpu" -v bc="$bare_cpu" 'BEGIN {
        printf "  median to the first picture: game %d ms, bare %d ms, ratio %.2f; CPU game %d ms, bare %d ms, ratio %.2f\n",
            g, b, g / b, gc, bc, gc / bc }'
    if [ -n "$wm" ]; then
        kill "$wm"
        wait "$wm" 2>/dev/null || true
    fi
    kill "$xvfb"
    wait "$xvfb" 2>/dev/null || true
    xvfb=""
    rm -f "$work/display"
done
