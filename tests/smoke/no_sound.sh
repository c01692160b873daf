#!/usr/bin/env bash
# The real game without sound, for each reason the player may meet: the player reads the game's one
# line that it plays silent, naming that reason, and nothing of the libraries' own on standard
# error. Usage: no_sound.sh POO card|library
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

case "$2" in
card)
    # A card of that name is on no machine, so ALSA finds none even where there is one.
    setting=(SDL_AUDIODRIVER=alsa ALSA_CARD=poo-no-such-card)
    silent="^poo: no sound device could be opened; the game plays silent$"
    ;;
library)
    # A file of SDL_mixer's name that is no library, found before the system's: it cannot be
    # loaded, while the sound card (the disk driver's) is there.
    mkdir "$work/lib"
    : >"$work/lib/libSDL2_mixer-2.0.so.0"
    setting=(SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null LD_LIBRARY_PATH="$work/lib")
    silent="^poo: the sound library could not be loaded \(.*libSDL2_mixer-2\.0\.so\.0.*\); the game plays silent$"
    ;;
*)
    echo "usage: $0 POO card|library" >&2
    exit 2
    ;;
esac

env SDL_VIDEODRIVER=dummy "${setting[@]}" "$poo" --window --dir "$work" 2>"$work/stderr" &
pid=$!
for _ in $(seq 300); do
    grep -Eq "$silent" "$work/stderr" && break
    kill -0 "$pid" 2>/dev/null || fail "poo ended before it was asked to"
    sleep 0.1
done
grep -Eq "$silent" "$work/stderr" || fail "no line that the game plays silent, for want of the $2, within 30 seconds"
kill -TERM "$pid"
# A machine running several builds' suites at once may hold the game's last writes a while.
if ! timeout 30 tail --pid="$pid" -f /dev/null; then
    for task in /proc/"$pid"/task/*; do
        echo "  thread $(cat "$task/comm"): $(cat "$task/wchan" 2>/dev/null) $(awk '{ print $3 }' "$task/stat")"
    done
    fail "poo did not end within 30 seconds of being asked to"
fi
wait "$pid" || fail "poo ended with exit code $?"
pid=""
[ "$(wc -l <"$work/stderr")" -eq 1 ] || fail "more than the game's one line on standard error"
echo "Without a sound $2 the game says so in one line and plays silent."
