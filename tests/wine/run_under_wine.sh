#!/usr/bin/env bash
# Runs the Windows build under Wine, in a Wine prefix and on a virtual X server of its own that
# both go away afterwards:
#   1. the Windows test program (the file services and HIGHSCORE.DAT the Windows way, and the
#      image Windows picks from poo.exe's icon for each size it asks for);
#   2. poo.exe unpacked from the zip into a folder with a non-ASCII name, as a player would:
#      the title picture shows; Escape at the menu of a first start ends it with exit code 0 and
#      leaves the default table in the prefix's %APPDATA%\poo\HIGHSCORE.DAT; F12 on the title
#      shows its line below the floor, over what the picture it saved has there, and poo.log
#      names both pictures with Windows' separators; a --dir that cannot be made shows a box
#      titled Poo and the line in poo.log, and ends with exit code 2 once the box is closed;
#      the first window is 640x480 at 96 DPI and 960x720 at 144 DPI (Windows at 150 %);
#   3. started again: a volume step saves the settings in %APPDATA%\poo\;
#      a game lost at once (three belches empty the stomach) enters the table kept there, whose
#      last place holds a score below zero, and the new HIGHSCORE.DAT replaces the old one; Escape
#      from the table and again at the menu ends the program with exit code 0; F12 in play shows
#      its line and names the pictures in poo.log as on the title; and the sounds and
#      tunes it played, written to a file by SDL's disk audio driver for want of a sound card,
#      are more than silence.
# Usage: tests/wine/run_under_wine.sh ZIP TEST_PROGRAM.exe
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

# shellcheck source=tests/support/virtual_screen.sh
. "$top/tests/support/virtual_screen.sh"
start_virtual_screen "$scratch" 1024x768 || fail "the virtual X server did not start"
xvfb=$virtual_screen_pid
# No sound card here, and no need for Wine's .NET and browser: the game runs silent.
export WINEPREFIX="$scratch/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winealsa.drv=d"
start=$SECONDS
wine wineboot --init >/dev/null 2>&1
echo "Wine prefix made in $((SECONDS - start)) s"

mkdir -p "$scratch/work"
roaming="$(find "$WINEPREFIX/drive_c/users" -maxdepth 3 -type d -path '*/AppData/Roaming' |
    grep -v /Public/ | head -n 1)"
[ -n "$roaming" ] || fail "the prefix has no application data folder"
data="$roaming/poo"
table=(Welcome:100 "to Vorp:90" Zantrel!:80 --------:70 "Tib Ravo:60" Zezoriva:50 Pudlomew:40
       "The Gimp:30" YorMomma:20)
folder="$scratch/Zoë's games"
mkdir -p "$folder"
unzip -q "$zip" -d "$folder"
program="$(find "$folder" -name poo.exe)"
for file in SDL2.dll SDL2_mixer.dll libmpg123.dll LICENSE.txt README.txt sound music; do
    [ -e "$(dirname "$program")/$file" ] || fail "the zip holds no $file beside poo.exe"
done
# The test program looks at poo.exe's icon too.
(cd "$scratch/work" && POO_PROGRAM="$(winepath -w "$program")" wine "$tests") ||
    fail "the Windows test program"
files="$top/tests/support/game_files.py"
shows_title() {
    xwd -root -silent >"$scratch/shot.xwd" &&
        python3 "$here/shows_picture.py" "$scratch/shot.xwd" "$top/resources/114.bmp"
}
# Whether the lowest line of the stomach meter is filled: it is empty before play starts and
# once the stomach is.
meter_filled() {
    local red green blue
    xwd -root -silent >"$scratch/shot.xwd" || return 1
    read -r red green blue < <(python3 "$files" pixel "$scratch/shot.xwd" 296 78)
    [ "$red" -gt 150 ] && [ "$green" -lt 120 ] && [ "$blue" -lt 60 ]
}
# wait_for WHAT COMMAND...: runs the command until it succeeds, for at most a minute.
wait_for() {
    local what="$1" until=$((SECONDS + 60))
    shift
    while [ "$SECONDS" -lt "$until" ]; do
        "$@" && return 0
        kill -0 "$game" 2>/dev/null || fail "poo.exe ended while waiting for $what"
        sleep 0.2
    done
    fail "$what never came: $(cat "$scratch/poo.log")"
}
# Starts poo.exe and waits for its title, then for the menu that comes up over it once the intro
# is over.
start_game() {
    (cd "$scratch/work" && SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=played.raw \
        exec wine "$program" >"$scratch/poo.log" 2>&1) &
    game=$!
    local shown=no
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
    screen_shows "$scratch" "$top/docs/screenshots/title.png" >/dev/null || fail "the menu never came"
}
# Escape at the menu must end poo.exe with exit code 0.
quit_game() {
    xdotool key Escape
    local status=""
    for _ in $(seq 100); do
        if ! kill -0 "$game" 2>/dev/null; then
            wait "$game" && status=0 || status=$?
            break
        fi
        sleep 0.2
    done
    game=""
    [ -n "$status" ] || fail "poo.exe was still running 20 s after Escape at the menu"
    [ "$status" -eq 0 ] || fail "poo.exe ended with exit code $status: $(cat "$scratch/poo.log")"
}

