"""The game font: ASCII 32 to 122, ten glyphs a row in 10 x 16 cells.

Each glyph is a 5-pixel-wide map (rows from the cap line down; rows 7 and 8
are the descender), drawn in the game font at double stroke width, six pixels
wide, white with a dark rim. Digits stay six wide so the score and the clock,
packed 7 apart, keep a one-pixel rim between them.
"""
from gfx import OUTLINE, new, outline, px

GLYPHS = {
    " ": "", "!": "..X../..X../..X../..X../..X../...../..X..",
    '"': ".X.X./.X.X./.X.X.", "#": ".X.X./XXXXX/.X.X./.X.X./.X.X./XXXXX/.X.X.",
    "$": "..X../.XXXX/X.X../.XXX./..X.X/XXXX./..X..", "%": "XX.../XX..X/...X./..X../.X.../X..XX/...XX",
    "&": ".XX../X..X./X.X../.X.../X.X.X/X..X./.XX.X", "'": "..X../..X../.X...",
    "(": "...X./..X../.X.../.X.../.X.../..X../...X.", ")": ".X.../..X../...X./...X./...X./..X../.X...",
    "*": "...../..X../X.X.X/.XXX./X.X.X/..X../.....", "+": "...../..X../..X../XXXXX/..X../..X../.....",
    ",": "...../...../...../...../...../..X../..X../.X...", "-": "...../...../...../XXXXX",
    ".": "...../...../...../...../...../.XX../.XX..", "/": "....X/....X/...X./..X../.X.../X..../X....",
    "0": ".XXX./X...X/X..XX/X.X.X/XX..X/X...X/.XXX.", "1": "..X../.XX../..X../..X../..X../..X../.XXX.",
    "2": ".XXX./X...X/....X/...X./..X../.X.../XXXXX", "3": "XXXXX/...X./..X../...X./....X/X...X/.XXX.",
    "4": "...X./..XX./.X.X./X..X./XXXXX/...X./...X.", "5": "XXXXX/X..../XXXX./....X/....X/X...X/.XXX.",
    "6": "..XX./.X.../X..../XXXX./X...X/X...X/.XXX.", "7": "XXXXX/....X/...X./..X../.X.../.X.../.X...",
    "8": ".XXX./X...X/X...X/.XXX./X...X/X...X/.XXX.", "9": ".XXX./X...X/X...X/.XXXX/....X/...X./.XX..",
    ":": "...../.XX../.XX../...../.XX../.XX..", ";": "...../.XX../.XX../...../.XX../..X../.X...",
    "<": "...X./..X../.X.../X..../.X.../..X../...X.", "=": "...../...../XXXXX/...../XXXXX",
    ">": ".X.../..X../...X./....X/...X./..X../.X...", "?": ".XXX./X...X/....X/...X./..X../...../..X..",
    "@": ".XXX./X...X/X.XXX/X.X.X/X.XXX/X..../.XXXX",
    "A": ".XXX./X...X/X...X/XXXXX/X...X/X...X/X...X", "B": "XXXX./X...X/X...X/XXXX./X...X/X...X/XXXX.",
    "C": ".XXX./X...X/X..../X..../X..../X...X/.XXX.", "D": "XXX../X..X./X...X/X...X/X...X/X..X./XXX..",
    "E": "XXXXX/X..../X..../XXXX./X..../X..../XXXXX", "F": "XXXXX/X..../X..../XXXX./X..../X..../X....",
    "G": ".XXX./X...X/X..../X.XXX/X...X/X...X/.XXXX", "H": "X...X/X...X/X...X/XXXXX/X...X/X...X/X...X",
    "I": ".XXX./..X../..X../..X../..X../..X../.XXX.", "J": "..XXX/...X./...X./...X./...X./X..X./.XX..",
    "K": "X...X/X..X./X.X../XX.../X.X../X..X./X...X", "L": "X..../X..../X..../X..../X..../X..../XXXXX",
    "M": "X...X/XX.XX/X.X.X/X.X.X/X...X/X...X/X...X", "N": "X...X/X...X/XX..X/X.X.X/X..XX/X...X/X...X",
    "O": ".XXX./X...X/X...X/X...X/X...X/X...X/.XXX.", "P": "XXXX./X...X/X...X/XXXX./X..../X..../X....",
    "Q": ".XXX./X...X/X...X/X...X/X.X.X/X..X./.XX.X", "R": "XXXX./X...X/X...X/XXXX./X.X../X..X./X...X",
    "S": ".XXXX/X..../X..../.XXX./....X/....X/XXXX.", "T": "XXXXX/..X../..X../..X../..X../..X../..X..",
    "U": "X...X/X...X/X...X/X...X/X...X/X...X/.XXX.", "V": "X...X/X...X/X...X/X...X/X...X/.X.X./..X..",
    "W": "X...X/X...X/X...X/X.X.X/X.X.X/X.X.X/.X.X.", "X": "X...X/X...X/.X.X./..X../.X.X./X...X/X...X",
    "Y": "X...X/X...X/.X.X./..X../..X../..X../..X..", "Z": "XXXXX/....X/...X./..X../.X.../X..../XXXXX",
    "[": ".XXX./.X.../.X.../.X.../.X.../.X.../.XXX.", "\\": "X..../X..../.X.../..X../...X./....X/....X",
    "]": ".XXX./...X./...X./...X./...X./...X./.XXX.", "^": "..X../.X.X./X...X",
    "_": "...../...../...../...../...../...../...../XXXXX", "`": ".X.../..X../...X.",
    "a": "...../...../.XXX./....X/.XXXX/X...X/.XXXX", "b": "X..../X..../XXXX./X...X/X...X/X...X/XXXX.",
    "c": "...../...../.XXX./X..../X..../X...X/.XXX.", "d": "....X/....X/.XXXX/X...X/X...X/X...X/.XXXX",
    "e": "...../...../.XXX./X...X/XXXXX/X..../.XXX.", "f": "..XX./.X..X/.X.../XXX../.X.../.X.../.X...",
    "g": "...../...../.XXXX/X...X/X...X/.XXXX/....X/X...X/.XXX.",
    "h": "X..../X..../XXXX./X...X/X...X/X...X/X...X", "i": "..X../...../.XX../..X../..X../..X../.XXX.",
    "j": "...X./...../..XX./...X./...X./...X./...X./X..X./.XX..",
    "k": "X..../X..../X..X./X.X../XX.../X.X../X..X.", "l": ".XX../..X../..X../..X../..X../..X../.XXX.",
    "m": "...../...../XX.X./X.X.X/X.X.X/X.X.X/X.X.X", "n": "...../...../XXXX./X...X/X...X/X...X/X...X",
    "o": "...../...../.XXX./X...X/X...X/X...X/.XXX.",
    "p": "...../...../XXXX./X...X/X...X/XXXX./X..../X..../X....",
    "q": "...../...../.XXXX/X...X/X...X/.XXXX/....X/....X/....X",
    "r": "...../...../X.XX./XX..X/X..../X..../X....", "s": "...../...../.XXXX/X..../.XXX./....X/XXXX.",
    "t": ".X.../.X.../XXX../.X.../.X.../.X..X/..XX.", "u": "...../...../X...X/X...X/X...X/X..XX/.XX.X",
    "v": "...../...../X...X/X...X/X...X/.X.X./..X..", "w": "...../...../X...X/X...X/X.X.X/X.X.X/.X.X.",
    "x": "...../...../X...X/.X.X./..X../.X.X./X...X",
    "y": "...../...../X...X/X...X/X...X/.XXXX/....X/X...X/.XXX.",
    "z": "...../...../XXXXX/...X./..X../.X.../XXXXX",
}

