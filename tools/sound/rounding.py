#!/usr/bin/env python3
"""Prints how far each spoken line stands above what storing it in 8 bits added to it.

Every effect is made again by the generator, before it is stored, and set against its file in
SOUND_FOLDER: what differs is the rounding (and its dither). Per line, the signal against that
noise over the whole line and over its quietest fifth (the fifth of its 20 ms blocks with the
least signal), both plain and as the ear weighs them (A-weighting), and how many blocks inside
the line hold signal yet are stored as exact silence. Needs what tools/sound/make_sounds.py
needs, and python3-numpy. A figure to read, not a test.

    tools/sound/rounding.py [SOUND_FOLDER]
"""
import os
import sys

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from heard import read_wav  # noqa: E402
from make_sounds import SPOKEN, made  # noqa: E402
from wav import RATE  # noqa: E402

BLOCK = int(0.02 * RATE)


def a_weighted(x):
    """The signal through the A-weighting curve, applied in the frequency domain."""
    f = np.fft.rfftfreq(len(x), 1 / RATE)
    f2 = f * f
    curve = (12194 ** 2 * f2 * f2) / ((f2 + 20.6 ** 2) * np.sqrt((f2 + 107.7 ** 2) *
                                                                  (f2 + 737.9 ** 2)) *
                                       (f2 + 12194 ** 2)) * 10 ** (2.0 / 20)
    return np.fft.irfft(np.fft.rfft(x) * curve, len(x))


def ratio_db(signal, noise):
    return 10 * np.log10(max((signal ** 2).sum(), 1e-20) / max((noise ** 2).sum(), 1e-20))


def figures(signal, stored):
    noise = stored - signal
    blocks = len(signal) // BLOCK
    power = (signal[:blocks * BLOCK].reshape(blocks, BLOCK) ** 2).mean(axis=1)
    quiet = np.argsort(power)[:max(1, blocks // 5)]
    pick = np.concatenate([np.arange(b * BLOCK, (b + 1) * BLOCK) for b in quiet])
    weighted_signal, weighted_noise = a_weighted(signal), a_weighted(noise)
    lost = sum(1 for b in range(blocks) if power[b] > 0 and
               not stored[b * BLOCK:(b + 1) * BLOCK].any())
    return (ratio_db(signal, noise), ratio_db(signal[pick], noise[pick]),
            ratio_db(weighted_signal, weighted_noise),
            ratio_db(weighted_signal[pick], weighted_noise[pick]), lost)


def main(folder):
    rows = []
    print("%-15s %8s %14s %11s %17s %13s" % ("line", "SNR dB", "quietest 5th", "A-weighted",
                                             "A, quietest 5th", "silent blocks"))
    for name, samples in made():
        if name not in SPOKEN:
            continue
        stored, _ = read_wav(os.path.join(folder, name))
        row = figures(np.asarray(samples) * 127 / 128, stored)
        rows.append(row)
        print("%-15s %8.1f %14.1f %11.1f %17.1f %13d" % (name, *row))
    median = np.median(np.array(rows), axis=0)
    print("median of the %d lines: %.1f dB, quietest fifth %.1f dB; A-weighted %.1f dB, quietest "
          "fifth %.1f dB; blocks stored as silence: %d" % (len(rows), *median[:4],
                                                           sum(r[4] for r in rows)))


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "assets", "sound"))
