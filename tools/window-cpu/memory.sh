#!/usr/bin/env bash
# The game's memory beside the bare SDL2 scaler's (bare_scaler.cpp), full screen on an Xvfb of
# SIZE (default 1920x1080), as a player meets the game: its sounds and tunes played through SDL's
# disk audio driver (a sound card's pace, into a file), the title with its theme for TITLE seconds
# (default 12), then Enter and a game under way with its tune for PLAY seconds (default 20). For
# each: the peak resident size so far and the resident size now (steady), and what is resident by
# kind: the window's shared pixels, the heap, the program's own file (the pictures built into it),
# the libraries the bare program maps too, those only the game maps (the sound library's tree),
# the rest (big blocks of memory, such as a decoded tune). Last, how many seconds of sound the
# game's mixer wrote, so that a run where the sound never played shows.
#
#   tools/window-cpu/memory.sh [path/to/poo]        (default build/release/poo)
set -euo pipefail
# shellcheck source=tools/window-cpu/common.sh
. "$(dirname "$0")/common.sh"
size="${SIZE:-1920x1080}"

# Saves the process's peak and resident size and its memory map, as FILE.status and FILE.smaps.
keep() {
    local pid="$1" file="$2"
    cp "/proc/$pid/status" "$file.status"
    cp "/proc/$pid/smaps" "$file.smaps"
}

# Waits until the program shows its window's pixels (shared with the X server), and that many
# seconds more.
wait_shown() {
    local pid="$1" seconds="$2"
    for _ in $(seq 300); do
        grep -q SYSV "/proc/$pid/maps" && break
        sleep 0.1
    done
    sleep "$seconds"
}

# "PEAK STEADY WINDOW HEAP PROGRAM SHARED-LIBS OWN-LIBS REST" in MB, from a kept FILE, the
# program's path and the bare program's kept map (for which libraries both map).
held() {
    local file="$1" program="$2" bare="$3"
    awk -v program="$program" '
        FNR == 1 { part++ }
        part == 1 && /^VmHWM:/ { peak = $2 }
        part == 1 && /^VmRSS:/ { steady = $2 }
        part == 2 && /^[0-9a-f]+-[0-9a-f]+ / { bareMaps[$6] = 1 }
        part == 3 && /^[0-9a-f]+-[0-9a-f]+ / { name = $6 }
        part == 3 && /^Rss:/ {
            if (name ~ /^\/SYSV/) kind = "window"
            else if (name == "[heap]") kind = "heap"
            else if (name == program) kind = "program"
            else if (name ~ /\.so/ && name in bareMaps) kind = "shared"
            else if (name ~ /\.so/) kind = "own"
            else kind = "rest"
            rss[kind] += $2
        }
        END { printf "%.1f %.1f %.1f %.1f %.1f %.1f %.1f %.1f\n", peak / 1024, steady / 1024,
                     rss["window"] / 1024, rss["heap"] / 1024, rss["program"] / 1024,
                     rss["shared"] / 1024, rss["own"] / 1024, rss["rest"] / 1024 }' \
        "$file.status" "$bare.smaps" "$file.smaps"
}

start_virtual_screen "$work" "$size"
xvfb=$virtual_screen_pid
mkdir -p "$work/scores"
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/played.raw" \
    "$poo" --fullscreen --dir "$work/scores" >/dev/null 2>&1 &
game=$!
wait_shown "$game" "${TITLE:-12}"
keep "$game" "$work/title"
xdotool key Return
sleep "${PLAY:-20}"
keep "$game" "$work/play"
kill "$game"
wait "$game" 2>/dev/null || true
"$work/bare_scaler" --fullscreen >/dev/null 2>&1 &
scaler=$!
wait_shown "$scaler" 3
keep "$scaler" "$work/bare"
kill "$scaler"
wait "$scaler" 2>/dev/null || true

read -r -a title < <(held "$work/title" "$poo" "$work/bare")
read -r -a play < <(held "$work/play" "$poo" "$work/bare")
read -r -a bare < <(held "$work/bare" "$work/bare_scaler" "$work/bare")
printf '%-8s %6s %6s %6s %6s %7s %6s %6s %6s\n' MB peak steady window heap program shared own rest
for row in title play bare; do
    declare -n figures="$row"
    printf '%-8s %6s %6s %6s %6s %7s %6s %6s %6s\n' "$row" "${figures[@]}"
done
awk -v tp="${title[0]}" -v ts="${title[1]}" -v pp="${play[0]}" -v ps="${play[1]}" -v b="${bare[1]}" \
    'BEGIN { printf "against the bare program'"'"'s %.1f MB: title peak %.2f, steady %.2f; play peak %.2f, steady %.2f\n",
             b, tp / b, ts / b, pp / b, ps / b }'
bytes="$(stat -c %s "$work/played.raw" 2>/dev/null || echo 0)"
awk -v bytes="$bytes" 'BEGIN { printf "sound written by the game'"'"'s mixer: %.1f s\n", bytes / (44100 * 4) }'