# window_titled TITLE: the id of the first window of that title, once there is one; it returns 1
# when none came in thirty seconds or poo.exe ended first.
window_titled() {
    local window
    for _ in $(seq 150); do
        window="$(xdotool search --name "^$1\$" 2>/dev/null | head -n 1)"
        [ -n "$window" ] && echo "$window" && return 0
        kill -0 "$game" 2>/dev/null || return 1
        sleep 0.2
    done
    return 1
}
# The size of a window, as WIDTHxHEIGHT.
window_size() {
    xdotool getwindowgeometry "$1" | sed -n 's/^ *Geometry: //p'
}
# notice_shown SAVED.png: the screen shows F12's line over the picture F12 saved.
notice_shown() {
    xwd -root -silent >"$scratch/shot.xwd" &&
        python3 "$here/notice_line.py" "$scratch/shot.xwd" "$1" >"$scratch/share"
}
# f12_told WHERE: F12 saves the picture, its line shows on the screen, and poo.log names the
# picture at 320x240 and at the screen's scale, with Windows' separators only.
f12_told() {
    local saved=""
    rm -rf "$data/screenshots"
    xdotool key F12
    for _ in $(seq 100); do
        # Until the game has made the folder, find fails: no reason to end the script.
        saved="$(find "$data/screenshots" -name 'poo-*[0-9].png' 2>/dev/null | head -n 1 || true)"
        [ -n "$saved" ] && break
        sleep 0.1
    done
    [ -n "$saved" ] || fail "F12 $1 saved no picture in $data/screenshots"
    wait_for "F12's line $1" notice_shown "$saved"
    cat "$scratch/share"
    # The log may get its line a moment after the screen does.
    wait_for "poo.log naming the pictures of F12 $1" f12_logged
    echo "F12 $1 showed its line and poo.log says: $(f12_line)"
}
f12_line() {
    tr -d '\r' <"$data/poo.log" 2>/dev/null | grep 'poo: screenshot saved as ' | tail -n 1 || true
}
f12_logged() {
    grep -q -E '^poo: screenshot saved as C:\\users\\[^/]+\\screenshots\\poo-[0-9_-]+\.png and C:\\users\\[^/]+\\screenshots\\poo-[0-9_-]+-[0-9]+x\.png$' <<<"$(f12_line)"
}
# first_window_at DPI: the size of the first window poo.exe opens with --window while Windows'
# scale is DPI (96 for 100 %); the program is stopped once it is known, keeping nothing.
first_window_at() {
    local window
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
    (cd "$scratch/work" && SDL_AUDIODRIVER=dummy exec wine "$program" --window \
        >"$scratch/poo.log" 2>&1) &
    game=$!
    window="$(window_titled Poo)" || fail "no window at $1 DPI: $(cat "$scratch/poo.log")"
    window_size "$window"
    kill "$game"
    wait "$game" 2>/dev/null || true
    game=""
    wine reg delete 'HKCU\Control Panel\Desktop' /v LogPixels /f >/dev/null 2>&1
}

# --version answers on the console it was started from. A --dir that cannot be made stops the
# start with exit code 2: the line shows in a box titled Poo, which the player closes, and goes
# to %APPDATA%\poo\poo.log as well.
[ "$(wine "$program" --version | tr -d '\r')" = "poo 1.0.0" ] || fail "poo.exe --version said nothing"
touch "$scratch/work/afile"
(cd "$scratch/work" && exec wine "$program" --dir 'afile\scores') >"$scratch/refused.log" 2>&1 &
game=$!
box="$(window_titled Poo)" || fail "no box told of the refused --dir: $(cat "$scratch/refused.log")"
size="$(window_size "$box")"
[ "${size#*x}" -lt 240 ] || fail "the window that came for the refused --dir is no box but $size"
kill -0 "$game" 2>/dev/null || fail "poo.exe did not wait for the box to be closed"
xdotool windowfocus --sync "$box" key Return
status=0
wait "$game" || status=$?
game=""
[ "$status" -eq 2 ] || fail "--dir under a file ended with $status: $(cat "$scratch/refused.log")"
grep -q 'poo: --dir "afile\\scores": ' "$data/poo.log" ||
    fail "the refused --dir is not in $data/poo.log: $(cat "$data/poo.log" 2>&1)"
