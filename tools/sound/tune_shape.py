#!/usr/bin/env python3
"""Prints the shape of each tune, the same figures on every run: its loudness and loudness range
(broadcast meters' LRA, tools/sound/meter.py), how much of it has a near copy elsewhere inside its own loop,
how far below the tune its content above 11 kHz lies, its length as a decoder gives it, and the step where a looping tune's end runs into its start
against the steps around it (tools/sound/steps.py: a seamless loop is no larger than its music).

Near copies: the tune is cut into blocks of 0.46 s, each described by its spectrum in semitone
bands from 100 Hz to 8 kHz (log power, less its mean); a block has a near copy when another block
at least a block away correlates with it at NEAR or more. With --check the tunes must have the
shape the game wants (a range of at least 3 LU, no more than 15 % of the cooking tune copied) and
the script says which do not. Needs python3-numpy and mpg123.

    tools/sound/tune_shape.py [--check] [MUSIC_FOLDER]
"""
import os
import subprocess
import sys

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from meter import integrated, loudness_range  # noqa: E402
from steps import ratios  # noqa: E402

RATE = 44100
BLOCK = 0.46
NEAR = 0.93
TOP = 11025
TUNES = ("theme.mp3", "cooking.mp3", "gameover.mp3", "highscore.mp3")
LOOPS = ("theme.mp3", "cooking.mp3", "highscore.mp3")
LEAST_RANGE = 3.0
MOST_COPIED = {"cooking.mp3": 15.0}


def decoded(path):
    """The tune as a gapless decoder gives it, as the mixer's does: mono floats at RATE."""
    pcm = subprocess.run(["mpg123", "-q", "-m", "-r", str(RATE), "-s", path], check=True,
                         capture_output=True).stdout
    return np.frombuffer(pcm, dtype="<i2").astype(np.float64) / 32768


def band_edges(n):
    freqs = np.fft.rfftfreq(n, 1 / RATE)
    pitches = 12 * np.log2(np.maximum(freqs, 1) / 100.0)
    return freqs, np.floor(pitches).astype(int)


def copied_share(x):
    """The share of blocks, in percent, that have a near copy elsewhere in the tune."""
    n = int(BLOCK * RATE)
    count = len(x) // n
    freqs, band = band_edges(n)
    inside = (freqs >= 100) & (freqs < 8000)
    window = np.hanning(n)
    rows = []
    for b in range(count):
        power = np.abs(np.fft.rfft(x[b * n:(b + 1) * n] * window)) ** 2
        bands = np.bincount(band[inside], weights=power[inside])
        row = np.log10(bands + 1e-9)
        row -= row.mean()
        rows.append(row / (np.linalg.norm(row) or 1.0))
    rows = np.array(rows)
    similar = rows @ rows.T
    copies = 0
    for b in range(count):
        far = np.abs(np.arange(count) - b) > 1
        copies += bool((similar[b][far] >= NEAR).any())
    return 100.0 * copies / max(count, 1)


def above_top(x):
    """Power above 11 kHz against the whole tune's, in dB."""
    spectrum = np.abs(np.fft.rfft(x)) ** 2
    freqs = np.fft.rfftfreq(len(x), 1 / RATE)
    return 10 * np.log10(max(spectrum[freqs > TOP].sum() / spectrum.sum(), 1e-30))


def seam_step(x):
    """The step where the tune's end runs into its start, against the steps around it."""
    around = int(0.05 * RATE)
    return float(ratios(np.concatenate([x[-around:], x[:around]]))[around - 1])


def main(args):
    check = "--check" in args
    args = [a for a in args if a != "--check"]
    here = os.path.dirname(os.path.abspath(__file__))
    folder = args[0] if args else os.path.join(here, "..", "..", "assets", "music")
    faults = []
    print("%-14s %8s %7s %9s %12s %9s %7s" % ("tune", "LUFS", "LRA LU", "copied %",
                                              "above 11 kHz", "seconds", "seam x"))
    for tune in TUNES:
        path = os.path.join(folder, tune)
        x = decoded(path)
        heard, lra = integrated(x), loudness_range(x)
        copied = copied_share(x)
        seam = "%7.1f" % seam_step(x) if tune in LOOPS else "%7s" % "-"
        print("%-14s %8.1f %7.1f %9.1f %9.1f dB %9.2f %s" % (tune, heard, lra, copied,
                                                             above_top(x), len(x) / RATE, seam))
        if lra < LEAST_RANGE:
            faults.append("%s: a loudness range of %.1f LU, under %.0f" % (tune, lra, LEAST_RANGE))
        if copied > MOST_COPIED.get(tune, 100.0):
            faults.append("%s: %.1f %% of it has a near copy" % (tune, copied))
    for fault in faults:
        print(fault)
    return 1 if check and faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
