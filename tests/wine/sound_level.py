"""How much of what the game played is sound: reads the mixer's output as SDL's disk audio driver
wrote it (16-bit stereo at 44100 Hz) and counts the seconds whose level is above a whisper.
Prints the figures; exit status 0 when at least MIN_SECONDS of sound came out, 1 when not.
Usage: python3 sound_level.py OUTPUT.raw
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from game_files import read_samples  # noqa: E402

RATE = 44100 * 2  # samples a second, both channels
WHISPER = 300  # root mean square, of 32767
MIN_SECONDS = 3


def main():
    samples = read_samples(sys.argv[1])
    loud = 0
    seconds = len(samples) // RATE
    for start in range(0, seconds * RATE, RATE):
        block = samples[start:start + RATE]
        if math.sqrt(sum(s * s for s in block) / RATE) > WHISPER:
            loud += 1
    peak = max((abs(s) for s in samples), default=0)
    print("%d of %d seconds with sound, peak %d" % (loud, seconds, peak))
    sys.exit(0 if loud >= MIN_SECONDS else 1)


if __name__ == "__main__":
    main()
