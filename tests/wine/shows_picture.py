"""Whether a screenshot of the X root window (xwd) shows a picture of the game (a 24-bit BMP).

The picture's colours are compared in 5-6-5, as the game holds them: the screenshot must hold
the colours of at least MIN_SHARE of the picture's pixels. A black, empty or other screen holds
only a few of them. Prints the share; exit status 0 when the picture is there, 1 when not.
Usage: python3 shows_picture.py SHOT.xwd PICTURE.bmp
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from game_files import read_bmp, read_xwd  # noqa: E402

MIN_SHARE = 0.6


def main():
    shown = set(read_xwd(sys.argv[1]).pixels565())
    pixels = read_bmp(sys.argv[2]).pixels565()
    share = sum(1 for p in pixels if p in shown) / len(pixels)
    print("%.1f%% of the picture's pixels have their colour on the screen" % (100 * share))
    sys.exit(0 if share >= MIN_SHARE else 1)


if __name__ == "__main__":
    main()
