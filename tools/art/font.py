"""The game font: ASCII 32 to 122, ten glyphs a row in 10 x 16 cells.

Each glyph is a 5-pixel-wide map (rows from the cap line down; rows 7 and 8
are the descender). It is drawn white with a dark rim one pixel left of the
cell's second column, so it still reads when the game packs letters 7 apart.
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

TOP = 3       # cap line inside the 16-pixel cell
LEFT = 1      # the rim takes column 0
WHITE = (255, 255, 255)


def glyph(ch):
    img = new(10, 16)
    rows = GLYPHS[ch].split("/") if GLYPHS[ch] else []
    for r, row in enumerate(rows):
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


def draw_text(img, x, y, text, advance=7, colour=None):
    """Writes text onto a picture with the game's own glyphs (used for labels in the art)."""
    for i, ch in enumerate(text):
        g = glyph(ch)
        gp = g.load()
        for yy in range(16):
            for xx in range(10):
                c = gp[xx, yy]
                if c != (0, 0, 0):
                    px(img, x + i * advance + xx - LEFT, y + yy - TOP,
                       colour if (colour and c == WHITE) else c)
