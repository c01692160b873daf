#!/usr/bin/env python3
"""Prints how intelligible each spoken line is over each tune, at the game's starting volumes.

A simplified octave-band Speech Intelligibility Index: in each octave from 250 Hz to 4 kHz the
line's mean level (as the game's converter hands it to the mixer) against the tune's long-term
level (under the line, stepped down as the mixer steps it for speech), clipped to -15..+15 dB
and scaled to 0..1, weighted by the band's importance for speech. The 8 kHz octave, which no
11025 Hz file can hold, is left out and the other weights scaled up to one; the figure with it
counted as lost is printed too. A figure to read, not a test.

    tools/sound/intelligibility.py [--steady-music] [POO_CONVERT_SOUND [ROOT]]
"""
import argparse
import os
import sys
import tempfile

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import heard  # noqa: E402
from make_sounds import SPOKEN  # noqa: E402
from recognise import TUNES  # noqa: E402

CENTRES = (250, 500, 1000, 2000, 4000)
IMPORTANCE = np.array([0.0617, 0.1671, 0.2373, 0.2648, 0.2142])
EIGHT_KHZ = 0.0549  # the importance of the octave the files cannot hold


def band_levels(x):
    """Mean power in each octave, in dB."""
    power = np.abs(np.fft.rfft(x)) ** 2 / len(x) ** 2 * 2
    freqs = np.fft.rfftfreq(len(x), 1 / heard.RATE)
    return np.array([10 * np.log10(max(power[(freqs >= c / 2 ** 0.5) & (freqs < c * 2 ** 0.5)]
                                       .sum(), 1e-20)) for c in CENTRES])


def index(speech, noise):
    audible = np.clip((speech - noise + 15) / 30, 0, 1) * IMPORTANCE
    return audible.sum() / IMPORTANCE.sum(), audible.sum() / (IMPORTANCE.sum() + EIGHT_KHZ)


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser()
    parser.add_argument("--steady-music", action="store_true")
    parser.add_argument("converter", nargs="?",
                        default=os.path.join(here, "..", "..", "build", "test", "poo-convert-sound"))
    parser.add_argument("root", nargs="?", default=os.path.join(here, "..", ".."))
    args = parser.parse_args(argv)
    tunes = {t: band_levels(heard.tune(os.path.join(args.root, "assets", "music", t)))
             for t in TUNES}
    print("%-15s %s" % ("line", " ".join("%10s" % t[:-4] for t in TUNES)))
    every, with_eight = [], []
    with tempfile.TemporaryDirectory() as tmp:
        for name in SPOKEN:
            voice = heard.converted(args.converter, os.path.join(args.root, "assets", "sound", name),
                                    tmp)
            under = 10 * np.log10(np.mean(heard.ducking(len(voice), not args.steady_music) ** 2))
            row = [index(band_levels(voice), tunes[t] + under) for t in TUNES]
            every += [r[0] for r in row]
            with_eight += [r[1] for r in row]
            print("%-15s %s" % (name, " ".join("%10.2f" % r[0] for r in row)))
    worst = int(np.argmin(every))
    print("index over every tune: median %.2f, lowest %.2f (%s over %s); with the 8 kHz octave "
          "counted as lost: median %.2f, lowest %.2f" % (
              np.median(every), every[worst], list(SPOKEN)[worst // len(TUNES)],
              TUNES[worst % len(TUNES)][:-4], np.median(with_eight), min(with_eight)))


if __name__ == "__main__":
    main(sys.argv[1:])
