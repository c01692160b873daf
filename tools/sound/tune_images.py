#!/usr/bin/env python3
"""Prints how far below each tune the player hears anything above 11 kHz.

Each tune plays through the game's music player and the real sound backend (poo-seam-probe,
built beside poo), with SDL's disk audio driver recording the 44.1 kHz mixer's output, for
SECONDS in real time, the four side by side. What the recording holds above 11,025 Hz, the top
octave of the pulses and the hats the sequencer plays at 44.1 kHz: its power against the whole
tune's, and its loudest line against the tune's loudest. A figure to read, not
a test. Needs python3-numpy.

    tools/sound/tune_images.py [BUILD_FOLDER [MUSIC_FOLDER [SECONDS]]]
"""
import os
import shutil
import sys
import tempfile

import numpy as np

from seam import RATE, read, record

TUNES = ("theme.mp3", "cooking.mp3", "gameover.mp3", "highscore.mp3")
TOP = 11025
WINDOW = 8192


def spectrum(x):
    """The mean power spectrum of Blackman-Harris windows, half overlapping."""
    a = 2 * np.pi * np.arange(WINDOW) / (WINDOW - 1)
    w = 0.35875 - 0.48829 * np.cos(a) + 0.14128 * np.cos(2 * a) - 0.01168 * np.cos(3 * a)
    starts = range(0, len(x) - WINDOW, WINDOW // 2)
    power = sum(np.abs(np.fft.rfft(x[s:s + WINDOW] * w)) ** 2 for s in starts) / len(starts)
    return np.fft.rfftfreq(WINDOW, 1 / RATE), power


def db(v):
    return 10 * np.log10(max(v, 1e-30))


def main(build, music, seconds):
    build = os.path.abspath(build)
    with tempfile.TemporaryDirectory() as tmp:
        if music:
            # the probe finds its music beside itself
            shutil.copytree(music, os.path.join(tmp, "music"))
            shutil.copy(os.path.join(build, "poo-seam-probe"), tmp)
            build = tmp
        runs = [(t, record(build, t, seconds, os.path.join(tmp, t + ".raw"), "once"))
                for t in TUNES]
        print("%-14s %18s %22s" % ("tune", "power above 11 kHz", "loudest line above"))
        worst = -1e9
        for tune, run in runs:
            run.wait()
            x = read(os.path.join(tmp, tune + ".raw"))
            x = x[int(np.argmax(np.abs(x) > 1e-4)):]
            freqs, power = spectrum(x)
            above = freqs > TOP
            share = db(power[above].sum() / power.sum())
            line = db(power[above].max() / power.max())
            worst = max(worst, share, line)
            print("%-14s %15.1f dB %19.1f dB" % (tune, share, line))
        print("the most above 11 kHz: %.1f dB below its tune" % -worst)


if __name__ == "__main__":
    args = sys.argv[1:]
    here = os.path.dirname(os.path.abspath(__file__))
    main(args[0] if args else os.path.join(here, "..", "..", "build", "test"),
         args[1] if len(args) > 1 else None, float(args[2]) if len(args) > 2 else 6.0)
