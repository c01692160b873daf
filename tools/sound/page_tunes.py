#!/usr/bin/env python3
"""Prints what the page's copies of the tunes cost and keep at each rate and bit rate tried, so
that the page's (cmake/web.cmake, made by tools/make-page-tune.sh) are chosen by measurement: the
bytes of the four tunes and of the title's; the copy's fidelity to the game's tune (the
signal-to-noise ratio of the copy against the tune both decoded, and the largest change of a third
octave's level from 63 Hz to 10 kHz); its loudness against the tune's and how far below it anything
above 11 kHz lies (as tools/sound/tune_shape.py measures them); the step where a looping tune's
end meets its start; and the octave-band intelligibility of every spoken line over the copy, as
tools/sound/intelligibility.py gives it over the tune (lowest and median, the tune's own
beside). The same figures on every run. Needs python3-numpy, mpg123 and lame.

    tools/sound/page_tunes.py [POO_CONVERT_SOUND [ROOT]]
"""
import os
import subprocess
import sys
import tempfile

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import heard  # noqa: E402
from intelligibility import band_levels, index  # noqa: E402
from make_sounds import SPOKEN  # noqa: E402
from meter import integrated  # noqa: E402
from tune_shape import LOOPS, RATE, TUNES, above_top, decoded, seam_step  # noqa: E402

# Rates and bit rates tried, constant (kbit/s) and variable (lame's qualities): MPEG-2's rates
# hold the tunes' content (up to 11.5 kHz) at 24 kHz.
SETTINGS = ((24000, "40"), (24000, "48"), (24000, "64"), (24000, "V9"), (24000, "V7"),
            (24000, "V5"), (24000, "V3"), (44100, "64"), (44100, "V7"), (44100, "V5"))
# Third octaves from 63 Hz to 10 kHz, whose levels the copy should keep.
BANDS = 63 * 2 ** (np.arange(23) / 3)
# How far the decoders may start a copy off the tune, in samples: they honour the encoder's delay.
MOST_LAG = 2048


def aligned(copy, tune):
    """The copy shifted onto the tune where their starts correlate best, cut to the same length."""
    head = tune[:RATE * 4]
    best = max(range(-MOST_LAG, MOST_LAG + 1, 1),
               key=lambda lag: float(np.dot(head[MOST_LAG:-MOST_LAG],
                                            copy[MOST_LAG + lag:len(head) - MOST_LAG + lag])))
    copy = copy[best:] if best >= 0 else np.concatenate([np.zeros(-best), copy])
    n = min(len(copy), len(tune))
    return copy[:n], tune[:n], best


def fidelity(copy, tune):
    """The tune's power against the copy's difference from it, in dB, and the largest change of a
    third octave's level."""
    noise = np.abs(np.fft.rfft(copy - tune)) ** 2
    signal = np.abs(np.fft.rfft(tune)) ** 2
    kept = np.abs(np.fft.rfft(copy)) ** 2
    freqs = np.fft.rfftfreq(len(tune), 1 / RATE)
    changes = []
    for centre in BANDS:
        inside = (freqs >= centre / 2 ** (1 / 6)) & (freqs < centre * 2 ** (1 / 6))
        changes.append(10 * np.log10(kept[inside].sum() / max(signal[inside].sum(), 1e-30)))
    return 10 * np.log10(signal.sum() / max(noise.sum(), 1e-30)), max(changes, key=abs)


def voices(converter, root, tmp):
    out = []
    for name in SPOKEN:
        voice = heard.converted(converter, os.path.join(root, "assets", "sound", name), tmp)
        under = 10 * np.log10(np.mean(heard.ducking(len(voice)) ** 2))
        out.append((band_levels(voice), under))
    return out


def intelligibility(lines, tune):
    levels = band_levels(tune)
    return [index(voice, levels + under)[0] for voice, under in lines]


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    converter = argv[0] if argv else os.path.join(here, "..", "..", "build", "test",
                                                  "poo-convert-sound")
    root = argv[1] if len(argv) > 1 else os.path.join(here, "..", "..")
    make = os.path.join(root, "tools", "make-page-tune.sh")
    with tempfile.TemporaryDirectory() as tmp:
        lines = voices(converter, root, tmp)
        tunes = {t: decoded(os.path.join(root, "assets", "music", t)) for t in TUNES}
        heard_over = {t: intelligibility(lines, tunes[t]) for t in TUNES}
        every = sum(heard_over.values(), [])
        sizes = {t: os.path.getsize(os.path.join(root, "assets", "music", t)) for t in TUNES}
        print("the game's tunes: %d bytes (the title's %d); lines over them: lowest %.2f, median "
              "%.2f" % (sum(sizes.values()), sizes["theme.mp3"], min(every), np.median(every)))
        print("%-13s %9s %8s  %-14s %7s %9s %11s %7s %7s" % (
            "rate, bits", "bytes", "title", "tune", "SNR dB", "band dB", "LUFS change",
            "11 kHz", "seam x"))
        for t in TUNES:
            seam = "%7.1f" % seam_step(tunes[t]) if t in LOOPS else "%7s" % "-"
            print("%-13s %9d %8s  %-14s %7s %9s %11s %7.1f %s" % (
                "the game's", sizes[t], "", t[:-4], "", "", "", above_top(tunes[t]), seam))
        for rate, bits in SETTINGS:
            total, heard_copy = 0, []
            rows = []
            for t in TUNES:
                path = os.path.join(tmp, "%d-%s-%s" % (rate, bits, t))
                subprocess.run([make, os.path.join(root, "assets", "music", t), path, str(rate),
                                bits], check=True)
                size = os.path.getsize(path)
                total += size
                copy, tune, _ = aligned(decoded(path), tunes[t])
                whole, worst = fidelity(copy, tune)
                heard_copy += intelligibility(lines, copy)
                seam = "%7.1f" % seam_step(copy) if t in LOOPS else "%7s" % "-"
                rows.append("%-14s %7.1f %9.1f %11.2f %7.1f %s" % (
                    t[:-4], whole, worst, integrated(copy) - integrated(tune), above_top(copy),
                    seam))
                if t == "theme.mp3":
                    title = size
            print("%-13s %9d %8d  %s" % ("%d, %s" % (rate, bits), total, title, rows[0]))
            for row in rows[1:]:
                print("%33s%s" % ("", row))
            print("%33slines over the copies: lowest %.2f, median %.2f" % (
                "", min(heard_copy), np.median(heard_copy)))


if __name__ == "__main__":
    main(sys.argv[1:])