# Hand-drawn bold forms for the glyphs whose strokes would run together if the thin
# form were simply doubled; M, W, m and w need seven columns.
BOLD = {
    '"': "XX.XX./XX.XX./XX.XX.", "#": ".X..X./XXXXXX/.X..X./.X..X./XXXXXX/.X..X.",
    "$": "..XX../.XXXXX/XX.X../.XXXX./..X.XX/XXXXX./..XX..",
    "&": ".XXX../XX.XX./XX.XX./.XXX../XX.X.X/XX..X./.XXX.X",
    "*": "....../..XX../XXXXXX/.XXXX./XXXXXX/..XX..",
    "0": ".XXXX./XX..XX/XX.XXX/XXXXXX/XXX.XX/XX..XX/.XXXX.",
    "4": "...XX./..XXX./.XXXX./XX.XX./XXXXXX/...XX./...XX.",
    "@": ".XXXX./XX..XX/XX.XXX/XX.X.X/XX.XXX/XX..../.XXXXX",
    "G": ".XXXX./XX..XX/XX..../XX.XXX/XX..XX/XX..XX/.XXXXX",
    "K": "XX..XX/XX.XX./XXXX../XXX.../XXXX../XX.XX./XX..XX",
    "M": "XX...XX/XXX.XXX/XXXXXXX/XX.X.XX/XX...XX/XX...XX/XX...XX",
    "N": "XX..XX/XXX.XX/XXXXXX/XX.XXX/XX..XX/XX..XX/XX..XX",
    "Q": ".XXXX./XX..XX/XX..XX/XX..XX/XX.XXX/XX.XX./.XX.XX",
    "R": "XXXXX./XX..XX/XX..XX/XXXXX./XX.XX./XX..XX/XX..XX",
    "V": "XX..XX/XX..XX/XX..XX/XX..XX/XX..XX/.XXXX./..XX..",
    "W": "XX...XX/XX...XX/XX...XX/XX.X.XX/XXXXXXX/XXX.XXX/XX...XX",
    "X": "XX..XX/XX..XX/.XXXX./..XX../.XXXX./XX..XX/XX..XX",
    "Y": "XX..XX/XX..XX/.XXXX./..XX../..XX../..XX../..XX..",
    "^": "..XX../.XXXX./XX..XX",
    "k": "XX..../XX..../XX..XX/XX.XX./XXXX../XX.XX./XX..XX",
    "m": "......./......./XXX.XX./XXXXXXX/XX.X.XX/XX.X.XX/XX.X.XX",
    "r": "....../....../XX.XX./XXX.XX/XX..../XX..../XX....",
    "u": "....../....../XX..XX/XX..XX/XX..XX/XX.XXX/.XX.XX",
    "v": "....../....../XX..XX/XX..XX/XX..XX/.XXXX./..XX..",
    "w": "......./......./XX...XX/XX.X.XX/XX.X.XX/XXXXXXX/.XX.XX.",
    "x": "....../....../XX..XX/.XXXX./..XX../.XXXX./XX..XX",
}
THIN_PUNCTUATION = ".,:;"   # dots stay two pixels wide

