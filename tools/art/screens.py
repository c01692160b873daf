"""The three full-screen pictures: title, game over and the high-score table."""
import math

from gfx import (OUTLINE, darker, ellipse, hline, lighter, mix, outline, paste, px, rect, solid,
                 vline)
from lettering import big_text
from people import CHEF, COPS, person
import poo
from restaurant import floor_picture


def _scaled(img, k):
    return img.resize((img.width * k, img.height * k), 0)


def _backdrop(dim):
    """The restaurant floor, darkened, as a backdrop behind a screen's own art."""
    img = floor_picture().crop((0, 0, 272, 240)).resize((320, 282), 0).crop((0, 20, 320, 260))
    p = img.load()
    for y in range(240):
        for x in range(320):
            p[x, y] = mix(p[x, y], (30, 20, 40), dim)
    return img


def _rays(img, cx, cy, c1, c2):
    p = img.load()
    for y in range(img.height):
        for x in range(img.width):
            a = math.atan2(y - cy, x - cx)
            if int((a + math.pi) / (math.pi / 12)) % 2 == 0:
                p[x, y] = mix(p[x, y], c1, 0.25)
            else:
                p[x, y] = mix(p[x, y], c2, 0.1)


def _ribbon(img, x0, y0, x1, y1):
    """A dark banner with gold edges and notched tails, to hold a line of small text."""
    band, gold = (56, 26, 54), (250, 200, 70)
    for k, (a, b) in enumerate(((x0 - 10, x0 + 2), (x1 - 2, x1 + 10))):
        rect(img, a, y0 + 3, b, y1 + 3, darker(band, 0.4))
        notch = a if k == 0 else b
        for dy in range(0, (y1 - y0) // 2 + 1):
            for dx in range(0, (y1 - y0) // 2 - dy + 1):
                px(img, notch + (dx if k == 0 else -dx), y0 + 3 + (y1 - y0) // 2 + (dy if dy else 0), (0, 0, 0))
                px(img, notch + (dx if k == 0 else -dx), y0 + 3 + (y1 - y0) // 2 - dy, (0, 0, 0))
    rect(img, x0, y0, x1, y1, band)
    hline(img, x0, x1, y0, gold)
    hline(img, x0, x1, y1, darker(gold, 0.4))
    hline(img, x0, x1, y0 + 1, mix(band, gold, 0.3))


def _logo():
    """The word Poo in fat green letters, with Poo's own big eyes looking out of the o's."""
    scale = 8
    logo = big_text("Poo", scale, (190, 255, 120), (40, 150, 40), spacing=1, bold=True)
    for i in (1, 2):
        x0, y0 = 1 + i * 7 * scale + 2 * scale, 1 + 3 * scale
        ellipse(logo, x0, y0 - 1, x0 + 2 * scale - 1, y0 + 3 * scale, poo.EYE)
        ellipse(logo, x0 + 3, y0 + 2, x0 + 8, y0 + 8, (255, 255, 255))
        ellipse(logo, x0 + 9, y0 + 13, x0 + 12, y0 + 17, (110, 100, 170))
    return logo


def title_picture():
    img = _backdrop(0.45)
    _rays(img, 160, 60, (255, 200, 90), (120, 40, 80))
    logo = _logo()
    paste(img, logo, (320 - logo.width) // 2, 4)
    sub = big_text("in Chef Daduz's Kitchen", 1, (255, 240, 170), (250, 170, 60), spacing=1)
    sx = (320 - sub.width) // 2
    _ribbon(img, sx - 6, 82, sx + sub.width + 4, 99)
    paste(img, sub, sx, 86)
    paste(img, _scaled(outline(poo.frame("front", 12, 0, "open", "open")), 4).crop((0, 36, 64, 128)), 14, 140)
    paste(img, _scaled(person(CHEF, 0, "alert"), 3), 96, 138)
    paste(img, _scaled(person(COPS[0], 3, "run", 2), 2), 140, 174)
    hline(img, 0, 319, 239, OUTLINE)
    return solid(img)


def game_over_picture():
    img = _backdrop(0.6)
    heading = big_text("GAME OVER", 4, (255, 120, 110), (170, 30, 50))
    paste(img, heading, (320 - heading.width) // 2, 20)
    rect(img, 8, 92, 158, 236, OUTLINE)
    rect(img, 10, 94, 156, 234, (40, 30, 64))
    for y in range(96, 233, 6):
        hline(img, 11, 155, y, (46, 36, 72))
    vline(img, 10, 94, 234, (90, 70, 130))
    hline(img, 10, 156, 94, (90, 70, 130))
    sob = poo.cry()[18]
    paste(img, _scaled(sob, 4), 196, 104)
    paste(img, _scaled(person(COPS[1], 0, "cuffs"), 2), 270, 150)
    paste(img, _scaled(person(COPS[2], 1), 2), 160, 150)
    return img


def high_score_picture():
    img = _backdrop(0.7)
    heading = big_text("HIGH SCORES", 3, (255, 236, 120), (236, 130, 40))
    paste(img, heading, (320 - heading.width) // 2, 10)
    # The frame stops short of the Chef standing at the right edge.
    rect(img, 48, 50, 284, 224, (170, 110, 40))
    rect(img, 50, 52, 282, 222, (250, 200, 70))
    rect(img, 52, 54, 280, 220, (28, 22, 44))
    for i in range(10):
        y = 57 + 16 * i
        if i % 2 == 0:
            rect(img, 54, y, 278, y + 14, (40, 32, 62))
        medal = [(250, 210, 60), (210, 214, 226), (214, 130, 70)][i] if i < 3 else (90, 80, 130)
        ellipse(img, 60, y + 3, 68, y + 11, darker(medal, 0.3))
        ellipse(img, 60, y + 3, 67, y + 10, medal)
        px(img, 62, y + 5, lighter(medal, 0.6))
    for i, x in enumerate((20, 303)):
        cell = poo.stand()[0] if i == 0 else person(CHEF, 0)
        paste(img, _scaled(cell, 2), x - 16, 150)
    return img


def window_icon():
    return poo.face_icon(32)
