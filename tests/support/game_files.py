"""The files the test scripts read and write, in one place: PNG pictures (ours and libpng's), xwd
screenshots of an X screen, the game's 24-bit BMP pictures, what SDL's disk audio driver wrote,
and HIGHSCORE.DAT with the game's own arithmetic (C's, where a remainder keeps the dividend's
sign). A script next to it imports it after putting this folder on sys.path.
"""
import functools
import os
import re
import struct
import sys
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools",
                                "art"))
from bmp import read_bmp_rgb  # noqa: E402


class Picture:
    """A picture as rows of 8-bit red, green, blue, top row first."""

    def __init__(self, width, height, rgb):
        self.width, self.height, self.rgb = width, height, bytes(rgb)

    def pixel(self, x, y):
        at = 3 * (y * self.width + x)
        return tuple(self.rgb[at:at + 3])

    def pixels565(self):
        """Each pixel's colour as the game holds it, in 5-6-5, row by row."""
        red, green, blue = self.rgb[0::3], self.rgb[1::3], self.rgb[2::3]
        return [(r >> 3) << 11 | (g >> 2) << 5 | b >> 3 for r, g, b in zip(red, green, blue)]


def _paeth(left, up, corner):
    guess = left + up - corner
    far_left, far_up, far_corner = abs(guess - left), abs(guess - up), abs(guess - corner)
    if far_left <= far_up and far_left <= far_corner:
        return left
    return up if far_up <= far_corner else corner


