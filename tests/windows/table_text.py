"""Prints HIGHSCORE.DAT as the game writes it for a table of ten "NAME:SCORE" entries, best
first: the check value, then each entry in brackets, no line end.
Usage: python3 table_text.py NAME:SCORE x 10
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from game_files import table_text  # noqa: E402

if __name__ == "__main__":
    sys.stdout.write(table_text([arg.rsplit(":", 1) for arg in sys.argv[1:]]))
