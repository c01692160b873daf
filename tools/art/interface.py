"""The interface sheet: meter, score box, menu panel, star, curtain, volume pieces,
get-ready pictures, loading bars, the studio logo and the secret picture."""
import math

from font import draw_text
from gfx import (OUTLINE, darker, ellipse, hline, lighter, mix, new, outline, paste, polygon, px,
                 rect, vline)
from lettering import big_text, mini_text
from poo import secret_picture

SHEET_W, SHEET_H = 220, 252
GOLD, GOLD_DARK = (250, 200, 70), (170, 110, 40)


def stomach_frame():
    """The meter's glass tube: the window x 13..25, y 6..65 stays see-through."""
    img = new(39, 83)
    rect(img, 10, 2, 28, 69, GOLD_DARK)
    rect(img, 11, 3, 27, 68, GOLD)
    vline(img, 11, 3, 68, lighter(GOLD, 0.5))
    vline(img, 27, 3, 68, GOLD_DARK)
    rect(img, 13, 6, 25, 65, (0, 0, 0))
    for y in range(16, 66, 10):    # scale marks
        hline(img, 8, 10, y, GOLD_DARK)
        hline(img, 28, 30, y, GOLD_DARK)
    ellipse(img, 6, 62, 32, 82, GOLD_DARK)
    ellipse(img, 7, 63, 31, 80, GOLD)
    ellipse(img, 9, 65, 29, 79, (120, 210, 90))
    ellipse(img, 10, 66, 26, 73, (170, 240, 130))
    for x in (14, 21):   # a happy little face on the bulb
        rect(img, x, 69, x + 2, 72, (34, 26, 60))
        px(img, x, 69, (255, 255, 255))
    hline(img, 16, 22, 76, (150, 40, 70))
    px(img, 15, 75, (150, 40, 70)); px(img, 23, 75, (150, 40, 70))
    img = outline(img)
    # Cleared after the outline, which would otherwise creep into the window and hide the
    # meter's outermost lines.
    rect(img, 13, 6, 25, 65, (0, 0, 0))
    return img


def stomach_back():
    img = new(39, 83)
    rect(img, 12, 4, 26, 67, (48, 26, 44))
    for y in range(6, 66, 2):
        hline(img, 13, 25, y, (58, 32, 52))
    vline(img, 13, 6, 65, (72, 44, 66))
    return img


def score_box():
    img = new(57, 26)
    rect(img, 0, 0, 56, 25, OUTLINE)
    rect(img, 1, 1, 55, 24, (84, 66, 120))
    rect(img, 2, 7, 54, 23, (26, 24, 40))
    hline(img, 1, 55, 1, (140, 120, 180))
    mini_text(img, 4, 1, "SCORE", (255, 220, 120))
    return img


