#!/usr/bin/env python3
"""Prints what a player hears where each looping tune meets its own start.

Each tune plays through the game's music player and the real sound backend (poo-seam-probe,
built beside poo) with SDL's disk audio driver recording the mixer's output, for a little longer
than the tune, in real time and side by side. At the seam it finds the longest stretch of
silence (1 ms steps below -50 dBFS) and where the tune's start is heard again, against the
tune's own length: late by a gap, or early by a cut. The game-over tune, which plays once, is
left at its end as the name entry leaves it, and whatever is heard after its end is measured. A figure to read, not a test. Needs python3-numpy and mpg123.

    tools/sound/seam.py [BUILD_FOLDER]
"""
import os
import subprocess
import sys
import tempfile
import wave

import numpy as np

TUNES = ("theme.mp3", "cooking.mp3", "highscore.mp3")
ONCE = "gameover.mp3"  # played once; what the mixer plays past its end must not be heard
RATE = 44100
SILENT = 10 ** (-50 / 20)


def record(build, tune, seconds, out, *once):
    env = dict(os.environ, SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=out)
    return subprocess.Popen([os.path.join(build, "poo-seam-probe"), "music/" + tune,
                             "%.2f" % seconds, *once], env=env, cwd=build,
                            stderr=subprocess.DEVNULL)


def read(path):
    return np.fromfile(path, dtype=np.int16).reshape(-1, 2).mean(axis=1) / 32768


def decoded_length(path, tmp):
    """Seconds of the tune as a gapless decoder gives them, as the mixer's does."""
    out = os.path.join(tmp, "decoded.wav")
    subprocess.run(["mpg123", "-q", "-w", out, path], check=True)
    with wave.open(out) as w:
        return w.getnframes() / w.getframerate()


def longest_silence_ms(x):
    step = RATE // 1000
    frames = len(x) // step
    rms = np.sqrt((x[:frames * step].reshape(frames, step) ** 2).mean(axis=1))
    longest = run = 0
    for quiet in rms < SILENT:
        run = run + 1 if quiet else 0
        longest = max(longest, run)
    return longest


def main(build):
    build = os.path.abspath(build)
    with tempfile.TemporaryDirectory() as tmp:
        lengths = {t: decoded_length(os.path.join(build, "music", t), tmp)
                   for t in TUNES + (ONCE,)}
        once = record(build, ONCE, lengths[ONCE] + 1.0, os.path.join(tmp, "once.raw"), "once")
        runs = [(t, record(build, t, lengths[t] + 1.5, os.path.join(tmp, t + ".raw")))
                for t in TUNES]
        print("%-14s %9s %14s %16s" % ("tune", "length s", "seam silence", "start again at"))
        for tune, run in runs:
            run.wait()
            x = read(os.path.join(tmp, tune + ".raw"))
            begin = int(np.argmax(np.abs(x) > SILENT))
            seam = begin + int(lengths[tune] * RATE)
            around = x[seam - RATE // 4: seam + RATE // 4]
            # where the first quarter second of the tune is heard again
            head = x[begin: begin + RATE // 4]
            search = x[seam - RATE // 2: seam + RATE]
            score = np.correlate(search, head, "valid")
            again = (int(np.argmax(score)) - RATE // 2) * 1000 / RATE
            print("%-14s %9.2f %11d ms %+13.1f ms" % (tune, lengths[tune], longest_silence_ms(around),
                                                     again))
        once.wait()
        x = read(os.path.join(tmp, "once.raw"))
        end = int(np.argmax(np.abs(x) > SILENT)) + int(lengths[ONCE] * RATE)
        after = np.abs(x[end + RATE // 100:]).max()
        print("%s left at its end: loudest after it %.0f dBFS" % (ONCE, 20 * np.log10(max(after, 1e-9))))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..",
                                                            "build", "test"))
