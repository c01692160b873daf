#!/usr/bin/env bash
# The real game on SDL's dummy video driver and its disk audio driver, with no screen and no sound
# card: it starts, loads and plays the title screen's sounds into a file, ends when the system asks
# it to as a closed window does, exits with 0 and saves the high-score table: the one an older
# copy left in the current folder goes to the data folder.
set -euo pipefail
poo="$(realpath "$1")"
files="$(cd "$(dirname "$0")/../support" && pwd)/game_files.py"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

table='#7266880[Welcome:100][to Vorp:90][Zantrel!:80][--------:70][Tib Ravo:60]'
table+='[Zezoriva:50][Pudlomew:40][The Gimp:30][YorMomma:20][We <3 U!:10]'
printf '%s' "$table" > "$work/HIGHSCORE.DAT"
mkdir "$work/data"
cd "$work"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/played.raw" \
    "$poo" --window --dir "$work/data" 2> "$work/stderr" &
pid=$!
# The title's first sounds come once everything is loaded.
for _ in $(seq 300); do
    if ! kill -0 "$pid" 2> /dev/null; then
        echo "poo ended before it was asked to:"
        cat "$work/stderr"
        exit 1
    fi
    python3 "$files" heard "$work/played.raw" 2> /dev/null && break
    sleep 0.1
done
if ! python3 "$files" heard "$work/played.raw" 2> /dev/null; then
    kill -KILL "$pid"
    echo "poo played no sound within 30 seconds of starting"
    exit 1
fi
kill -TERM "$pid"
for _ in $(seq 100); do
    kill -0 "$pid" 2> /dev/null || break
    sleep 0.1
done
if kill -0 "$pid" 2> /dev/null; then
    kill -KILL "$pid"
    echo "poo did not end within 10 seconds of being asked to"
    exit 1
fi
status=0
wait "$pid" || status=$?
cat "$work/stderr"
if [ "$status" -ne 0 ]; then
    echo "poo ended with exit code $status"
    exit 1
fi
if [ "$(cat "$work/data/HIGHSCORE.DAT" 2> /dev/null)" != "$table" ]; then
    echo "poo did not save the table into its data folder"
    exit 1
fi
echo "poo started, ended with 0 and saved its table"
