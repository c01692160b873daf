#!/usr/bin/env bash
# From exec to the first picture shown: the game beside the bare SDL2 scaler (bare_scaler.cpp),
# full screen on a 1920x1080 Xvfb of its own, under openbox as a player's desktop has a window
# manager, and with none; RUNS rounds each (default 10), game and bare one after the other. A
# small library preloaded into both (first_frame.cpp) notes the moment the first picture is
# handed to SDL and ends the program there. It prints the milliseconds and the CPU of each, and
# their medians' ratios; only the ratios of one run mean anything.
#
# Both run as a player does: as an ordinary user (nobody, when the script runs as root, for Xlib
# keeps no cache of its keyboard's compose table for root), in the machine's locale, with the same
# HOME of their own and no cache variables. Three starts are measured:
#   first   a new HOME each time: nothing cached yet, as on a player's first start;
#   later   the same HOME start after start, as every start after the first;
#   cached  likewise, where the player made ~/.compose-cache, the folder Xlib caches in by default.
#
#   tools/window-cpu/startup.sh [path/to/poo [path/to/other/poo]]   (default build/release/poo)
#
# A second game, another build of it (before a change, say), takes its turn in the same rounds and
# is printed as "other".
set -euo pipefail
# shellcheck source=tools/window-cpu/common.sh
. "$(dirname "$0")/common.sh"
runs="${RUNS:-10}"
locale="${LC_ALL:-${LANG:-C.UTF-8}}"

# shellcheck disable=SC2046
c++ -O2 -std=c++17 -shared -fPIC "$top/tools/window-cpu/first_frame.cpp" \
    $(pkg-config --cflags sdl2) -ldl -o "$work/first_frame.so"

player=()
if [ "$(id -u)" = 0 ]; then
    player=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
chmod 755 "$work"
for program in "$poo" "${2:-$poo}"; do
    if ! "${player[@]}" test -x "$(realpath "$program")"; then
        echo "nobody cannot run $program: measure a build in a folder others may enter" >&2
        exit 2
    fi
done
mkdir "$work/scores"
[ "${#player[@]}" = 0 ] || chown nobody:nogroup "$work/scores"

# new_home [compose-cache]: an empty HOME for the player, with ~/.compose-cache if asked.
new_home() {
    rm -rf "${work:?}/home"
    mkdir -p "$work/home${1:+/.$1}"
    [ "${#player[@]}" = 0 ] || chown -R nobody:nogroup "$work/home"
}

# "MILLISECONDS CPU-MILLISECONDS" from just before exec to the first picture.
first_frame() {
    local start shown cpu
    start="$(date +%s%N)"
    read -r shown cpu < <(env -u XCOMPOSECACHE -u XCOMPOSEFILE -u XDG_CACHE_HOME -u XDG_DATA_HOME \
        -u XDG_CONFIG_HOME -u LC_ALL HOME="$work/home" LANG="$locale" \
        LD_PRELOAD="$work/first_frame.so" "${player[@]}" "$@" 2>&1 |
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

# The programs of each round, one after the other: the game, the other build of it if given,
# and the bare scaler.
programs=(game)
other=""
if [ -n "${2:-}" ]; then
    other="$(realpath "$2")"
    programs+=(other)
fi
programs+=(bare)

first_frame_of() {
    case "$1" in
        game) first_frame "$poo" --fullscreen --dir "$work/scores" ;;
        other) first_frame "$other" --fullscreen --dir "$work/scores" ;;
        bare) first_frame "$work/bare_scaler" --fullscreen ;;
    esac
}

# measure START: RUNS rounds, each program in the HOME that start gives it (first, later or
# cached), and their figures: each game's medians and their ratios to the bare program's.
measure() {
    local start="$1" program
    for program in "${programs[@]}"; do
        : >"$work/$program"
    done
    if [ "$start" != first ]; then
        new_home "$([ "$start" = cached ] && echo compose-cache)"
        # A later start comes after a first one.
        for program in "${programs[@]}"; do
            first_frame_of "$program" >/dev/null
        done
    fi
    for _ in $(seq "$runs"); do
        for program in "${programs[@]}"; do
            [ "$start" != first ] || new_home
            first_frame_of "$program" >>"$work/$program"
        done
    done
    case "$start" in
        first) echo "  first start" ;;
        later) echo "  later start" ;;
        cached) echo "  later start, ~/.compose-cache made" ;;
    esac
    local bare bare_cpu
    bare="$(cut -d' ' -f1 "$work/bare" | median)"
    bare_cpu="$(cut -d' ' -f2 "$work/bare" | median)"
    for program in "${programs[@]}"; do
        echo "    $program: $(cut -d' ' -f1 "$work/$program" | sort -n | tr '\n' ' ')ms"
    done
    for program in "${programs[@]}"; do
        [ "$program" != bare ] || continue
        awk -v name="$program" -v g="$(cut -d' ' -f1 "$work/$program" | median)" -v b="$bare" \
            -v gc="$(cut -d' ' -f2 "$work/$program" | median)" -v bc="$bare_cpu" 'BEGIN {
            printf "    median to the first picture: %s %d ms, bare %d ms, ratio %.2f; CPU %s %.1f ms, bare %.1f ms, ratio %.2f\n",
                name, g, b, g / b, name, gc, bc, gc / bc }'
    done
}

echo "as $([ "${#player[@]}" = 0 ] && id -un || echo nobody), locale $locale"
for manager in openbox none; do
    start_virtual_screen "$work" 1920x1080
    xvfb=$virtual_screen_pid
    wm=""
    if [ "$manager" = openbox ]; then
        start_window_manager
        wm=$window_manager_pid
    fi
    echo "window manager: $manager"
    for start in first later cached; do
        measure "$start"
    done
    if [ -n "$wm" ]; then
        kill "$wm"
        wait "$wm" 2>/dev/null || true
    fi
    kill "$xvfb"
    wait "$xvfb" 2>/dev/null || true
    xvfb=""
    rm -f "$work/display"
done
