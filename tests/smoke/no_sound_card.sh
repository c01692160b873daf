#!/usr/bin/env bash
# The real game where the sound library finds no sound card: the player reads the game's one line
# that it plays silent, and nothing of the library's own on standard error.
set -euo pipefail
poo="$(realpath "$1")"
work="$(mktemp -d)"
pid=""
finish() {
    [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
    rm -rf "$work"
}
trap finish EXIT
fail() {
    echo "FAILED: $*"
    sed 's/^/  stderr: /' "$work/stderr"
    exit 1
}

# A card of that name is on no machine, so ALSA finds none even where there is one.
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=alsa ALSA_CARD=poo-no-such-card \
    "$poo" --window --dir "$work" 2>"$work/stderr" &
pid=$!
silent="^poo: no sound device could be opened; the game plays silent$"
for _ in $(seq 300); do
    grep -q "$silent" "$work/stderr" && break
    kill -0 "$pid" 2>/dev/null || fail "poo ended before it was asked to"
    sleep 0.1
done
grep -q "$silent" "$work/stderr" || fail "no line that the game plays silent within 30 seconds"
kill -TERM "$pid"
timeout 10 tail --pid="$pid" -f /dev/null || fail "poo did not end within 10 seconds of being asked to"
wait "$pid" || fail "poo ended with exit code $?"
pid=""
[ "$(wc -l <"$work/stderr")" -eq 1 ] || fail "more than the game's one line on standard error"
echo "Without a sound card the game says so in one line and plays silent."
