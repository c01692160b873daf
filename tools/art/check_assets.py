"""Measures the generated files and prints their figures; exits 1 if one is out of range.

Bitmaps: size and format. Sounds: format, length and peak level by sox.
Tunes: decoded length by sox and bit rate.
"""
import math
import os
import re
import struct
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from game_tables import bitmap_sizes, sound_files  # noqa: E402

SIZES = dict(bitmap_sizes(), icon=(32, 32))
SOUNDS = [os.path.splitext(name)[0] for name in sound_files()]
TUNES = {"theme": (30, 90), "cooking": (60, 120), "gameover": (3, 8), "highscore": (20, 60)}


def sox_stat(path):
    text = subprocess.run(["sox", path, "-n", "stat"], capture_output=True, text=True).stderr
    return {k.strip(): v.strip() for k, v in re.findall(r"^([^:]+):\s+(\S+)", text, re.M)}


def check_bitmaps(root, problems):
    for pid, (w, h) in SIZES.items():
        path = os.path.join(root, "resources", "%s.bmp" % pid)
        with open(path, "rb") as f:
            data = f.read()
        _, _, _, _, offset = struct.unpack_from("<2sIHHI", data)
        hsize, bw, bh, _, bpp, comp = struct.unpack_from("<IiiHHI", data, 14)
        dark = sum(1 for i in range(offset, len(data) - 2, 3)
                   if data[i:i + 3] != b"\0\0\0"
                   and not (data[i + 2] >> 3 or data[i + 1] >> 2 or data[i] >> 3))
        print("%-14s %4dx%-4d %2d bpp  compression %d  header %d  %7d bytes  vanishing pixels %d"
              % (os.path.basename(path), bw, bh, bpp, comp, hsize, len(data), dark))
        if (bw, bh) != (w, h) or bpp != 24 or comp != 0 or hsize != 40 or dark:
            problems.append(path)


def check_sounds(root, problems):
    for name in SOUNDS:
        path = os.path.join(root, "assets", "sound", name + ".wav")
        info = subprocess.run(["soxi", path], capture_output=True, text=True).stdout
        rate = re.search(r"Sample Rate\s*:\s*(\d+)", info).group(1)
        chans = re.search(r"Channels\s*:\s*(\d+)", info).group(1)
        bits = re.search(r"Precision\s*:\s*(\d+)", info).group(1)
        st = sox_stat(path)
        length = float(st["Length (seconds)"])
        peak = max(abs(float(st["Maximum amplitude"])), abs(float(st["Minimum amplitude"])))
        db = 20 * math.log10(peak) if peak else -99
        print("%-16s %s Hz %s ch %s bit  %.3f s  peak %.2f dBFS" % (name + ".wav", rate, chans, bits, length, db))
        # levelled by loudness, every peak under half of full scale so that two sounds add up
        # without clipping, none so quiet that it is lost
        if rate != "11025" or chans != "1" or bits != "8" or not 0.1 <= length <= 3 or not -30 <= db <= -6:
            problems.append(path)


def check_tunes(root, problems):
    for name, (low, high) in TUNES.items():
        path = os.path.join(root, "assets", "music", name + ".mp3")
        st = sox_stat(path)
        length = float(st["Length (seconds)"])
        rate = subprocess.run(["soxi", "-B", path], capture_output=True, text=True).stdout.strip()
        print("%-16s %.2f s  %s bit/s  %d bytes" % (name + ".mp3", length, rate, os.path.getsize(path)))
        if not low <= length <= high:
            problems.append(path)


def main(root):
    problems = []
    check_bitmaps(root, problems)
    check_sounds(root, problems)
    check_tunes(root, problems)
    for p in problems:
        print("OUT OF RANGE:", p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")))
