#!/usr/bin/env python3
"""Prints how far above the noise the folded harmonics of our oscillators stand.

Every oscillator the effects and the tunes use is played as a steady note at the pitches they
use it at; whatever the spectrum holds away from the note's own harmonics below half the sample
rate has folded back from above it. Figures in dB relative to the note. A figure to read, not a
test. Needs python3-numpy.

    tools/sound/aliasing.py
"""
import math
import os
import sys

import numpy as np

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, here)
sys.path.insert(0, os.path.join(here, "..", "music"))
import sequencer  # noqa: E402
import synth  # noqa: E402

SECONDS = 0.5


def folded_db(samples, rate, f0):
    x = np.asarray(samples[len(samples) // 8: len(samples) * 7 // 8])
    n = len(x)
    a = 2 * np.pi * np.arange(n) / (n - 1)
    w = 0.35875 - 0.48829 * np.cos(a) + 0.14128 * np.cos(2 * a) - 0.01168 * np.cos(3 * a)
    spectrum = np.abs(np.fft.rfft(x * w))
    freqs = np.fft.rfftfreq(n, 1 / rate)
    note = spectrum[np.abs(freqs - f0) < 3 * rate / n].max()
    keep = np.ones_like(spectrum, dtype=bool)
    k = 1
    while k * f0 < rate / 2:
        keep &= np.abs(freqs - k * f0) > 5 * rate / n
        k += 1
    keep &= freqs > 20
    rest = spectrum[keep].max() if keep.any() else 0.0
    return 20 * math.log10(max(rest, 1e-12) / note)


def midi_freq(midi):
    return 440 * 2 ** ((midi - 69) / 12)


def effect_cases():
    jingle = [midi_freq(m) for m in (72, 76, 79, 81, 83, 84, 86, 88)]
    for f in (1320, 1760) + tuple(jingle) + (180, 260):
        yield "effects square %.0f Hz" % f, synth.tone(lambda t, f=f: f, SECONDS, "square"), f
    for f in (465, 560, 620, 700, 775):
        yield "effects saw %.0f Hz" % f, synth.tone(lambda t, f=f: f, SECONDS, "saw"), f
    for f in tuple(1.5 * j for j in jingle) + (880, 620, 1100):
        yield "effects triangle %.0f Hz" % f, synth.tone(lambda t, f=f: f, SECONDS, "triangle"), f


def music_cases():
    for duty in (0.125, 0.25, 0.5):
        for midi in range(43, 97, 3):
            f = midi_freq(midi)
            yield ("music pulse %.3f %.0f Hz" % (duty, f),
                   sequencer.pulse(f, SECONDS, duty, 0.0, 1.0), f)
    for midi in range(36, 64, 3):
        f = midi_freq(midi)
        yield "music triangle %.0f Hz" % f, sequencer.triangle(f, SECONDS), f


def main():
    worst = {}
    for label, samples, f0 in list(effect_cases()):
        group = " ".join(label.split()[:2])
        worst.setdefault(group, []).append((folded_db(samples, synth.RATE, f0), label))
    for label, samples, f0 in list(music_cases()):
        group = " ".join(label.split()[:2])
        worst.setdefault(group, []).append((folded_db(samples, sequencer.RATE, f0), label))
    print("%-18s %10s  %s" % ("oscillator", "worst dB", "at"))
    for group, results in worst.items():
        level, label = max(results)
        print("%-18s %10.1f  %s" % (group, level, label))
    level, label = max(r for results in worst.values() for r in results)
    print("worst folded harmonic: %.1f dB (%s)" % (level, label))


if __name__ == "__main__":
    main()
