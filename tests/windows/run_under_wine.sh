#!/usr/bin/env bash
# Runs the Windows build under Wine, in a Wine prefix and on a virtual X server of its own that
# both go away afterwards:
#   1. the Windows test program (the file services and HIGHSCORE.DAT the Windows way);
#   2. poo.exe unpacked from the zip into a folder with a non-ASCII name, as a player would:
#      the title picture shows, the settings land in the prefix's %APPDATA%\poo\, and Escape at
#      the menu ends the program with exit code 0.
# Usage: tests/windows/run_under_wine.sh ZIP TEST_PROGRAM.exe
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
top="$(cd "$here/../.." && pwd)"
zip="$(realpath "${1:?usage: run_under_wine.sh ZIP TEST_PROGRAM.exe}")"
tests="$(realpath "${2:?usage: run_under_wine.sh ZIP TEST_PROGRAM.exe}")"

scratch="$(mktemp -d /tmp/poo-wine-XXXXXX)"
xvfb=""
game=""
finish() {
    [ -n "$game" ] && kill "$game" 2>/dev/null
    WINEPREFIX="$scratch/prefix" wineserver -k 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$scratch"
}
trap finish EXIT
fail() {
    echo "FAILED under Wine: $*" >&2
    exit 1
}

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$scratch/display" ] && break
    sleep 0.1
done
[ -s "$scratch/display" ] || fail "the virtual X server did not start"
export DISPLAY=":$(cat "$scratch/display")"
# No sound card here, and no need for Wine's .NET and browser: the game runs silent.
export WINEPREFIX="$scratch/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winealsa.drv=d"
start=$SECONDS
wine wineboot --init >/dev/null 2>&1
echo "Wine prefix made in $((SECONDS - start)) s"

mkdir -p "$scratch/work"
(cd "$scratch/work" && wine "$tests") || fail "the Windows test program"

folder="$scratch/Zoë's games"
mkdir -p "$folder"
unzip -q "$zip" -d "$folder"
program="$(find "$folder" -name poo.exe)"
for file in SDL2.dll SDL2_mixer.dll LICENSE README.txt sound music; do
    [ -e "$(dirname "$program")/$file" ] || fail "the zip holds no $file beside poo.exe"
done
(cd "$scratch/work" && exec wine "$program" >"$scratch/poo.log" 2>&1) &
game=$!

shows_title() {
    xwd -root -silent >"$scratch/shot.xwd" &&
        python3 "$here/shows_picture.py" "$scratch/shot.xwd" "$top/resources/114.bmp"
}
shown=no
for _ in $(seq 60); do
    kill -0 "$game" 2>/dev/null || break
    if shows_title >"$scratch/share"; then
        shown=yes
        break
    fi
    sleep 1
done
cat "$scratch/share" 2>/dev/null || true
[ "$shown" = yes ] || fail "the title picture never showed: $(cat "$scratch/poo.log")"

data="$(find "$WINEPREFIX/drive_c/users" -path '*/AppData/Roaming/poo' | head -n 1)"
[ -n "$data" ] || fail "no poo folder under the prefix's application data"
# Sound volume down a step on the title: the settings are saved at once.
xdotool mousemove 512 384 key s key minus
for _ in $(seq 50); do
    [ -s "$data/poo.cfg" ] && break
    sleep 0.1
done
[ -s "$data/poo.cfg" ] || fail "no poo.cfg in $data after a volume change"
echo "Settings written in the prefix's %APPDATA%\\poo\\poo.cfg:"
cat "$data/poo.cfg"

xdotool key Escape
status=""
for _ in $(seq 100); do
    if ! kill -0 "$game" 2>/dev/null; then
        wait "$game" && status=0 || status=$?
        break
    fi
    sleep 0.2
done
game=""
[ -n "$status" ] || fail "poo.exe was still running 20 s after Escape"
[ "$status" -eq 0 ] || fail "poo.exe ended with exit code $status: $(cat "$scratch/poo.log")"
echo "poo.exe showed its title and ended with exit code 0 after Escape"
[ -s "$scratch/poo.log" ] && echo "It said: $(cat "$scratch/poo.log")"
exit 0
