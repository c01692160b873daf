"""Whether a screenshot of the X root window (xwd) shows F12's line: white text on a black band
over rows 223 to 239 of the game's picture, below the restaurant's floor, where the picture F12
saved (a PNG) has no such band. Prints what it counted; exit status 0 when the line is there.
Usage: python3 notice_line.py SHOT.xwd SAVED.png
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from game_files import GAME_WIDTH, game_pixel, read_png, read_xwd  # noqa: E402

BAND = range(223, 240)
MOST = 0.5  # the band is black but for the letters
LETTERS = 300  # white pixels of a line of some forty characters, each a dozen or more


def count(pixel_at):
    black = white = 0
    for y in BAND:
        for x in range(GAME_WIDTH):
            colour = pixel_at(x, y)
            black += all(c < 16 for c in colour)
            white += all(c > 200 for c in colour)
    return black / (len(BAND) * GAME_WIDTH), white


def main():
    screen, saved = read_xwd(sys.argv[1]), read_png(sys.argv[2])
    black, white = count(lambda x, y: game_pixel(screen, x, y))
    saved_black, _ = count(saved.pixel)
    print(f"band: {black:.0%} black, {white} white pixels on the screen; "
          f"{saved_black:.0%} black in the saved picture")
    sys.exit(0 if black >= MOST and white >= LETTERS and saved_black < MOST else 1)


if __name__ == "__main__":
    main()
