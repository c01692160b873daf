#!/usr/bin/env bash
# The real game under Xvfb, with openbox managing its window or with no window manager: the score
# of a game lost by belching is entered, then another program destroys the window. The game must
# end by itself with exit code 0 and the score must be in HIGHSCORE.DAT.
# Usage: closed_by_another_program.sh POO POO-SIM openbox|none window|fullscreen
set -uo pipefail
poo="$1"
sim="$2"
manager="$3"
mode="$4"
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
# What the window shows at each step of such a game, as poo-sim plays it.
mkdir "$work/pictures"
python3 "$(dirname "$0")/lost_game_pictures.py" "$sim" "$work/HIGHSCORE.DAT" "$work/pictures" ||
    fail "poo-sim did not play the game"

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

# Where the game stands, from what its window shows: the name entry's card with "z" typed on it or
# with nothing yet, "You lost! Press Enter!", play; or none of these (loading, the title, the pause
# after a game, the card still falling).
standing() {
    local seen="$work/pictures"
    xwd -id "$window" -silent >"$work/window.xwd" 2>/dev/null &&
        python3 "$support/game_files.py" seen "$work/window.xwd" \
            named="$seen/card.png,$seen/named.png" card="$seen/card.png" \
            lost="$seen/play.png,$seen/lost.png" play="$seen/play.png"
}

press() {
    xdotool windowfocus "$window" key "$1" 2>/dev/null
}

# Enter starts a game from the title; belches empty Poo's stomach and lose it (the ones before
# "Ready?" is over or while a cloud hangs do nothing); Enter on "You lost!" and the name "z" typed
# and confirmed on the card. Each key waits for the picture it is for: an Enter while the card is
# still falling would enter the score with no name.
saved='\[z:-\?[0-9]\+\]'
lost=0
typed=-100
now=""
deadline=$((SECONDS + 180))
until grep -q "$saved" "$work/HIGHSCORE.DAT"; do
    [ "$SECONDS" -lt "$deadline" ] ||
        fail "the score was never saved; the window last showed ${now:-no picture}, the table: $(cat "$work/HIGHSCORE.DAT")"
    kill -0 "$game" 2>/dev/null || fail "the game ended by itself"
    now="$(standing)"
    case "$now" in
        named | lost) press Return ;;
        card)
            # A letter shows on the card the frame after it is typed; another one would make "zz".
            if [ $((SECONDS - typed)) -ge 10 ]; then
                press z
                typed=$SECONDS
            fi
            ;;
        play) press ctrl ;;
        *) [ "$lost" = 1 ] || press Return ;;
    esac
    [ "$now" = lost ] && lost=1
    sleep 0.1
done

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
