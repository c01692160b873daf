#!/usr/bin/env python3
"""The numbers the player reads (what a belch costs, what the stomach holds, how many scores the
table keeps) in the README, the man page and the Windows README are the game's own."""

import os
import re
import sys
import unittest

TOP = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
sys.path.insert(0, os.path.join(TOP, "tools"))
from game_tables import constant  # noqa: E402

FILES = ["README.md", "packaging/poo.6", "packaging/windows/README.txt.in"]

# What the prose says, and the number of the code it says it of.
SAYINGS = [
    {"what": "a belch's cost", "said": r"(\w+) units of stomach",
     "number": ("actors/poo.h", "kBelchCost")},
    {"what": "a full stomach", "said": r"stomach, (\w+) units when full",
     "number": ("actors/poo.h", "kStomachMax")},
    {"what": "the table's size", "said": r"best (\w+) scores",
     "number": ("scores/high_score_table.h", "kHighScoreCount")},
]

ONES = ["zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten",
        "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eighteen",
        "nineteen"]
TENS = ["", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"]


def number_in_words(words):
    """'ten' -> 10, 'sixty' -> 60, 'forty-five' -> 45, '12' -> 12; None for anything else."""
    words = words.lower()
    if words.isdigit():
        return int(words)
    if words in ONES:
        return ONES.index(words)
    tens, _, ones = words.partition("-")
    if tens in TENS[2:] and (not ones or ones in ONES[1:10]):
        return TENS.index(tens) * 10 + (ONES.index(ones) if ones else 0)
    return None


class ProseNumbers(unittest.TestCase):
    def test_words(self):
        cases = [("ten", 10), ("sixty", 60), ("Forty-five", 45), ("12", 12), ("lots", None),
                 ("sixty-ten", None)]
        for words, number in cases:
            self.assertEqual(number_in_words(words), number, words)

    def test_each_file_says_the_games_numbers(self):
        for name in FILES:
            with open(os.path.join(TOP, name), encoding="utf-8") as f:
                # The man page breaks its sentences where it likes.
                text = " ".join(f.read().split())
            for saying in SAYINGS:
                with self.subTest(file=name, what=saying["what"]):
                    found = re.findall(saying["said"], text)
                    self.assertTrue(found, "%s does not say %s" % (name, saying["what"]))
                    for words in found:
                        self.assertEqual(number_in_words(words), constant(*saying["number"]),
                                         "%s: %s is '%s'" % (name, saying["what"], words))


if __name__ == "__main__":
    unittest.main()