TOP = 3       # cap line inside the 16-pixel cell
LEFT = 1      # the rim takes column 0
WHITE = (255, 255, 255)


def glyph_rows(ch, bold):
    rows = GLYPHS[ch].split("/") if GLYPHS[ch] else []
    if not bold or ch in THIN_PUNCTUATION:
        return rows
    if ch in BOLD:
        return BOLD[ch].split("/")
    # Doubles every stroke sideways: the game packs letters 9 or 10 pixels apart and a
    # one-pixel stroke looks thin and far apart on a television-sized screen.
    return ["".join("X" if (c < 5 and r[c] == "X") or (c > 0 and r[c - 1] == "X") else "."
                    for c in range(6)) for r in rows]


def glyph(ch, bold=True):
    img = new(10, 16)
    for r, row in enumerate(glyph_rows(ch, bold)):
        for c, bit in enumerate(row):
            if bit == "X":
                px(img, LEFT + c, TOP + r, WHITE)
    return outline(img, OUTLINE, diagonal=True)


def font_sheet():
    img = new(100, 160)
    for code in range(32, 123):
        n = code - 32
        img.paste(glyph(chr(code)), (10 * (n % 10), 16 * (n // 10)))
    return img


def draw_text(img, x, y, text, advance=7, colour=None, bold=True):
    """Writes text onto a picture with the game's own glyphs (used for labels in the art)."""
    for i, ch in enumerate(text):
        g = glyph(ch, bold)
        gp = g.load()
        for yy in range(16):
            for xx in range(10):
                c = gp[xx, yy]
                if c != (0, 0, 0):
                    px(img, x + i * advance + xx - LEFT, y + yy - TOP,
                       colour if (colour and c == WHITE) else c)
