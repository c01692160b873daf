#!/usr/bin/env python3
"""Prints the SHA-256 of a PNG picture's pixels (8-bit RGB rows, top first), so that replay
references keep when libpng or zlib pack the same picture into other bytes.

    picture_hash.py FILE.png
"""
import hashlib
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from game_files import read_png  # noqa: E402

if __name__ == "__main__":
    print(hashlib.sha256(read_png(sys.argv[1]).rgb).hexdigest())
