#!/usr/bin/env bash
# The SDL backend on a real X keyboard in four layouts, US, German, French and UK, each set with
# setxkbmap on a screen that keeps it (-noreset): the keys' look-up, typed text, the keypad.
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
start_virtual_screen "$work" 800x600 -noreset || { echo "FAIL: Xvfb did not start"; exit 1; }
failed=0
for layout in us de fr gb; do
    setxkbmap "$layout" || { echo "FAIL: setxkbmap $layout"; exit 1; }
    LC_ALL=C.UTF-8 POO_LAYOUT="$layout" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
        "$tests" --gtest_filter='RealKeyboard.*' >"$work/$layout.log" 2>&1
    if ! grep -q '^\[  PASSED  \] 3 tests' "$work/$layout.log"; then
        echo "FAIL: the $layout layout"
        sed 's/^/  /' "$work/$layout.log"
        failed=1
    fi
done
[ "$failed" = 0 ] && echo "ok: us, de, fr and gb"
exit "$failed"
