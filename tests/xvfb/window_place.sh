#!/usr/bin/env bash
# The real window under Xvfb keeps its size and place: moved and sized, then left, it opens there
# again; full screen and back takes it to that size and place, and leaving from full screen keeps
# it; a place off the screen, and a size too big for it, come back onto the screen at a whole scale
# of the picture, for that run; a start with --fullscreen leaves the stored choice of a window
# alone. With openbox the frame it draws must not make the window creep from start to start.
# Usage: window_place.sh POO openbox|none
set -uo pipefail
poo="$1"
manager="$2"
# shellcheck source=tests/support/virtual_screen.sh
. "$(dirname "$0")/../support/virtual_screen.sh"
files="$(dirname "$0")/../support/game_files.py"
work="$(mktemp -d)"
trap 'stop_started "$work"' EXIT
fail() {
    echo "FAIL ($manager): $*"
    [ -f "$work/poo.err" ] && sed 's/^/  poo: /' "$work/poo.err"
    [ -f "$work/poo.cfg" ] && sed 's/^/  poo.cfg: /' "$work/poo.cfg"
    exit 1
}

start_virtual_screen "$work" 1024x768 || fail "Xvfb did not start"
started_pids+=("$virtual_screen_pid")
if [ "$manager" = openbox ]; then
    start_window_manager
    started=$?
    started_pids+=("$window_manager_pid")
    [ "$started" = 0 ] || fail "openbox did not start"
fi

game=""
window=""
start() {
    ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy "$poo" "$@" --dir "$work" \
        >/dev/null 2>"$work/poo.err" &
    game=$!
    started_pids+=("$game")
    window="$(game_window "$game")" || fail "no window"
    # The game takes the place its window opened at once its first frame is shown; a move before
    # that would count as where it opened.
    for _ in $(seq 300); do
        xwd -id "$window" -silent >"$work/window.xwd" 2>/dev/null &&
            python3 "$files" drawn "$work/window.xwd" && return
        sleep 0.1
    done
    fail "the window never showed the game's first picture"
}

# "X Y WIDTH HEIGHT" of the game's window, as the display server has it.
geometry() {
    xdotool getwindowgeometry --shell "$window" 2>/dev/null |
        awk -F= '{v[$1]=$2} END {print v["X"], v["Y"], v["WIDTH"], v["HEIGHT"]}'
}

# expect_geometry WANTED WHAT waits up to thirty seconds (a busy machine's window manager may take
# more than ten) for the window to stand at WANTED.
expect_geometry() {
    local wanted="$1" what="$2" now=""
    for _ in $(seq 300); do
        now="$(geometry)"
        [ "$now" = "$wanted" ] && return
        sleep 0.1
    done
    fail "$what: the window is at $now, not $wanted"
}

# changed_geometry BEFORE waits until the window has left BEFORE and stands still (the same place
# twice in a row) and prints where it stands: with a window manager the frame decides where. It
# returns 1 when the window stays where it was for thirty seconds.
changed_geometry() {
    local last="" now=""
    for _ in $(seq 300); do
        now="$(geometry)"
        [ "$now" != "$1" ] && [ "$now" = "$last" ] && echo "$now" && return
        last="$now"
        sleep 0.1
    done
    return 1
}

press() {
    xdotool windowfocus "$window" key "$1" 2>/dev/null
}

# Escape on the title quits; the game must end by itself.
quit() {
    for _ in $(seq 50); do
        kill -0 "$game" 2>/dev/null || break
        press Escape
        sleep 0.2
    done
    kill -0 "$game" 2>/dev/null && fail "Escape did not quit"
    wait "$game" || fail "exit code $?"
}

setting() {
    grep -x "$1=.*" "$work/poo.cfg" | tail -1 | cut -d= -f2
}

expect_stored() {
    local stored
    stored="$(setting window_x) $(setting window_y) $(setting window_width) $(setting window_height)"
    [ "$stored" = "$1" ] || fail "$2: poo.cfg keeps the window at $stored, not $1"
}

# Where the window stands: the display server's numbers, with a frame around it or without.
start --window
[ "$manager" = none ] && expect_geometry "192 144 640 480" "the first window"
first="$(geometry)"
xdotool windowsize "$window" 960 720 windowmove "$window" 40 24
moved="$(changed_geometry "$first")" || fail "moved and sized: the window stayed at $first"
[ "$manager" = none ] && expect_geometry "40 24 960 720" "moved and sized"
quit
expect_stored "40 24 960 720" "left as a window"

start --window
expect_geometry "$moved" "after a restart"
press F11
expect_geometry "0 0 1024 768" "full screen"
press F11
expect_geometry "$moved" "back from full screen"
xdotool windowmove "$window" 50 40
movedAgain="$(changed_geometry "$moved")" || fail "moved again: the window stayed at $moved"
press F11
expect_geometry "0 0 1024 768" "full screen again"
quit
expect_stored "50 40 960 720" "left from full screen"
start --window
expect_geometry "$movedAgain" "after leaving from full screen"
quit
expect_stored "50 40 960 720" "a start and a quit later"

if [ "$manager" = none ]; then
    printf 'fullscreen=0\nwindow_x=5000\nwindow_y=-3000\nwindow_width=2000\nwindow_height=1600\n' \
        >"$work/poo.cfg"
    start
    expect_geometry "64 0 960 720" "a place off the screen, too big for it"
    quit
    expect_stored "5000 -3000 2000 1600" "brought onto the screen for this run only"
else
    printf 'fullscreen=0\n' >>"$work/poo.cfg"
fi

start --fullscreen
expect_geometry "0 0 1024 768" "started full screen"
quit
[ "$(setting fullscreen)" = 0 ] || fail "--fullscreen for one run changed the stored choice"
echo "ok ($manager): the window keeps its size and place"
