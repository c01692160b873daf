"""Puts the title's curtain into the page, where the game's picture goes, until the game draws:
so the page shows the game's own colours from its first paint. The curtain's tile is cut from the
interface bitmap where the game cuts it, in the colours the game's 5-6-5 pixels show, laid over the
whole screen as the title's first picture has it, and written into the page's style as a PNG of
the screen's size (which the browser counts as the page's largest picture, as it is).

Usage: web_curtain.py ROOT DIST  (reads ROOT/resources/111.bmp, rewrites DIST/index.html)
"""
import base64
import sys

from bmp import png_bytes, read_bmp

# The curtain's tile in the interface bitmap (art/screen_art.cpp), and the screen it covers.
TILE = (78, 0, 16, 16)
SCREEN = (320, 240)
PLACE = "url(curtain.png)"


def as_shown(pixel):
    r, g, b = pixel[0] >> 3, pixel[1] >> 2, pixel[2] >> 3
    return (r << 3 | r >> 2, g << 2 | g >> 4, b << 3 | b >> 2, 255)


def main():
    root, dist = sys.argv[1], sys.argv[2]
    left, top, width, height = TILE
    rows = read_bmp(f"{root}/resources/111.bmp")[top:top + height]
    tile = [[as_shown(pixel) for pixel in row[left:left + width]] for row in rows]
    screen = [[tile[y % height][x % width] for x in range(SCREEN[0])] for y in range(SCREEN[1])]
    uri = "url(data:image/png;base64," + base64.b64encode(png_bytes(screen)).decode() + ")"
    with open(f"{dist}/index.html", encoding="utf-8") as f:
        page = f.read()
    if PLACE not in page:
        raise SystemExit(f"{dist}/index.html has no {PLACE} for the curtain")
    with open(f"{dist}/index.html", "w", encoding="utf-8") as f:
        f.write(page.replace(PLACE, uri))


main()