echo "--version shown, and a refused --dir told in a box of $size and in %APPDATA%\poo\poo.log"
rm "$data/poo.log"

# The first window takes Windows' scale: three times the picture at 150 %.
at96="$(first_window_at 96)"
at144="$(first_window_at 144)"
[ "$at96" = 640x480 ] && [ "$at144" = 960x720 ] ||
    fail "the first window is $at96 at 96 DPI and $at144 at 144 DPI, not 640x480 and 960x720"
echo "The first window is $at96 at 96 DPI and $at144 at 144 DPI"

# A first start: nothing kept yet, and the default table written on quitting.
start_game
f12_told "on the title"
quit_game
default=(Welcome:100 "to Vorp:90" Zantrel!:80 --------:70 "Tib Ravo:60" Zezoriva:50 Pudlomew:40
         "The Gimp:30" YorMomma:20 "We <3 U!:10")
[ "$(cat "$data/HIGHSCORE.DAT" 2>/dev/null)" = "$(python3 "$files" table "${default[@]}")" ] ||
    fail "a first start left no default table in $data: $(ls "$data" 2>&1)"
echo "A first start ended with exit code 0 and left the default table in %APPDATA%\\poo\\HIGHSCORE.DAT"

# Again, with a table whose last place any game beats.
python3 "$files" table "${table[@]}" "Nobody:-1" >"$data/HIGHSCORE.DAT"
start_game

# Sound volume down a step on the title: the settings are saved at once (the first start's quit
# may have left a poo.cfg already, at the full volume).
grep -qs '^sound_volume=90$' "$data/poo.cfg" && fail "poo.cfg in $data is at 90 before the step"
xdotool mousemove 512 384 key s key minus
for _ in $(seq 50); do
    grep -qs '^sound_volume=90$' "$data/poo.cfg" && break
    sleep 0.1
done
grep -qs '^sound_volume=90$' "$data/poo.cfg" ||
    fail "poo.cfg in $data does not hold the volume step: $(cat "$data/poo.cfg")"
echo "Settings written in the prefix's %APPDATA%\\poo\\poo.cfg:"
cat "$data/poo.cfg"

# New Game, and once "Ready?" is over and the meter fills, three belches empty the stomach (one
# while a cloud still hangs does nothing); Enter on the lost game brings the game-over card down
# after a pause, and the name for the table is typed on it.
xdotool key Return
wait_for "the start of play" meter_filled
f12_told "in play"
for _ in $(seq 30); do
    meter_filled || break
    xdotool key ctrl
    sleep 0.3
done
meter_filled && fail "the belches left something in the stomach"
xdotool key Return
screen_shows "$scratch" "$top/resources/108.bmp" >/dev/null || fail "the game-over card never came"
xdotool type --delay 150 Zoe
xdotool key Return
expected="$(python3 "$files" table "${table[@]}" "Zoe:0")"
for _ in $(seq 50); do
    [ "$(cat "$data/HIGHSCORE.DAT")" = "$expected" ] && break
    sleep 0.1
done
[ "$(cat "$data/HIGHSCORE.DAT")" = "$expected" ] ||
    fail "HIGHSCORE.DAT holds $(cat "$data/HIGHSCORE.DAT"), not $expected"
leftovers="$(find "$data" -mindepth 1 -maxdepth 1 ! -name '.*' ! -name HIGHSCORE.DAT \
    ! -name poo.cfg ! -name poo.log ! -name replays ! -name screenshots -printf '%f ')"
[ -z "$leftovers" ] || fail "left beside the table: $leftovers"
# The game just played is kept as one replay, and nothing else is in its folder.
kept="$(find "$data/replays" -mindepth 1 -printf '%f ' 2>/dev/null || true)"
[ "$(find "$data/replays" -mindepth 1 -name '*.replay' | wc -l)" = 1 ] && [ "${kept% }" = "${kept%% *}" ] ||
    fail "replays/ holds '$kept', not the one game played"
echo "HIGHSCORE.DAT replaced in the prefix's %APPDATA%\\poo\\: $expected"

screen_shows "$scratch" "$top/resources/110.bmp" >/dev/null || fail "the table never came"
xdotool key Escape
screen_shows "$scratch" "$top/docs/screenshots/title.png" >/dev/null ||
    fail "the menu never came after the table"
quit_game
echo "poo.exe showed its title, saved a game's score and ended with exit code 0 after Escape"
python3 "$here/sound_level.py" "$scratch/work/played.raw" || fail "poo.exe played no sound"
grep -v "disk i/o audio\|Writing to file" "$scratch/poo.log" || true
exit 0
