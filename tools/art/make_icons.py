"""Makes the desktop icons from the window's icon: its 16x16 art, each pixel drawn as a square
of 1 to 16 pixels, so that every size stays sharp. Black is see-through, as in the window icon.

Usage: make_icons.py ROOT  (reads ROOT/resources/icon.bmp, writes ROOT/packaging/icons/N.png)
       make_icons.py ROOT --web OUT  (the web page's icons, OUT/icon-N.png)
"""
import sys

from bmp import png_bytes, read_bmp

SIZES = (16, 32, 48, 64, 128, 256)
# What a browser asks of a page that can be installed.
WEB_SIZES = (192, 512)
ART = 16


# The window icon is the art with every pixel doubled; anything else is not the art we know.
def art_of(rows):
    factor = len(rows) // ART
    if len(rows) != ART * factor or any(len(row) != ART * factor for row in rows):
        raise SystemExit("the icon is not a whole multiple of 16x16")
    art = [row[::factor] for row in rows[::factor]]
    for y, row in enumerate(rows):
        for x, pixel in enumerate(row):
            if pixel != art[y // factor][x // factor]:
                raise SystemExit(f"the icon's pixel ({x}, {y}) is not part of a {factor}x{factor} square")
    return art


def png(art, scale):
    rows = []
    for row in art:
        line = [pixel + (0 if pixel == (0, 0, 0) else 255,) for pixel in row for _ in range(scale)]
        rows += [line] * scale
    return png_bytes(rows)


def main():
    root = sys.argv[1]
    art = art_of(read_bmp(f"{root}/resources/icon.bmp"))
    if sys.argv[2:3] == ["--web"]:
        places = {size: f"{sys.argv[3]}/icon-{size}.png" for size in WEB_SIZES}
    else:
        places = {size: f"{root}/packaging/icons/{size}.png" for size in SIZES}
    for size, place in places.items():
        with open(place, "wb") as out:
            out.write(png(art, size // ART))


main()