def read_png(path):
    """An 8-bit RGB or RGBA PNG without interlace; alpha is dropped."""
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise SystemExit(f"{path}: not a PNG picture")
    at, header, packed = 8, None, b""
    while at < len(data):
        length, kind = struct.unpack_from(">I4s", data, at)
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            packed += body
        at += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise SystemExit(f"{path}: only 8-bit RGB or RGBA pictures without interlace are read")
    step = 3 if colour == 2 else 4
    raw, stride = zlib.decompress(packed), width * step
    rgb, previous = bytearray(), bytearray(stride)
    for y in range(height):
        line = raw[y * (stride + 1):(y + 1) * (stride + 1)]
        kind, row = line[0], bytearray(line[1:])
        for i in range(stride):
            left = row[i - step] if i >= step else 0
            up, corner = previous[i], previous[i - step] if i >= step else 0
            guesses = (0, left, up, (left + up) // 2, _paeth(left, up, corner))
            row[i] = (row[i] + guesses[kind]) & 255
        previous = bytes(row)
        if step == 4:
            del row[3::4]
        rgb += row
    return Picture(width, height, rgb)


def read_xwd(path):
    """A screenshot by `xwd -root`: 32 bits a pixel, blue first in each; or 24, as xwd writes the
    screen while Wine has a window on it."""
    data = open(path, "rb").read()
    fields = struct.unpack_from(">25I", data, 0)
    header_size, width, height, byte_order = fields[0], fields[4], fields[5], fields[7]
    bits, line_bytes, colours = fields[11], fields[12], fields[19]
    if bits not in (24, 32) or byte_order != 0:
        raise SystemExit(f"{path}: only 24- and 32-bit little-endian screens are read")
    step = bits // 8
    start = header_size + 12 * colours
    rgb = bytearray(3 * width * height)
    for y in range(height):
        line = data[start + y * line_bytes:start + y * line_bytes + step * width]
        row = 3 * width * y
        rgb[row:row + 3 * width:3] = line[2::step]
        rgb[row + 1:row + 3 * width:3] = line[1::step]
        rgb[row + 2:row + 3 * width:3] = line[0::step]
    return Picture(width, height, rgb)


def read_bmp(path):
    """One of the game's pictures: an uncompressed 24-bit BMP, read as the art tools read it."""
    return Picture(*read_bmp_rgb(path))


def read_picture(path):
    """A PNG or one of the game's BMPs, whichever the file is."""
    with open(path, "rb") as picture:
        return read_bmp(path) if picture.read(2) == b"BM" else read_png(path)


# The game's picture, scaled by a whole number and centred on a screen or in a window.
GAME_WIDTH, GAME_HEIGHT = 320, 240


def game_pixel(screen, x, y):
    """The colour a screen shows at (x, y) of the game's picture."""
    scale = min(screen.width // GAME_WIDTH, screen.height // GAME_HEIGHT)
    left, top = (screen.width - GAME_WIDTH * scale) // 2, (screen.height - GAME_HEIGHT * scale) // 2
    return screen.pixel(left + x * scale + scale // 2, top + y * scale + scale // 2)


SHOWN = 0.8  # what a screen that shows a picture holds of it: its moving parts may be elsewhere


def alike(colour, other):
    return all(abs(a - b) <= 12 for a, b in zip(colour, other))


def shows(screen, picture):
    """The share of points every eight pixels where the screen shows the game's picture."""
    points = [(x, y) for y in range(4, GAME_HEIGHT, 8) for x in range(4, GAME_WIDTH, 8)]
    return sum(alike(game_pixel(screen, x, y), picture.pixel(x, y)) for x, y in points) / len(points)


def shows_change(screen, before, after):
    """The share of the pixels that tell the game's picture AFTER from BEFORE (a line of text, a
    letter typed) where the screen shows AFTER."""
    points = [(x, y) for y in range(GAME_HEIGHT) for x in range(GAME_WIDTH)
              if not alike(before.pixel(x, y), after.pixel(x, y))]
    if not points:
        raise SystemExit("the two pictures are alike")
    return sum(alike(game_pixel(screen, x, y), after.pixel(x, y)) for x, y in points) / len(points)


def seen(screen, cases):
    """The first of the NAME=PICTURE (the screen shows it) or NAME=BEFORE,AFTER (the screen shows
    what tells AFTER from BEFORE) cases that the screen shows, or None."""
    read = functools.lru_cache(read_picture)
    for case in cases:
        name, paths = case.split("=", 1)
        pictures = [read(path) for path in paths.split(",")]
        share = shows(screen, *pictures) if len(pictures) == 1 else shows_change(screen, *pictures)
        if share >= SHOWN:
            return name
    return None


def read_samples(path):
    """What SDL's disk audio driver wrote: signed 16-bit samples, both channels in turn."""
    data = open(path, "rb").read()
    return struct.unpack(f"<{len(data) // 2}h", data[:len(data) // 2 * 2])


AUDIBLE = 1000  # a sample louder than this is no longer silence or noise


def loudest(path):
    return max((abs(s) for s in read_samples(path)), default=0)


# HIGHSCORE.DAT: "#", the check value, then "[name:score]" for each of the ten places.
CHECK_MULTIPLIER, CHECK_ADDEND, CHECK_MODULUS = 7919, 104729, 1000003


def c_remainder(value, modulus):
    """C's %, which keeps the sign of the dividend (Python's keeps the divisor's)."""
    rest = abs(value) % modulus
    return -rest if value < 0 else rest


def table_check(entries):
    """The check value over (name, score) pairs; the name's bytes count as signed chars."""
    check = 0
    for name, score in entries:
        letters = sum(b - 256 if b > 127 else b for b in name.encode("utf-8", "surrogateescape"))
        check += c_remainder(letters * CHECK_MULTIPLIER + int(score) + CHECK_ADDEND, CHECK_MODULUS)
    return check


def table_text(entries):
    """HIGHSCORE.DAT as the game writes it for ten (name, score) pairs, best first."""
    if len(entries) != 10:
        raise SystemExit("a table has ten places")
    return f"#{table_check(entries)}" + "".join(f"[{name}:{score}]" for name, score in entries)


def read_table(text):
    """The (name, score) pairs of a HIGHSCORE.DAT text whose check value holds; None if not."""
    found = re.fullmatch(r"#(-?\d+)((?:\[[^\]]*:-?\d+\])*)", text)
    if not found:
        return None
    entries = [(name, int(score)) for name, score in re.findall(r"\[([^\]]*):(-?\d+)\]", found[2])]
    return entries if table_check(entries) == int(found[1]) else None


if __name__ == "__main__":
    # game_files.py shows SHOT.xwd PICTURE: prints the share shown, exit 0 when the screen shows it.
    # game_files.py pixel SHOT.xwd X Y: prints the colour at (X, Y) of the game's picture.
    # game_files.py table NAME:SCORE... (ten): prints HIGHSCORE.DAT for the table, no line end.
    # game_files.py holds HIGHSCORE.DAT NAME: exit 0 when the file is a whole table with NAME in it.
    # game_files.py heard AUDIO.raw: exit 0 when the disk audio driver wrote more than silence.
    # game_files.py drawn WINDOW.xwd: exit 0 when the window (xwd -id) shows anything but black.
    # game_files.py seen SHOT.xwd NAME=PICTURE|NAME=BEFORE,AFTER...: prints the first case shown.
    command, arguments = sys.argv[1] if len(sys.argv) > 1 else "", sys.argv[2:]
    if command == "shows" and len(arguments) == 2:
        share = shows(read_xwd(arguments[0]), read_picture(arguments[1]))
        print(f"{share:.0%} of the picture shown")
        sys.exit(0 if share >= SHOWN else 1)
    if command == "pixel" and len(arguments) == 3:
        print(*game_pixel(read_xwd(arguments[0]), int(arguments[1]), int(arguments[2])))
        sys.exit(0)
    if command == "table":
        sys.stdout.write(table_text([entry.rsplit(":", 1) for entry in arguments]))
        sys.exit(0)
    if command == "holds" and len(arguments) == 2:
        with open(arguments[0], encoding="utf-8", errors="surrogateescape") as kept:
            found = read_table(kept.read())
        sys.exit(0 if found and any(name == arguments[1] for name, _ in found) else 1)
    if command == "heard" and len(arguments) == 1:
        sys.exit(0 if loudest(arguments[0]) > AUDIBLE else 1)
    if command == "drawn" and len(arguments) == 1:
        sys.exit(0 if any(read_xwd(arguments[0]).rgb) else 1)
    if command == "seen" and len(arguments) >= 2:
        name = seen(read_xwd(arguments[0]), arguments[1:])
        print(name or "nothing")
        sys.exit(0 if name else 1)
    raise SystemExit("usage: game_files.py shows SHOT.xwd PICTURE | pixel SHOT.xwd X Y"
                     " | table NAME:SCORE... | holds HIGHSCORE.DAT NAME | heard AUDIO.raw"
                     " | drawn WINDOW.xwd | seen SHOT.xwd NAME=PICTURE|NAME=BEFORE,AFTER...")
