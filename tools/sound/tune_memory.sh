#!/usr/bin/env bash
# Prints the memory of each tune while it plays: poo-seam-probe (built beside poo) plays it through
# the game's music player and the real mixer on SDL's dummy sound device, restarting it at its end
# as the screens do; the peak resident size (VmHWM) and the resident size halfway through (VmRSS),
# in MB. Two builds given: theirs side by side, tune by tune. A figure, not a test.
#
#   tools/sound/tune_memory.sh [BUILD_FOLDER [OTHER_BUILD_FOLDER]]   (default build/test)
set -euo pipefail
top="$(cd "$(dirname "$0")/../.." && pwd)"
builds=("${@:-$top/build/test}")
seconds="${SECONDS_PLAYED:-8}"

# "PEAK STEADY" in MB of one tune played by one build.
played() {
    local build="$1" tune="$2" peak=0 steady=0 hwm rss status seen
    local halfway=$(($(date +%s%N) / 1000000 + seconds * 500))
    (cd "$build" && SDL_AUDIODRIVER=dummy exec ./poo-seam-probe "music/$tune" "$seconds") &
    local pid=$!
    # until it ends: a program that has ended still has a status, with no memory in it
    while status="$(cat "/proc/$pid/status" 2>/dev/null)"; do
        seen="$(awk '/^VmHWM:/ { p = $2 } /^VmRSS:/ { s = $2 } END { if (p) print p, s }' <<<"$status")"
        [ -n "$seen" ] || break
        read -r hwm rss <<<"$seen"
        [ "$hwm" -le "$peak" ] || peak="$hwm"
        [ "$(($(date +%s%N) / 1000000))" -lt "$halfway" ] || [ "$steady" != 0 ] || steady="$rss"
        sleep 0.1
    done
    wait "$pid"
    awk -v p="$peak" -v s="$steady" 'BEGIN { printf "%5.1f %6.1f", p / 1024, s / 1024 }'
}

printf "%-14s" "tune"
for build in "${builds[@]}"; do
    printf " | %-28s" "$(basename "$(realpath "$build")"): peak, steady MB"
done
echo
for tune in theme.mp3 cooking.mp3 highscore.mp3 gameover.mp3; do
    printf "%-14s" "$tune"
    for build in "${builds[@]}"; do
        printf " | %-28s" "$(played "$build" "$tune")"
    done
    echo
done
