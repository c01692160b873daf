#!/usr/bin/env bash
# The CPU of the game's real window beside a bare SDL2 program that only scales a 320x240 picture
# onto a window (bare_scaler.cpp beside this script), at four screen sizes, full screen and in a
# window. Each size gets its own Xvfb; the two programs run one after the other, interleaved,
# SECONDS each (default 20) after a few seconds of start-up left out. The game is measured on its
# title screen once the intro is over ("title": a still picture, the least it redraws) and in a
# game under way ("play", Enter pressed on the title, the get-ready pictures
# left out). The machine may be shared and noisy: only the ratios of one run mean anything.
#
#   tools/window-cpu/compare.sh [path/to/poo]        (default build/release/poo)
#   SECONDS_EACH=20 ROUNDS=1 SIZES="640x480 1920x1080" SCENES="title play" tools/window-cpu/compare.sh
set -euo pipefail
# shellcheck source=tools/window-cpu/common.sh
. "$(dirname "$0")/common.sh"
seconds="${SECONDS_EACH:-20}"
rounds="${ROUNDS:-1}"
read -r -a sizes <<<"${SIZES:-640x480 1280x1024 1920x1080 3840x2160}"
read -r -a scenes <<<"${SCENES:-title play}"
settle=3
hz="$(getconf CLK_TCK)"


ticks() {
    awk '{ print $14 + $15 }' "/proc/$1/stat"
}

# Runs the command on the current display and prints its CPU and the X server's over the
# measured seconds, in percent of one core. With the scene "title" or "play" the command is the
# game, brought there first; else it is measured after a few seconds.
measure() {
    local scene="$1"
    shift
    "$@" >"$work/out.log" 2>&1 &
    local pid=$!
    case "$scene" in
        title) sleep 14 ;;
        play)
            sleep 9
            xdotool key Return
            sleep 8
            ;;
        *) sleep "$settle" ;;
    esac
    if ! kill -0 "$pid" 2>/dev/null; then
        echo "$* ended early:" >&2
        cat "$work/out.log" >&2
        exit 1
    fi
    local p0 s0 p1 s1
    p0="$(ticks "$pid")"
    s0="$(ticks "$xvfb")"
    sleep "$seconds"
    p1="$(ticks "$pid")"
    s1="$(ticks "$xvfb")"
    kill "$pid"
    for _ in 1 2 3 4 5 6 7 8 9 10; do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.3
    done
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    awk -v p=$((p1 - p0)) -v s=$((s1 - s0)) -v hz="$hz" -v t="$seconds" \
        'BEGIN { printf "%.2f %.2f\n", 100 * p / hz / t, 100 * s / hz / t }'
}

printf '%-10s %-10s %-6s %9s %9s %7s %11s %11s %7s\n' size mode scene "game %" "bare %" ratio \
    "X game %" "X bare %" "ratio+X"
for size in "${sizes[@]}"; do
    start_virtual_screen "$work" "$size"
    xvfb=$virtual_screen_pid
    for mode in fullscreen window; do
        for scene in "${scenes[@]}"; do
            game_sum=0 bare_sum=0 xgame_sum=0 xbare_sum=0
            for _ in $(seq "$rounds"); do
                mkdir -p "$work/scores"
                read -r game xgame < <(measure "$scene" "$poo" "--$mode" --dir "$work/scores")
                read -r bare xbare < <(measure bare "$work/bare_scaler" "--$mode")
                game_sum="$(awk -v a="$game_sum" -v b="$game" 'BEGIN { print a + b }')"
                bare_sum="$(awk -v a="$bare_sum" -v b="$bare" 'BEGIN { print a + b }')"
                xgame_sum="$(awk -v a="$xgame_sum" -v b="$xgame" 'BEGIN { print a + b }')"
                xbare_sum="$(awk -v a="$xbare_sum" -v b="$xbare" 'BEGIN { print a + b }')"
            done
            awk -v size="$size" -v mode="$mode" -v scene="$scene" -v n="$rounds" -v g="$game_sum" \
                -v b="$bare_sum" -v xg="$xgame_sum" -v xb="$xbare_sum" 'BEGIN {
                    printf "%-10s %-10s %-6s %9.2f %9.2f %7.2f %11.2f %11.2f %7.2f\n", size, mode,
                        scene, g / n, b / n, (b > 0 ? g / b : 0), xg / n, xb / n,
                        (b + xb > 0 ? (g + xg) / (b + xb) : 0) }'
        done
    done
    kill "$xvfb"
    wait "$xvfb" 2>/dev/null || true
    xvfb=""
    rm -f "$work/display"
done
