"""Draws every picture of the game into resources/ and a contact sheet into docs/."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(1, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from PIL import Image, ImageDraw  # noqa: E402

from bmp import write_bmp  # noqa: E402
from font import font_sheet  # noqa: E402
from game_tables import bitmap_sizes  # noqa: E402
from gfx import new, safe  # noqa: E402
import interface  # noqa: E402
from items import effects_sheet, food_sheet  # noqa: E402
import people  # noqa: E402
import poo  # noqa: E402
from restaurant import floor_picture  # noqa: E402
import screens  # noqa: E402


def sheet(rows, columns):
    img = new(16 * columns, 32 * len(rows))
    for r, cells in enumerate(rows):
        for c, cell in enumerate(cells):
            img.paste(cell, (16 * c, 32 * r))
    return img


def chef_sheet():
    return sheet([people.sheet_row0(people.CHEF, False), people.moving_row(people.CHEF, "run")], 24)


def cop_sheet(look):
    return sheet([people.sheet_row0(look, True), people.moving_row(look, "walk"),
                  people.moving_row(look, "run")], 25)


def poo_sheet():
    return sheet([poo.stand() + poo.cry(), poo.walk(), poo.belch(), poo.eat()], 24)


PICTURES = {
    102: ("floor", floor_picture),
    103: ("cop 0", lambda: cop_sheet(people.COPS[0])),
    104: ("chef", chef_sheet),
    105: ("font", font_sheet),
    106: ("food", food_sheet),
    107: ("effects", effects_sheet),
    108: ("game over", screens.game_over_picture),
    109: ("cop 1", lambda: cop_sheet(people.COPS[1])),
    110: ("high scores", screens.high_score_picture),
    111: ("interface", interface.interface_sheet),
    112: ("cop 3", lambda: cop_sheet(people.COPS[3])),
    113: ("poo", poo_sheet),
    114: ("title", screens.title_picture),
    115: ("cop 2", lambda: cop_sheet(people.COPS[2])),
}
SIZES = bitmap_sizes()
CELLS = {103: (16, 32), 104: (16, 32), 105: (10, 16), 106: (16, 32), 107: (16, 32), 109: (16, 32),
         112: (16, 32), 113: (16, 32), 115: (16, 32)}


def contact_sheet(images):
    """Every picture at 2x on a grey ground, labelled, with its cell grid or cut rectangles."""
    tiles = []
    for pid, img in images:
        big = img.resize((img.width * 2, img.height * 2), Image.NEAREST)
        framed = Image.new("RGB", (big.width + 8, big.height + 22), (70, 70, 80))
        framed.paste(big, (4, 18))
        d = ImageDraw.Draw(framed)
        d.text((4, 3), "%d  %s  %dx%d" % (pid, PICTURES[pid][0], img.width, img.height), fill=(255, 255, 255))
        if pid in CELLS:
            cw, ch = CELLS[pid]
            for x in range(0, img.width + 1, cw):
                d.line((4 + 2 * x, 18, 4 + 2 * x, 18 + big.height), fill=(255, 0, 255))
            for y in range(0, img.height + 1, ch):
                d.line((4, 18 + 2 * y, 4 + big.width, 18 + 2 * y), fill=(255, 0, 255))
        if pid == 111:
            for x, y, w, h in interface.CUTS:
                d.rectangle((4 + 2 * x, 18 + 2 * y, 3 + 2 * (x + w), 17 + 2 * (y + h)), outline=(0, 255, 255))
        tiles.append(framed)
    width = 1700
    rows, row, x = [], [], 0
    for t in tiles:
        if x + t.width > width and row:
            rows.append(row)
            row, x = [], 0
        row.append(t)
        x += t.width + 6
    rows.append(row)
    height = sum(max(t.height for t in r) + 6 for r in rows)
    out = Image.new("RGB", (width, height), (40, 40, 48))
    y = 0
    for r in rows:
        x = 0
        for t in r:
            out.paste(t, (x, y))
            x += t.width + 6
        y += max(t.height for t in r) + 6
    return out


def main(root):
    res = os.path.join(root, "resources")
    os.makedirs(res, exist_ok=True)
    images = []
    for pid, (_, make) in PICTURES.items():
        img = safe(make())
        if img.size != SIZES[pid]:
            raise SystemExit("bitmap %d is %s, wants %s" % (pid, img.size, SIZES[pid]))
        write_bmp(img, os.path.join(res, "%d.bmp" % pid))
        images.append((pid, img))
    write_bmp(safe(screens.window_icon()), os.path.join(res, "icon.bmp"))
    os.makedirs(os.path.join(root, "docs"), exist_ok=True)
    contact_sheet(images).save(os.path.join(root, "docs", "contact-sheet.png"), optimize=False)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", ".."))
