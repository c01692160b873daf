#!/usr/bin/env bash
# The real game on SDL's dummy video and sound drivers, with no screen and no sound card: it
# starts, loads and shows the title screen, ends when the system asks it to as a closed window
# does, exits with 0 and saves the high-score table: the one an older copy left in the current
# folder goes to the data folder.
set -euo pipefail
poo="$(realpath "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

table='#7266880[Welcome:100][to Vorp:90][Zantrel!:80][--------:70][Tib Ravo:60]'
table+='[Zezoriva:50][Pudlomew:40][The Gimp:30][YorMomma:20][We <3 U!:10]'
printf '%s' "$table" > "$work/HIGHSCORE.DAT"
mkdir "$work/data"
cd "$work"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$poo" --window --dir "$work/data" 2> "$work/stderr" &
pid=$!
# Loading takes well under a second; the rest leaves room for a machine busy with other tests.
sleep 4
if ! kill -0 "$pid" 2> /dev/null; then
    echo "poo ended before it was asked to:"
    cat "$work/stderr"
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
