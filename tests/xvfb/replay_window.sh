#!/usr/bin/env bash
# A replay written by a real game (the high-score game of tests/replay, played by poo-sim) plays in
# the real window under Xvfb: held on the right arrow it runs fast to its end, where it stands on
# the very picture the headless replay ends on, with its mark; Escape leaves, and watching wrote
# nothing in the data folder.
# Usage: replay_window.sh POO POO-SIM
set -uo pipefail
poo="$1"
sim="$2"
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=tests/support/virtual_screen.sh
. "$(dirname "$0")/../support/virtual_screen.sh"
work="$(mktemp -d)"
trap 'stop_started "$work"' EXIT
fail() {
    echo "FAIL: $*"
    [ -f "$work/poo.err" ] && sed 's/^/  poo: /' "$work/poo.err"
    exit 1
}

mkdir "$work/played" "$work/watched"
scenario="$here/../replay/high_score.keys"
awk '/^#run/ { runs++ } runs == 1 && !/^#/' "$scenario" >"$work/keys"
"$sim" --frames 6000 --seed 3 --keys "$work/keys" --dir "$work/played" || fail "poo-sim did not play"
kept=("$work"/played/replays/*.replay)
[ -f "${kept[0]}" ] || fail "the game kept no replay"
frames="$(sed -n 's/^frames //p' "${kept[0]}")"
# A replay watched stands on the frame before the one that ends its game.
"$sim" --replay "${kept[0]}" --shot "$((frames - 2)):$work/end.png" >"$work/sim.out" ||
    fail "poo-sim --replay: $(cat "$work/sim.out")"
grep -qx "score 140" "$work/sim.out" || fail "poo-sim --replay says $(cat "$work/sim.out")"

start_virtual_screen "$work" 1024x768 || fail "Xvfb did not start"
started_pids+=("$virtual_screen_pid")
ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy "$poo" --fullscreen --dir "$work/watched" \
    --replay "${kept[0]}" >/dev/null 2>"$work/poo.err" &
game=$!
started_pids+=("$game")
window="$(game_window "$game")" || fail "no window"
xdotool windowfocus "$window" keydown Right 2>/dev/null
screen_shows "$work" "$work/end.png" || fail "the replay did not end on the headless replay's picture"
xdotool windowfocus "$window" keyup Right 2>/dev/null
# The mark stands over the picture: black behind its line at the foot.
xwd -root -silent >"$work/screen.xwd"
python3 "$here/../support/game_files.py" pixel "$work/screen.xwd" 319 238 >"$work/mark"
grep -qx "0 0 0" "$work/mark" || fail "no mark over the replay: $(cat "$work/mark")"
for _ in $(seq 50); do
    kill -0 "$game" 2>/dev/null || break
    xdotool windowfocus "$window" key Escape 2>/dev/null
    sleep 0.2
done
kill -0 "$game" 2>/dev/null && fail "Escape did not leave"
wait "$game" || fail "exit code $?"
[ -z "$(ls -A "$work/watched")" ] || fail "watching wrote $(ls -A "$work/watched")"
echo "the replay played in the window to its end and left nothing"
