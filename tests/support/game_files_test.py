"""The test scripts' HIGHSCORE.DAT against files whose check values were worked out by hand, one
where C's remainder and Python's differ."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from game_files import read_table, table_text  # noqa: E402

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


if __name__ == "__main__":
    unittest.main()
