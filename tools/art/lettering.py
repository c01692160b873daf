"""Big shaded lettering built from the game font's glyph maps."""
from font import glyph_rows
from gfx import OUTLINE, mix, new, outline, px

MINI = {  # a 3 x 5 face for tiny labels
    "S": "XXX/X../XXX/..X/XXX", "C": "XXX/X../X../X../XXX", "O": "XXX/X.X/X.X/X.X/XXX",
    "R": "XX./X.X/XX./X.X/X.X", "E": "XXX/X../XX./X../XXX", "P": "XXX/X.X/XXX/X../X..",
    "N": "X.X/XXX/XXX/XXX/X.X", "T": "XXX/.X./.X./.X./.X.", "Z": "XXX/..X/.X./X../XXX",
    "A": ".X./X.X/XXX/X.X/X.X", "G": "XXX/X../X.X/X.X/XXX", "M": "X.X/XXX/XXX/X.X/X.X",
    "I": "XXX/.X./.X./.X./XXX", "L": "X../X../X../X../XXX", "D": "XX./X.X/X.X/X.X/XX.",
    " ": "...",
}


def mini_text(img, x, y, text, colour):
    for ch in text:
        rows = MINI[ch].split("/")
        for r, row in enumerate(rows):
            for c, bit in enumerate(row):
                if bit == "X":
                    px(img, x + c, y + r, colour)
        x += len(rows[0]) + 1
    return x


def big_text(text, scale, top, bottom, spacing=1, shadow=True, rim=OUTLINE, bold=False):
    """Text at scale x the font, filled with a vertical gradient from top to bottom colour."""
    cell = 6 if bold else 5
    w = len(text) * (cell + spacing) * scale
    h = 9 * scale
    img = new(w + 4, h + 4)
    for i, ch in enumerate(text):
        rows = glyph_rows(ch, bold)
        for r, row in enumerate(rows):
            for c, bit in enumerate(row):
                if bit != "X":
                    continue
                for yy in range(scale):
                    for xx in range(scale):
                        y = r * scale + yy
                        colour = mix(top, bottom, y / max(1, 7 * scale - 1))
                        if yy == 0 and r == 0 or (yy == 0 and rows[r - 1][c] != "X"):
                            colour = mix(colour, (255, 255, 255), 0.5)
                        px(img, 1 + i * (cell + spacing) * scale + c * scale + xx, 1 + y, colour)
    outline(img, rim, diagonal=True)
    if shadow:
        shadowed = new(img.width + 2, img.height + 2)
        sp = img.load()
        for y in range(img.height):
            for x in range(img.width):
                if sp[x, y] != (0, 0, 0):
                    px(shadowed, x + 2, y + 2, OUTLINE)
        for y in range(img.height):
            for x in range(img.width):
                if sp[x, y] != (0, 0, 0):
                    px(shadowed, x, y, sp[x, y])
        img = shadowed
    return img.crop(img.getbbox())
