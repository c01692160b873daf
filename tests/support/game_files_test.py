"""The test scripts' HIGHSCORE.DAT against files whose check values were worked out by hand, one
where C's remainder and Python's differ; which picture a screenshot is seen to show."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from game_files import GAME_HEIGHT, GAME_WIDTH, Picture, seen  # noqa: E402
from game_files import read_table, table_text  # noqa: E402
from bmp import png_bytes  # noqa: E402

WELCOME = [("Welcome", 100), ("to Vorp", 90), ("Zantrel!", 80), ("--------", 70),
           ("Tib Ravo", 60), ("Zezoriva", 50), ("Pudlomew", 40), ("The Gimp", 30),
           ("YorMomma", 20)]
KNOWN = [
    ("the welcome table", WELCOME + [("We <3 U!", 10)],
     "#7266880[Welcome:100][to Vorp:90][Zantrel!:80][--------:70][Tib Ravo:60]"
     "[Zezoriva:50][Pudlomew:40][The Gimp:30][YorMomma:20][We <3 U!:10]"),
    ("scores below zero", [(letter, -10 * (i + 1)) for i, letter in enumerate("abcdefghij")],
     "#9084525[a:-10][b:-20][c:-30][d:-40][e:-50][f:-60][g:-70][h:-80][i:-90][j:-100]"),
    ("an entry whose weighted sum is below zero", WELCOME + [("a", -2000000)],
     "#6225986[Welcome:100][to Vorp:90][Zantrel!:80][--------:70][Tib Ravo:60]"
     "[Zezoriva:50][Pudlomew:40][The Gimp:30][YorMomma:20][a:-2000000]"),
]


class HighScoreText(unittest.TestCase):
    def test_known_files_are_written_and_read(self):
        for what, entries, text in KNOWN:
            with self.subTest(what):
                self.assertEqual(table_text(entries), text)
                self.assertEqual(read_table(text), entries)

    def test_an_edited_file_is_refused(self):
        self.assertIsNone(read_table(KNOWN[0][2].replace("[Welcome:100]", "[Welcome:900]")))
        self.assertIsNone(read_table("#7266880[Welcome:100"))



def picture(paint):
    """The game's picture in grey, with the (x, y, colour) spots of paint over it."""
    rgb = bytearray([90, 90, 90] * GAME_WIDTH * GAME_HEIGHT)
    for x, y, colour in paint:
        rgb[3 * (y * GAME_WIDTH + x):3 * (y * GAME_WIDTH + x) + 3] = colour
    return Picture(GAME_WIDTH, GAME_HEIGHT, rgb)


def on_screen(shown):
    """The picture twice its size, as a window of 640x480 shows it."""
    rgb = bytearray()
    for y in range(2 * GAME_HEIGHT):
        for x in range(2 * GAME_WIDTH):
            rgb += bytes(shown.pixel(x // 2, y // 2))
    return Picture(2 * GAME_WIDTH, 2 * GAME_HEIGHT, rgb)


WHITE, RED = (255, 255, 255), (200, 0, 0)
WORDS = [(x, 100, WHITE) for x in range(40, 280)]  # a line of text
SPRITE = [(x, y, RED) for x in range(10, 30) for y in range(200, 220)]  # someone walking by


class SeenPicture(unittest.TestCase):
    def test_the_words_are_seen_whatever_moves_under_them(self):
        with tempfile.TemporaryDirectory() as folder:
            before, after = os.path.join(folder, "before.png"), os.path.join(folder, "after.png")
            for path, shown in ((before, picture([])), (after, picture(WORDS))):
                with open(path, "wb") as file:
                    file.write(png_bytes([[(*shown.pixel(x, y), 255) for x in range(GAME_WIDTH)]
                                          for y in range(GAME_HEIGHT)]))
            cases = [f"words={before},{after}", f"plain={before}"]
            table = [("the words", WORDS, "words"), ("the words and someone", WORDS + SPRITE,
                                                     "words"),
                     ("no words", [], "plain"), ("someone, no words", SPRITE, "plain"),
                     ("something else", [(x, y, RED) for x in range(GAME_WIDTH)
                                         for y in range(GAME_HEIGHT)], None)]
            for what, paint, expected in table:
                with self.subTest(what):
                    self.assertEqual(seen(on_screen(picture(paint)), cases), expected)


if __name__ == "__main__":
    unittest.main()
