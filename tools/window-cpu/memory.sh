#!/usr/bin/env bash
# The game's memory beside the bare SDL2 scaler's (bare_scaler.cpp), full screen on an Xvfb of
# SIZE (default 1920x1080): the peak resident size of each, the game's on the title and in a game
# under way, and what each holds by kind: the window's shared pixels, the heap, the program's own
# file (the pictures built into it), the libraries, the rest. The game plays on SDL's dummy sound
# device, so that it readies its sounds as on a player's machine.
#
#   tools/window-cpu/memory.sh [path/to/poo]        (default build/release/poo)
set -euo pipefail
# shellcheck source=tools/window-cpu/common.sh
. "$(dirname "$0")/common.sh"
size="${SIZE:-1920x1080}"

# "PEAK-KB WINDOW HEAP PROGRAM LIBRARIES REST" of a running process, in kB.
held() {
    local pid="$1" program="$2"
    local peak
    peak="$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status")"
    awk -v peak="$peak" -v program="$program" '
        /^[0-9a-f]+-[0-9a-f]+ / { name = $6 }
        /^Rss:/ {
            if (name ~ /^\/SYSV/) kind = "window"
            else if (name == "[heap]") kind = "heap"
            else if (name == program) kind = "program"
            else if (name ~ /\.so/) kind = "libraries"
            else kind = "rest"
            rss[kind] += $2
        }
        END { printf "%d %d %d %d %d %d\n", peak, rss["window"], rss["heap"], rss["program"],
                     rss["libraries"], rss["rest"] }' "/proc/$pid/smaps"
}

# Waits until the program shows its window's pixels (shared with the X server), and that many
# seconds more, then prints what it holds.
measure_after() {
    local pid="$1" program="$2" seconds="$3"
    for _ in $(seq 300); do
        grep -q SYSV "/proc/$pid/maps" && break
        sleep 0.1
    done
    sleep "$seconds"
    held "$pid" "$program"
}

start_virtual_screen "$work" "$size"
xvfb=$virtual_screen_pid
mkdir -p "$work/scores"
printf '%-8s %8s %8s %8s %8s %8s %8s\n' what peak window heap program libs rest
SDL_AUDIODRIVER=dummy "$poo" --fullscreen --dir "$work/scores" >/dev/null 2>&1 &
game=$!
# shellcheck disable=SC2034  # printed below by its name
read -r -a title < <(measure_after "$game" "$poo" 12)
xdotool key Return
sleep 6
read -r -a play < <(held "$game" "$poo")
kill "$game"
wait "$game" 2>/dev/null || true
"$work/bare_scaler" --fullscreen >/dev/null 2>&1 &
scaler=$!
read -r -a bare < <(measure_after "$scaler" "$work/bare_scaler" 3)
kill "$scaler"
wait "$scaler" 2>/dev/null || true
for row in title play bare; do
    declare -n kb="$row"
    awk -v what="$row" -v kb="${kb[*]}" 'BEGIN {
        n = split(kb, v, " ")
        printf "%-8s", what
        for (i = 1; i <= n; ++i) printf " %8.1f", v[i] / 1024
        printf "\n" }'
done
awk -v g="${play[0]}" -v b="${bare[0]}" \
    'BEGIN { printf "peak in MB: game in play %.1f, bare %.1f, ratio %.2f\n", g / 1024, b / 1024, g / b }'
