#!/usr/bin/env bash
# Plays the real game on a virtual screen with SDL's disk audio driver recording what the mixer
# plays, and prints its loudest sample and how many samples clipped, its integrated loudness and
# true peak (tools/sound/meter.py), and its largest sample steps against their neighbours
# (tools/sound/steps.py), where a tune that starts, stops or changes without a fade clicks. The
# session: the title for TITLE seconds (its greeting and a remark over the theme), then a game
# left to itself for PLAY seconds (get-ready, the cooking tune, the cops' arrival and calls,
# Poo's end), then Enter for the game-over tune. A figure to read, not a test. Needs Xvfb,
# xdotool and python3-numpy.
#
#     tools/sound/captured_game.sh build/test/poo [TITLE [PLAY]]
set -euo pipefail
poo="$(realpath "$1")"
title="${2:-12}"
play="${3:-100}"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
. "$here/../../tests/support/virtual_screen.sh"
cleanup() {
    [ -n "${game:-}" ] && kill "$game" 2>/dev/null || true
    [ -n "${virtual_screen_pid:-}" ] && kill "$virtual_screen_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
start_virtual_screen "$work" 1024x768 || { echo "no virtual screen"; exit 1; }
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/played.raw" "$poo" --window --dir "$work" \
    2>"$work/stderr" &
game=$!
window="$(timeout 20 xdotool search --sync --pid "$game" 2>/dev/null | head -1)"
[ -n "$window" ] || { echo "the game showed no window"; cat "$work/stderr"; exit 1; }
press() {
    xdotool windowfocus "$window" keydown Return 2>/dev/null
    sleep 0.2
    xdotool windowfocus "$window" keyup Return 2>/dev/null
}
sleep "$title"
press
sleep "$play"
press
sleep 12
kill "$game"
wait "$game" || true
game=""
/usr/bin/python3 - "$work/played.raw" "$here" <<'PY'
import sys
import numpy as np
sys.path.insert(0, sys.argv[2])
from meter import integrated, true_peak
from steps import largest, read_raw
x = np.fromfile(sys.argv[1], dtype="<i2")
peak = int(np.abs(x.astype(int)).max())
clipped = int((np.abs(x.astype(int)) >= 32767).sum())
print("captured %.1f s of play: loudest sample %.1f dBFS, %d samples clipped" % (
    len(x) / 2 / 44100, 20 * np.log10(max(peak, 1) / 32768), clipped))
mono = read_raw(sys.argv[1])
print("integrated loudness %.1f LUFS, true peak %.1f dBFS" % (integrated(mono), true_peak(mono)))
print("largest steps against their neighbours:")
for seconds, ratio, level in largest(mono, count=8):
    print("  at %7.2f s: %6.1f times, %6.1f dBFS" % (seconds, ratio, level))
PY
