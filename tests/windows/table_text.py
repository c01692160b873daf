"""Prints HIGHSCORE.DAT as the game writes it for a table of ten "NAME:SCORE" entries, best
first: the check value, then each entry in brackets, no line end.
Usage: python3 table_text.py NAME:SCORE x 10
"""
import sys

MULTIPLIER, ADDEND, MODULUS = 7919, 104729, 1000003


def remainder(value, modulus):
    """C's %, which keeps the sign of the dividend."""
    rest = abs(value) % modulus
    return -rest if value < 0 else rest


def main():
    entries = [arg.rsplit(":", 1) for arg in sys.argv[1:]]
    if len(entries) != 10:
        sys.exit("table_text: ten entries, please")
    check = 0
    for name, score in entries:
        letters = sum(b - 256 if b > 127 else b for b in name.encode())
        check += remainder(letters * MULTIPLIER + int(score) + ADDEND, MODULUS)
    sys.stdout.write("#%d" % check + "".join("[%s:%s]" % (n, s) for n, s in entries))


if __name__ == "__main__":
    main()
