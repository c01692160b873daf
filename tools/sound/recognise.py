#!/usr/bin/env python3
"""Asks a speech recogniser which of the game's 20 spoken lines each voice file says.

A figure to read, not a test: each file is resampled to 16 kHz 16-bit, padded with 0.4 s of
silence, and pocketsphinx (Debian's pocketsphinx and pocketsphinx-en-us) chooses among the 20
lines. With --plain it also makes every line with plain espeak-ng at its normal pitch, stored as
the game stores its sounds (11025 Hz, 8-bit), and asks the same of those, for comparison.

    tools/sound/recognise.py [--plain] [SOUND_FOLDER]
"""
import array
import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_sounds import POO, POO_SLOW, SPOKEN  # noqa: E402
from wav import RATE, finish, write_wav  # noqa: E402

MODEL = "/usr/share/pocketsphinx/model/en-us"
# Stretched words as the recogniser's dictionary spells them.
SPELLING = {"hellooo": "hello", "aah": "ah", "favourite": "favorite"}


def words(text):
    return " ".join(SPELLING.get(w, w) for w in re.findall(r"[a-z']+", text.lower()))


def write_grammar(path):
    lines = sorted({words(text) for _, text in SPOKEN.values()})
    with open(path, "w") as f:
        f.write("#JSGF V1.0;\ngrammar lines;\npublic <line> = %s;\n" % " | ".join(
            "( %s )" % line for line in lines))


def heard(wav, grammar, tmp):
    padded = os.path.join(tmp, "padded.wav")
    subprocess.run(["sox", wav, "-r", "16000", "-b", "16", "-e", "signed", "-c", "1", padded,
                    "pad", "0.4", "0.4"], check=True)
    out = subprocess.run(["pocketsphinx_continuous", "-infile", padded, "-jsgf", grammar,
                          "-hmm", MODEL + "/en-us", "-dict", MODEL + "/cmudict-en-us.dict",
                          "-logfn", "/dev/null"], capture_output=True, text=True).stdout
    return " ".join(out.split())


def plain_espeak(text, path, tmp):
    raw = os.path.join(tmp, "plain.wav")
    subprocess.run(["espeak-ng", "-w", raw, text], check=True)
    pcm = subprocess.run(["sox", "-D", raw, "-t", "f32", "-c", "1", "-", "rate", "-h", str(RATE)],
                         check=True, capture_output=True).stdout
    samples = array.array("f", pcm).tolist()
    write_wav(path, finish(samples))


def main(args):
    plain = "--plain" in args
    args = [a for a in args if a != "--plain"]
    folder = args[0] if args else os.path.join(os.path.dirname(__file__), "..", "..", "assets",
                                               "sound")
    with tempfile.TemporaryDirectory() as tmp:
        grammar = os.path.join(tmp, "lines.gram")
        write_grammar(grammar)
        right = {"game": 0, "plain": 0}
        poo = 0
        print("%-15s %-40s %-6s %s" % ("file", "said", "game", "plain" if plain else ""))
        for name, (voice, text) in SPOKEN.items():
            want = words(text)
            got = heard(os.path.join(folder, name), grammar, tmp)
            mark = "yes" if got == want else "no"
            right["game"] += got == want
            poo += got == want and voice in (POO, POO_SLOW)
            row = "%-15s %-40s %-6s" % (name, want, mark)
            if plain:
                path = os.path.join(tmp, "plain_" + name)
                plain_espeak(text, path, tmp)
                got_plain = heard(path, grammar, tmp)
                right["plain"] += got_plain == want
                row += " %-4s" % ("yes" if got_plain == want else "no")
                got += "  | plain: " + (got_plain or "-")
            print(row + "  heard: " + (got or "-"))
        print("recognised: %d of %d, Poo's own: %d of %d" % (
            right["game"], len(SPOKEN), poo, sum(v in (POO, POO_SLOW) for v, _ in SPOKEN.values())),
            end="")
        print(", plain espeak-ng: %d of %d" % (right["plain"], len(SPOKEN)) if plain else "")


if __name__ == "__main__":
    main(sys.argv[1:])
