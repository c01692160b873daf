#!/usr/bin/env python3
"""Prints how loud each of the game's sound effects is, and whether any mix of them can clip.

Loudness is measured as broadcast meters do it (K-weighting, 400 ms blocks above the meter's
gates) on each sound played over and over, in LUFS, as the generator levels them (wav.loudness):
a 0.1 s beep counts for its own length. The loudest 400 ms of each file, the older measure that
a short sound's silence pulls down, is printed beside it. The clipping figures add peaks, the
worst case of the mixer: two effects at full sound volume, and one effect over the loudest tune
at the default music volume (-10 dB). With --check the effects must lie within SPREAD LU of each
other and the voices within SPOKEN_SPREAD. Needs python3-numpy and mpg123.

    tools/sound/loudness.py [--check] [ROOT]
"""
import math
import os
import sys

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from heard import read_wav  # noqa: E402
from make_sounds import SPOKEN  # noqa: E402
from meter import k_weighted  # noqa: E402
from tune_shape import decoded  # noqa: E402
from wav import loudness  # noqa: E402

WINDOW = 0.4
SPREAD = 2.0
SPOKEN_SPREAD = 1.5
MUSIC_LEVEL = 10 ** (-1000 / 2000)  # the default music volume, 9000 of 10000


def loudest_400ms(x, rate):
    n = int(WINDOW * rate)
    y = k_weighted(np.concatenate([x, np.zeros(n)]), rate) ** 2
    sums = np.convolve(y, np.ones(n), "valid") / n
    return -0.691 + 10 * math.log10(max(sums.max(), 1e-12))


def tune_peak(path):
    return float(np.abs(decoded(path)).max())


def longest_pause(x, rate):
    """The longest stretch inside the sound, in seconds, quieter than 1/20 of its peak, over 20 ms."""
    n = int(0.02 * rate)
    quiet = [np.abs(x[i:i + n]).max() < np.abs(x).max() / 20 for i in range(0, len(x) - n, n)]
    inside = quiet[next((i for i, q in enumerate(quiet) if not q), 0):]
    while inside and inside[-1]:
        inside.pop()
    longest = run = 0
    for q in inside:
        run = run + 1 if q else 0
        longest = max(longest, run)
    return longest * n / rate


def db(v):
    return 20 * math.log10(max(v, 1e-9))


def main(args):
    check = "--check" in args
    args = [a for a in args if a != "--check"]
    root = args[0] if args else os.path.join(os.path.dirname(__file__), "..", "..")
    folder = os.path.join(root, "assets", "sound")
    rows = []
    for name in sorted(os.listdir(folder)):
        x, rate = read_wav(os.path.join(folder, name))
        rows.append((name, loudness(x.tolist(), rate), loudest_400ms(x, rate),
                     float(np.abs(x).max()), longest_pause(x, rate)))
    print("%-15s %8s %12s %8s %8s" % ("sound", "LUFS", "loudest 0.4s", "peak dB", "pause s"))
    for name, lufs, loudest, peak, pause in sorted(rows, key=lambda r: r[1]):
        print("%-15s %8.1f %12.1f %8.1f %8.2f%s" % (name, lufs, loudest, db(peak), pause,
                                                    "  (spoken)" if name in SPOKEN else ""))
    spoken = [r[1] for r in rows if r[0] in SPOKEN]
    every = [r[1] for r in rows]
    spread, spoken_spread = max(every) - min(every), max(spoken) - min(spoken)
    print("spread: all %.1f LU, spoken %.1f LU" % (spread, spoken_spread))
    peaks = sorted((r[3] for r in rows), reverse=True)
    music = max(tune_peak(os.path.join(root, "assets", "music", t))
                for t in os.listdir(os.path.join(root, "assets", "music")))
    print("worst two effects together: peak %.2f of full scale (%s)" % (
        peaks[0] + peaks[1], "clips" if peaks[0] + peaks[1] > 1 else "clear"))
    over = peaks[0] + music * MUSIC_LEVEL
    print("worst effect over the music: peak %.2f of full scale (%s)" % (
        over, "clips" if over > 1 else "clear"))
    if check and (spread > SPREAD or spoken_spread > SPOKEN_SPREAD):
        print("the sounds are not levelled: within %.1f LU, the voices %.1f LU" % (
            SPREAD, SPOKEN_SPREAD))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
