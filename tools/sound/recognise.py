#!/usr/bin/env python3
"""Asks a speech recogniser which of the game's 20 spoken lines each voice says.

A figure to read, not a test: each voice is brought to 16 kHz 16-bit, padded with 0.4 s of
silence, and pocketsphinx (Debian's pocketsphinx and pocketsphinx-en-us) chooses among the 20
lines. The voices are asked as stored in their files; with --converter, also as the game's own
converter (poo-convert-sound, built beside poo) hands them to a 44.1 kHz mixer; with --music,
also over each tune at the game's starting volumes, from a third of the way into it, the tune
stepping down under the words as the mixer does it (with --steady-music, left at its level, as
it played before it stepped down). With --plain it also makes every line with
plain espeak-ng at its normal pitch, stored as the game stores its sounds (11025 Hz, 8-bit), for
comparison. Every step is free of random dither, so each run gives the same figures.

    tools/sound/recognise.py [--plain] [--converter POO_CONVERT_SOUND [--music MUSIC_FOLDER
                             [--steady-music]]] [SOUND_FOLDER]
"""
import argparse
import array
import os
import re
import subprocess
import sys
import tempfile
import wave

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import heard  # noqa: E402
from make_sounds import POO, POO_SLOW, SPOKEN  # noqa: E402
from wav import RATE, finish, write_wav  # noqa: E402

MODEL = "/usr/share/pocketsphinx/model/en-us"
# Stretched words as the recogniser's dictionary spells them.
SPELLING = {"hellooo": "hello", "aah": "ah", "favourite": "favorite"}
HANDED_PEAK = -16  # dBFS
TUNES = ("theme.mp3", "cooking.mp3", "gameover.mp3", "highscore.mp3")


def words(text):
    return " ".join(SPELLING.get(w, w) for w in re.findall(r"[a-z']+", text.lower()))


def write_grammar(path):
    lines = sorted({words(text) for _, text in SPOKEN.values()})
    with open(path, "w") as f:
        f.write("#JSGF V1.0;\ngrammar lines;\npublic <line> = %s;\n" % " | ".join(
            "( %s )" % line for line in lines))


def write_float(path, samples, rate):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(np.round(np.clip(samples, -1, 1) * 32767).astype("<i2").tobytes())


def heard_line(wav, grammar, tmp):
    padded = os.path.join(tmp, "padded.wav")
    # every line handed over at one peak level: the recogniser's running estimate of the
    # channel starts from a level of its own, and a short line ends before it has moved far
    subprocess.run(["sox", "-D", wav, "-r", "16000", "-b", "16", "-e", "signed", "-c", "1", padded,
                    "norm", str(HANDED_PEAK), "pad", "0.4", "0.4"], check=True)
    out = subprocess.run(["pocketsphinx_continuous", "-infile", padded, "-jsgf", grammar,
                          "-hmm", MODEL + "/en-us", "-dict", MODEL + "/cmudict-en-us.dict",
                          "-logfn", "/dev/null"], capture_output=True, text=True).stdout
    return " ".join(out.split())


def plain_espeak(text, path, tmp):
    raw = os.path.join(tmp, "plain.wav")
    subprocess.run(["espeak-ng", "-w", raw, text], check=True)
    pcm = subprocess.run(["sox", "-D", raw, "-t", "f32", "-c", "1", "-", "rate", "-h", str(RATE)],
                         check=True, capture_output=True).stdout
    write_wav(path, finish(array.array("f", pcm).tolist()))


def ways(args, name, text, folder, tmp):
    """Each way of hearing the line: a name and a file to ask the recogniser about."""
    sound = os.path.join(folder, name)
    yield "file", sound
    if args.converter:
        voice = heard.converted(args.converter, sound, tmp)
        path = os.path.join(tmp, "converter.wav")
        write_float(path, voice, heard.RATE)
        yield "converter", path
        for tune, music in args.tunes:
            path = os.path.join(tmp, "over.wav")
            at = len(music) / 3 / heard.RATE
            write_float(path, heard.voice_over_tune(voice, music, at, not args.steady_music),
                        heard.RATE)
            yield "over " + tune[:-4], path
    if args.plain:
        path = os.path.join(tmp, "plain_" + name)
        plain_espeak(text, path, tmp)
        yield "plain", path


def main(argv):
    parser = argparse.ArgumentParser()
    parser.add_argument("--plain", action="store_true")
    parser.add_argument("--converter")
    parser.add_argument("--music")
    parser.add_argument("--steady-music", action="store_true")
    parser.add_argument("folder", nargs="?", default=os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "sound"))
    args = parser.parse_args(argv)
    if args.music and not args.converter:
        parser.error("--music hears the voices through the converter: give --converter too")
    args.tunes = [(t, heard.tune(os.path.join(args.music, t))) for t in TUNES] if args.music else []
    with tempfile.TemporaryDirectory() as tmp:
        grammar = os.path.join(tmp, "lines.gram")
        write_grammar(grammar)
        right, poo, names = {}, {}, []
        for name, (voice, text) in SPOKEN.items():
            want = words(text)
            row = []
            for way, path in ways(args, name, text, args.folder, tmp):
                if way not in right:
                    names.append(way)
                    right[way] = poo[way] = 0
                got = heard_line(path, grammar, tmp)
                right[way] += got == want
                poo[way] += got == want and voice in (POO, POO_SLOW)
                row.append("yes" if got == want else "no (%s)" % (got or "-"))
            print("%-15s %s" % (name, "; ".join("%s %s" % (n, r) for n, r in zip(names, row))))
        spoken_by_poo = sum(v in (POO, POO_SLOW) for v, _ in SPOKEN.values())
        for way in names:
            print("%-18s recognised %2d of %d, Poo's own %2d of %d" % (
                way + ":", right[way], len(SPOKEN), poo[way], spoken_by_poo))


if __name__ == "__main__":
    main(sys.argv[1:])
