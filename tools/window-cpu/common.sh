# Sourced by the window measurements: the game to measure ($poo, from the first argument or the
# release build), a scratch folder ($work) that goes away with its virtual screen, the bare
# scaler built into it, and start_virtual_screen from the tests' helper.
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
poo="$(realpath "${1:-$top/build/release/poo}")"
if [ ! -x "$poo" ]; then
    echo "no game at $poo: build it first (cmake --build build/release)" >&2
    exit 2
fi
# shellcheck source=tests/support/virtual_screen.sh
. "$top/tests/support/virtual_screen.sh"
work="$(mktemp -d)"
xvfb=""
cleanup() {
    if [ -n "$xvfb" ]; then
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# shellcheck disable=SC2046
c++ -O2 -std=c++17 "$top/tools/window-cpu/bare_scaler.cpp" $(pkg-config --cflags --libs sdl2) \
    -o "$work/bare_scaler"
