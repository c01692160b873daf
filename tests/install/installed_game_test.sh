#!/usr/bin/env bash
# The game as a player gets it: installed into a staging folder, started from a read-only folder
# with an empty home on a virtual X screen. It must find its sounds and play them, show the title,
# quit with Escape, and keep its scores in the player's data folder or the --dir folder, never in
# the current folder. The current folder holds a table an older copy left there: each run carries
# it over to its own folder at the save on quitting, and leaves it where it was.
# Usage: installed_game_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build="$1"
source="$2"
check="python3 $source/tests/support/game_files.py"
# shellcheck source=tests/support/virtual_screen.sh
. "$source/tests/support/virtual_screen.sh"

work="$(mktemp -d /tmp/poo-installed-XXXXXX)"
xvfb=""
game=""
finish() {
    [ -n "$game" ] && kill "$game" 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    chmod -R u+w "$work" 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT
fail() {
    echo "FAILED: $*" >&2
    for log in "$work"/*.err; do
        [ -f "$log" ] && { echo "--- $log" >&2; cat "$log" >&2; }
    done
    exit 1
}

DESTDIR="$work/stage" cmake --install "$build" --prefix /usr >/dev/null
installed="$work/stage/usr/bin/poo"
[ -x "$installed" ] || fail "cmake --install put no program in bin/"
# The sounds and music apart from share/poo/, which under ~/.local is the player's data folder.
[ -d "$work/stage/usr/share/games/poo/sound" ] || fail "cmake --install put no sounds in share/games/poo/"
[ ! -e "$work/stage/usr/share/poo" ] || fail "cmake --install wrote share/poo/"

start_virtual_screen "$work" 1024x768 || fail "Xvfb did not start"
xvfb=$virtual_screen_pid

mkdir "$work/current"
$check table Oldtimer:900 "to Vorp:90" Zantrel!:80 --------:70 "Tib Ravo:60" Zezoriva:50 \
    Pudlomew:40 "The Gimp:30" YorMomma:20 "We <3 U!:10" >"$work/current/HIGHSCORE.DAT"
cp "$work/current/HIGHSCORE.DAT" "$work/old-table"
chmod a-w "$work/current"

# Starts the installed program (or another copy of it) from the read-only folder, with an empty
# home of the given name, and waits for its window.
start() {
    local name="$1" program="$2"
    shift 2
    mkdir -p "$work/$name-home"
    (cd "$work/current" && exec env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$work/$name-home" \
        XDG_DATA_DIRS="${XDG_DIRS:-$work/nowhere}" SDL_AUDIODRIVER=disk \
        SDL_DISKAUDIOFILE="$work/$name.raw" "$program" "$@" >"$work/$name.out" 2>"$work/$name.err") &
    game=$!
    xdotool search --sync --onlyvisible --name '^Poo$' >"$work/$name.window" 2>/dev/null &
    local search=$!
    # Thirty seconds at most: a machine busy with other tests can take more than ten.
    for _ in $(seq 600); do
        kill -0 "$search" 2>/dev/null || break
        sleep 0.05
    done
    kill "$search" 2>/dev/null && fail "$name: no window called Poo within 30 seconds"
    [ -s "$work/$name.window" ] || fail "$name: no window called Poo"
}

width_of_window() {
    xwininfo -id "$(head -n 1 "$work/$1.window")" | sed -n 's/^ *Width: //p'
}

# Escape on the title screen: the game ends with exit code 0.
quit() {
    local name="$1" code=0
    xdotool key Escape
    for _ in $(seq 600); do
        kill -0 "$game" 2>/dev/null || break
        sleep 0.05
    done
    wait "$game" || code=$?
    game=""
    [ "$code" -eq 0 ] || fail "$name: exit code $code after Escape"
}

nothing_in_current_folder() {
    [ "$(ls -A "$work/current")" = HIGHSCORE.DAT ] || fail "$1: the current folder was written: $(ls -A "$work/current")"
    cmp -s "$work/current/HIGHSCORE.DAT" "$work/old-table" || fail "$1: the old table was changed"
}

carried_to() {
    cmp -s "$2/HIGHSCORE.DAT" "$work/old-table" || fail "$1: the old table is not in $2"
}

# The first run: sounds from share/games/poo/, the title on the screen, the window's class that the
# desktop entry names, the scores in the data folder under HOME.
start first "$installed"
window="$(head -n 1 "$work/first.window")"
class="$(grep '^StartupWMClass=' "$work/stage/usr/share/applications/org.poogame.Poo.desktop" | cut -d= -f2)"
xprop -id "$window" WM_CLASS | grep -q "\"$class\"" || fail "the window's class is not \"$class\""
likeness="$(screen_shows "$work" "$source/docs/screenshots/title.png")" ||
    fail "the title never showed: $likeness"
[ "$(width_of_window first)" = 1024 ] || fail "the window does not start full screen"
quit first
grep -q "no sound/ or music/" "$work/first.err" && fail "the installed game did not find its sounds"
$check heard "$work/first.raw" >/dev/null || fail "the sound card played only silence"
carried_to first "$work/first-home/.local/share/poo"
nothing_in_current_folder first

# --dir: the scores go there, not to the data folder.
mkdir "$work/portable"
start portable "$installed" --window --dir "$work/portable"
[ "$(width_of_window portable)" = 640 ] || fail "--window: the window is $(width_of_window portable) wide"
quit portable
carried_to portable "$work/portable"
[ ! -e "$work/portable-home/.local/share/poo/HIGHSCORE.DAT" ] || fail "--dir: the data folder was written"
nothing_in_current_folder portable

# A save that cannot be made is told on stderr; the game still ends well. No file can be made in
# a process's folder of /proc, whoever asks.
start unsaved "$installed" --window --dir /proc/1
quit unsaved
grep -q "^poo: cannot save the high scores in /proc/1/HIGHSCORE.DAT: " "$work/unsaved.err" ||
    fail "a failed save was not told on stderr"
nothing_in_current_folder unsaved
# A --dir that is not there is made, as the data folder is.
start made "$installed" --window --dir "$work/new/scores"
quit made
[ -f "$work/new/scores/HIGHSCORE.DAT" ] || fail "--dir to a missing folder did not make it"

# Alone in a folder the program finds no sounds and says where it looked; with the installed
# share/ among the system's data folders it finds them there.
mkdir "$work/lone"
cp "$installed" "$work/lone/poo"
start lone "$work/lone/poo" --window
quit lone
grep -q "^poo: no sound/ or music/ folder in $work/lone/, .*$work/nowhere/poo/; the game plays silent$" \
    "$work/lone.err" || fail "no word on stderr of sounds not found"
XDG_DIRS="$work/elsewhere:$work/stage/usr/share" start shared "$work/lone/poo" --window
# The greeting of the title screen, from the sounds under share/.
for _ in $(seq 100); do
    $check heard "$work/shared.raw" >/dev/null && break
    sleep 0.1
done
quit shared
grep -q "no sound/ or music/" "$work/shared.err" && fail "the sounds under XDG_DATA_DIRS were not found"
$check heard "$work/shared.raw" >/dev/null || fail "the sounds under XDG_DATA_DIRS were not played"

# An older install kept the sounds and music in share/poo/: they are still found there.
mkdir -p "$work/older/bin" "$work/older/share"
cp "$installed" "$work/older/bin/poo"
cp -r "$work/stage/usr/share/games/poo" "$work/older/share/poo"
start older "$work/older/bin/poo" --window
quit older
grep -q "no sound/ or music/" "$work/older.err" && fail "the sounds in share/poo/ of an older install were not found"

# The command line alone, without a screen.
[ "$(env -u DISPLAY "$installed" --version)" = "poo 1.0.0" ] || fail "--version"
mkdir "$work/asking-home"
for asked in --help --version; do
    env -u DISPLAY -u XDG_DATA_HOME HOME="$work/asking-home" "$installed" "$asked" >/dev/null ||
        fail "$asked: exit code $?"
    [ -z "$(ls -A "$work/asking-home")" ] || fail "$asked made $(find "$work/asking-home" -mindepth 1)"
done
env -u DISPLAY "$installed" --help | grep -q -- "--dir DIR" || fail "--help"
code=0
env -u DISPLAY "$installed" --no-such-option 2>"$work/bad.err" || code=$?
[ "$code" -eq 2 ] && [ "$(wc -l <"$work/bad.err")" -eq 1 ] && grep -q -- "--no-such-option" "$work/bad.err" ||
    fail "a bad option: exit code $code, stderr: $(cat "$work/bad.err")"
nothing_in_current_folder "the command line"
echo "The installed game found its sounds, showed its title and kept its scores in their place."
