#!/usr/bin/env bash
# The real game under Xvfb, with openbox managing its window or with no window manager: the score
# of a game lost by belching is entered, then another program destroys the window. The game must
# end by itself with exit code 0 and the score must be in HIGHSCORE.DAT.
# Usage: closed_by_another_program.sh POO openbox|none window|fullscreen
set -uo pipefail
poo="$1"
manager="$2"
mode="$3"
support="$(dirname "$0")/../support"
# shellcheck source=tests/support/virtual_screen.sh
. "$support/virtual_screen.sh"
work="$(mktemp -d)"
trap 'stop_started "$work"' EXIT
fail() {
    echo "FAIL ($manager, $mode): $*"
    [ -f "$work/poo.err" ] && sed 's/^/  poo: /' "$work/poo.err"
    exit 1
}

# A table that any finished game beats, even one that scored nothing.
printf '%s' '#9084525[a:-10][b:-20][c:-30][d:-40][e:-50][f:-60][g:-70][h:-80][i:-90][j:-100]' \
    >"$work/HIGHSCORE.DAT"

start_virtual_screen "$work" 800x600
started_pids+=("$virtual_screen_pid")
[ -s "$work/display" ] || fail "Xvfb did not start"
if [ "$manager" = openbox ]; then
    start_window_manager
    started=$?
    started_pids+=("$window_manager_pid")
    [ "$started" = 0 ] || fail "openbox did not start"
fi

ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy "$poo" "--$mode" --dir "$work" \
    >/dev/null 2>"$work/poo.err" &
game=$!
window="$(game_window "$game")" || fail "no window"

# Enter starts a game from the title; three belches empty Poo's stomach and lose it at once (the
# ones before "Ready?" is over or while a cloud hangs do nothing); the name "z" is typed and
# confirmed. Each round of keys is paced for the game to see each one.
saved='\[z:-\?[0-9]\+\]'
for _ in $(seq 150); do
    grep -q "$saved" "$work/HIGHSCORE.DAT" && break
    kill -0 "$game" 2>/dev/null || fail "the game ended by itself"
    for key in ctrl z Return; do
        xdotool windowfocus "$window" key "$key" 2>/dev/null
        sleep 0.15
    done
done
grep -q "$saved" "$work/HIGHSCORE.DAT" || fail "the score was never saved"

xdotool windowclose "$window" || fail "xdotool could not destroy the window"
for _ in $(seq 100); do
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$game" 2>/dev/null; then
    kill -9 "$game"
    fail "the game still runs ten seconds after its window was destroyed"
fi
wait "$game"
code=$?
[ "$code" -eq 0 ] || fail "exit code $code"
python3 "$support/game_files.py" holds "$work/HIGHSCORE.DAT" z ||
    fail "the score is not in a whole table: $(cat "$work/HIGHSCORE.DAT")"
echo "ok ($manager, $mode)"
