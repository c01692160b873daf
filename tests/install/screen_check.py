"""Checks for the installed game's test: what the virtual screen shows, what the sound card
played, and high-score files made for the test.

  screen_check.py shows SCREEN.xwd PICTURE.png   exit 0 when the screen shows the picture
  screen_check.py heard AUDIO.raw                exit 0 when the 16-bit samples are not silent
  screen_check.py table NAME SCORE               prints a valid HIGHSCORE.DAT led by NAME
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from game_files import AUDIBLE, loudest, read_png, read_xwd, table_text  # noqa: E402

WIDTH, HEIGHT = 320, 240


def shows(screen_path, picture_path):
    picture = read_png(picture_path)
    screen = read_xwd(screen_path)
    scale = min(screen.width // WIDTH, screen.height // HEIGHT)
    left, top = (screen.width - WIDTH * scale) // 2, (screen.height - HEIGHT * scale) // 2
    samples = [(x, y) for y in range(4, HEIGHT, 8) for x in range(4, WIDTH, 8)]
    alike = 0
    for x, y in samples:
        seen = screen.pixel(left + x * scale + scale // 2, top + y * scale + scale // 2)
        alike += all(abs(a - b) <= 12 for a, b in zip(seen, picture.pixel(x, y)))
    # The menu's panel may still be bouncing; the rest of the picture must be there.
    share = alike / len(samples)
    print(f"{share:.0%} of the picture shown")
    return share >= 0.8


def heard(audio_path):
    level = loudest(audio_path)
    print(f"loudest sample {level}")
    return level > AUDIBLE


def table(name, score):
    names = [name, "to Vorp", "Zantrel!", "--------", "Tib Ravo", "Zezoriva", "Pudlomew",
             "The Gimp", "YorMomma", "We <3 U!"]
    scores = [int(score)] + [90 - 10 * i for i in range(9)]
    sys.stdout.write(table_text(list(zip(names, scores))))
    return True


command = sys.argv[1]
done = {"shows": shows, "heard": heard, "table": table}[command](*sys.argv[2:])
sys.exit(0 if done else 1)
