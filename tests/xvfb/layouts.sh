#!/usr/bin/env bash
# The SDL backend on a real X keyboard in four layouts, US, German, French and UK, each set with
# setxkbmap on a screen that keeps it (-noreset): the keys' look-up, typed text, the keypad. Each
# layout is tried as a player starts the game (an ordinary user, nobody when this runs as root,
# for Xlib keeps no cache for root): on a first start, in a new HOME, where Xlib reads the compose
# table of dead keys and keeps it in the game's cache folder, and on a later one that maps it.
# Usage: layouts.sh TEST_SDL
set -uo pipefail
tests="$1"
# shellcheck source=tests/support/virtual_screen.sh
. "$(dirname "$0")/../support/virtual_screen.sh"
work="$(mktemp -d)"
finish() {
    [ -n "${virtual_screen_pid:-}" ] && kill "$virtual_screen_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap finish EXIT
player=()
if [ "$(id -u)" = 0 ]; then
    player=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    # A copy the player can reach wherever the build is (root's own folders are closed to others).
    chmod 755 "$work"
    cp "$tests" "$work/test_sdl"
    tests="$work/test_sdl"
fi
start_virtual_screen "$work" 800x600 -noreset || { echo "FAIL: Xvfb did not start"; exit 1; }
failed=0
for layout in us de fr gb; do
    setxkbmap "$layout" || { echo "FAIL: setxkbmap $layout"; exit 1; }
    rm -rf "${work:?}/home"
    mkdir "$work/home"
    [ "${#player[@]}" = 0 ] || chown nobody:nogroup "$work/home"
    for start in first later; do
        env -u XCOMPOSECACHE -u XDG_CACHE_HOME HOME="$work/home" LC_ALL=C.UTF-8 \
            POO_LAYOUT="$layout" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
            "${player[@]}" "$tests" --gtest_filter='RealKeyboard.*' >"$work/$layout.log" 2>&1
        if ! grep -q '^\[  PASSED  \] 3 tests' "$work/$layout.log"; then
            echo "FAIL: the $layout layout on a $start start"
            sed 's/^/  /' "$work/$layout.log"
            failed=1
        fi
        # Each test opened the window: the first has left the table in the game's cache folder.
        if [ -z "$(ls -A "$work/home/.cache/poo/compose" 2>/dev/null)" ]; then
            echo "FAIL: the $layout layout on a $start start left no compose table in the cache"
            failed=1
        fi
    done
done
[ "$failed" = 0 ] && echo "ok: us, de, fr and gb, on a first start and a later one"
exit "$failed"
