#!/usr/bin/env python3
"""Prints the shape of each tune, the same figures on every run: its loudness range (broadcast
meters' LRA, from ffmpeg's ebur128), how much of it has a near copy elsewhere inside its own loop,
how far below the tune its content above 11 kHz lies, and its length as a decoder gives it.

Near copies: the tune is cut into blocks of 0.46 s, each described by its spectrum in semitone
bands from 100 Hz to 8 kHz (log power, less its mean); a block has a near copy when another block
at least a block away correlates with it at NEAR or more. With --check the tunes must have the
shape the game wants (a range of at least 3 LU, no more than 15 % of the cooking tune copied) and
the script says which do not. Needs python3-numpy and ffmpeg.

    tools/sound/tune_shape.py [--check] [MUSIC_FOLDER]
"""
import os
import re
import subprocess
import sys

import numpy as np

RATE = 44100
BLOCK = 0.46
NEAR = 0.93
TOP = 11025
TUNES = ("theme.mp3", "cooking.mp3", "gameover.mp3", "highscore.mp3")
LEAST_RANGE = 3.0
MOST_COPIED = {"cooking.mp3": 15.0}


def decoded(path):
    pcm = subprocess.run(["ffmpeg", "-v", "error", "-i", path, "-ac", "1", "-ar", str(RATE),
                          "-f", "f32le", "-"], check=True, capture_output=True).stdout
    return np.frombuffer(pcm, dtype=np.float32).astype(np.float64)


def loudness_range(path):
    out = subprocess.run(["ffmpeg", "-nostats", "-hide_banner", "-i", path, "-af", "ebur128",
                          "-f", "null", "-"], check=True, capture_output=True, text=True).stderr
    summary = out[out.rindex("Summary:"):]
    return (float(re.search(r"I:\s+(-?[\d.]+) LUFS", summary).group(1)),
            float(re.search(r"LRA:\s+(-?[\d.]+) LU", summary).group(1)))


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


def main(args):
    check = "--check" in args
    args = [a for a in args if a != "--check"]
    here = os.path.dirname(os.path.abspath(__file__))
    folder = args[0] if args else os.path.join(here, "..", "..", "assets", "music")
    faults = []
    print("%-14s %8s %7s %9s %12s %9s" % ("tune", "LUFS", "LRA LU", "copied %", "above 11 kHz",
                                         "seconds"))
    for tune in TUNES:
        path = os.path.join(folder, tune)
        x = decoded(path)
        integrated, lra = loudness_range(path)
        copied = copied_share(x)
        print("%-14s %8.1f %7.1f %9.1f %9.1f dB %9.2f" % (tune, integrated, lra, copied,
                                                          above_top(x), len(x) / RATE))
        if lra < LEAST_RANGE:
            faults.append("%s: a loudness range of %.1f LU, under %.0f" % (tune, lra, LEAST_RANGE))
        if copied > MOST_COPIED.get(tune, 100.0):
            faults.append("%s: %.1f %% of it has a near copy" % (tune, copied))
    for fault in faults:
        print(fault)
    return 1 if check and faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
