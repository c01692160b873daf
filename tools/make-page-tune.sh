#!/usr/bin/env bash
# Makes the page's copy of a tune: the game's MP3 decoded as its music player decodes it (gapless,
# mono, 44.1 kHz) and encoded again at RATE Hz, at a constant bit rate (BITS a number of kbit/s)
# or a variable one (BITS V0 to V9, lame's qualities), its content kept up to 11.5 kHz as the tune
# was made. tools/sound/page_tunes.py measures what each rate and bit rate keeps.
#   tools/make-page-tune.sh IN.mp3 OUT.mp3 RATE BITS
set -euo pipefail
if [ "$#" -ne 4 ]; then
    echo "usage: tools/make-page-tune.sh IN.mp3 OUT.mp3 RATE BITS" >&2
    exit 2
fi
case "$4" in
    V[0-9]) bits=(-V "${4#V}") ;;
    *) bits=(-b "$4") ;;
esac
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mpg123 -q -m -r 44100 -w "$work/tune.wav" "$1"
lame --quiet -m m "${bits[@]}" --lowpass 11.5 --resample "$(awk -v hz="$3" 'BEGIN { print hz / 1000 }')" \
    "$work/tune.wav" "$2"
