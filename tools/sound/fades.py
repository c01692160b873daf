#!/usr/bin/env python3
"""Prints the largest sample steps where a tune starts, stops, goes on, is restarted, gives way
to another and is held, against the local step (tools/sound/steps.py): poo-fade-probe drives
the game's music player through the real sound backend, SDL's disk audio driver recording the
mixer. The tunes are two steady tones made here with lame, each starting at its crest as a tune
cut mid-waveform does: a tone's steps never pass 1.5 times their neighbours, so anything larger
is a move of the player heard as a click. With --check, a step above LIMIT times its neighbours
fails. Needs python3-numpy and lame.

    tools/sound/fades.py [--check] PATH/TO/poo-fade-probe
"""
import os
import shutil
import subprocess
import sys
import tempfile
import wave

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from steps import RATE, largest, read_raw  # noqa: E402

LIMIT = 4.0
TONES = {"first.mp3": 440.0, "second.mp3": 587.33}
SECONDS = 12


def make_tone(path, hertz, tmp):
    t = np.arange(SECONDS * RATE) / RATE
    samples = np.round(0.5 * np.cos(2 * np.pi * hertz * t) * 32767).astype("<i2")
    plain = os.path.join(tmp, "tone.wav")
    with wave.open(plain, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(samples.tobytes())
    subprocess.run(["lame", "--quiet", "-m", "m", "-b", "96", plain, path], check=True)


def main(args):
    check = "--check" in args
    args = [a for a in args if a != "--check"]
    if len(args) != 1:
        print(__doc__.strip().splitlines()[-1].strip(), file=sys.stderr)
        return 2
    with tempfile.TemporaryDirectory() as tmp:
        os.mkdir(os.path.join(tmp, "music"))
        for name, hertz in TONES.items():
            make_tone(os.path.join(tmp, "music", name), hertz, tmp)
        probe = shutil.copy(args[0], tmp)  # the player finds its music beside the program
        played = os.path.join(tmp, "played.raw")
        env = dict(os.environ, SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=played)
        subprocess.run([probe, "music/first.mp3", "music/second.mp3"], env=env, cwd=tmp,
                       check=True, timeout=60)
        x = read_raw(played)
    found = largest(x, count=8)
    print("largest steps against their neighbours, over %.1f s of the mixer's output:" % (
        len(x) / RATE))
    for seconds, ratio, level in sorted(found):
        print("  at %6.3f s: %7.1f times, %6.1f dBFS" % (seconds, ratio, level))
    worst = max(r for _, r, _ in found)
    print("largest: %.1f times the local step" % worst)
    if check and worst > LIMIT:
        print("a start, stop or change of the tune clicks: above %.0f times" % LIMIT)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