def menu_panel():
    """A green tiled board with a wooden rim for the four menu entries."""
    img = new(126, 84)
    rect(img, 0, 0, 125, 83, OUTLINE)
    rect(img, 1, 1, 124, 82, (120, 76, 46))
    hline(img, 1, 124, 1, (176, 120, 76))
    rect(img, 4, 4, 121, 79, (30, 70, 40))
    for ty in range(5, 79, 8):
        for tx in range(5, 121, 8):
            c = (46, 110, 56) if (tx // 8 + ty // 8) % 2 else (40, 98, 50)
            rect(img, tx, ty, min(tx + 6, 120), min(ty + 6, 78), c)
            hline(img, tx, min(tx + 6, 120), ty, mix(c, (120, 200, 120), 0.3))
    for x, y in ((2, 2), (121, 2), (2, 79), (121, 79)):
        rect(img, x, y, x + 2, y + 2, GOLD)
    return img


def star():
    img = new(23, 21)
    pts = []
    for i in range(10):
        a = -math.pi / 2 + math.pi * i / 5
        r = 10.5 if i % 2 == 0 else 4.5
        pts.append((11 + r * math.cos(a), 11 + r * math.sin(a)))
    polygon(img, pts, (236, 170, 30))
    polygon(img, [(x - 0.6, y - 0.8) for x, y in pts[:6]] + [(11, 11)], (255, 226, 70))
    ellipse(img, 8, 7, 10, 9, (255, 250, 200))
    return outline(img)


def curtain_tile():
    img = new(16, 16)
    for x in range(16):
        shade = 0.5 + 0.5 * math.cos(2 * math.pi * x / 8)
        c = mix((170, 50, 100), (250, 140, 190), shade)
        vline(img, x, 0, 15, c)
    return img


def curtain_edge():
    img = curtain_tile()
    for x in range(16):
        depth = int(5 + 5 * math.sin(math.pi * (x % 8) / 8))
        for y in range(depth, 16):
            px(img, x, y, (0, 0, 0))
        px(img, x, depth, (250, 210, 90))
        px(img, x, depth - 1, (214, 150, 50))
        if x % 2 == 0 and depth + 2 < 16:
            px(img, x, depth + 1, (250, 210, 90))
            px(img, x, depth + 2, (214, 150, 50))
    return img


def _plus_minus(img):
    hline(img, 0, 3, 6, (255, 255, 255))
    hline(img, 16, 19, 6, (255, 255, 255)); vline(img, 17, 5, 7, (255, 255, 255))
    vline(img, 18, 5, 7, (255, 255, 255))


def sound_icon():
    img = new(20, 13)
    _plus_minus(img)
    rect(img, 6, 4, 7, 8, (220, 224, 236))
    polygon(img, [(8, 4), (11, 1), (11, 11), (8, 8)], (220, 224, 236))
    vline(img, 13, 4, 8, (250, 200, 70))
    vline(img, 14, 3, 9, (250, 200, 70))
    return img


def music_icon():
    img = new(20, 13)
    _plus_minus(img)
    ellipse(img, 5, 8, 8, 11, (250, 200, 70)); ellipse(img, 10, 7, 13, 10, (250, 200, 70))
    vline(img, 8, 2, 9, (250, 200, 70)); vline(img, 13, 1, 8, (250, 200, 70))
    hline(img, 8, 13, 2, (250, 200, 70)); px(img, 13, 1, (250, 200, 70))
    return img


def volume_piece(c):
    img = new(5, 13)
    rect(img, 0, 1, 3, 12, darker(c, 0.4))
    rect(img, 0, 1, 2, 11, c)
    vline(img, 0, 1, 11, lighter(c, 0.5))
    return img


def ready(k):
    colours = [((255, 240, 90), (240, 120, 30)), ((255, 255, 255), (250, 180, 60)),
               ((255, 170, 200), (220, 60, 110))][k]
    img = new(75, 25)
    word = big_text("READY?", 2, *colours)
    paste(img, word, (75 - word.width) // 2, (25 - word.height) // 2 + (k == 1) * 0)
    return img


def begin():
    img = new(135, 42)
    word = big_text("Begin!", 3, (180, 255, 120), (40, 170, 60))
    paste(img, word, (135 - word.width) // 2, (42 - word.height) // 2)
    return img


def loading_bar(fill):
    img = new(72, 28)
    draw_text(img, 7, 0, "LOADING...", 6, (255, 255, 255), bold=False)
    ellipse(img, 1, 11, 70, 27, (250, 250, 250))
    ellipse(img, 3, 13, 68, 25, (40, 30, 50))
    if fill:
        inner = new(72, 28)
        ellipse(inner, 3, 13, 68, 25, (220, 40, 40))
        ellipse(inner, 5, 14, 60, 18, (250, 110, 100))
        limit = 3 + int(round(65 * fill))
        p = inner.load()
        for y in range(28):
            for x in range(72):
                if x <= limit and p[x, y] != (0, 0, 0):
                    img.putpixel((x, y), p[x, y])
    return img


def presents_logo():
    """Our studio's mark: a little saucer over the word PRESENTS."""
    img = new(46, 31)
    ellipse(img, 15, 2, 30, 12, (150, 220, 250))
    ellipse(img, 18, 3, 23, 7, (230, 250, 255))
    ellipse(img, 6, 9, 39, 19, (190, 196, 214))
    ellipse(img, 6, 12, 39, 19, (130, 136, 160))
    for x in (12, 19, 26, 33):
        px(img, x, 15, (255, 220, 90))
    outline(img)
    mini_text(img, 7, 23, "PRESENTS", (255, 255, 255))
    return img


def interface_sheet():
    img = new(SHEET_W, SHEET_H)
    pieces = [
        (stomach_frame(), 0, 0), (stomach_back(), 39, 0), (curtain_tile(), 78, 0),
        (curtain_edge(), 78, 16), (menu_panel(), 94, 0), (score_box(), 0, 83), (star(), 57, 84),
        (sound_icon(), 82, 84), (volume_piece((250, 250, 250)), 103, 84),
        (volume_piece((250, 150, 40)), 108, 84), (music_icon(), 113, 84),
        (secret_picture(), 191, 84), (presents_logo(), 0, 109), (begin(), 80, 172),
    ]
    pieces += [(ready(k), 80, 97 + 25 * k) for k in range(3)]
    pieces += [(loading_bar(f), 0, 140 + 28 * i) for i, f in enumerate((0, 1 / 3, 2 / 3, 1))]
    for piece, x, y in pieces:
        img.paste(piece, (x, y))
    return img


# The rectangles the game cuts from this sheet, for the contact sheet's overlay.
CUTS = [(0, 0, 39, 83), (39, 0, 39, 83), (78, 0, 16, 16), (78, 16, 16, 16), (94, 0, 126, 84),
        (0, 83, 57, 26), (57, 84, 23, 21), (82, 84, 20, 13), (103, 84, 5, 13), (108, 84, 5, 13),
        (113, 84, 20, 13), (191, 84, 29, 42), (0, 109, 46, 31), (80, 97, 75, 25), (80, 122, 75, 25),
        (80, 147, 75, 25), (80, 172, 135, 42), (0, 140, 72, 28), (0, 168, 72, 28), (0, 196, 72, 28),
        (0, 224, 72, 28)]
