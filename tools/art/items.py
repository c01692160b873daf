"""Food, condiment bottles and the effect frames (alert burst, chase dust, belch cloud)."""
import math

from gfx import (OUTLINE, darker, dither_fade, ellipse, hline, lighter, line, mix, new, outline,
                 polygon, px, rect, shaded_ellipse, shaded_rect, vline)

PLATE = (236, 238, 246)


def _plate(img, y=26):
    ellipse(img, 1, y - 3, 14, y + 3, darker(PLATE, 0.2))
    ellipse(img, 1, y - 4, 14, y + 2, PLATE)
    ellipse(img, 4, y - 3, 11, y + 1, (214, 218, 232))


def orange(img):
    shaded_ellipse(img, 3, 19, 12, 28, (250, 150, 30))
    px(img, 7, 19, (90, 160, 50)); px(img, 8, 18, (60, 140, 40)); px(img, 9, 18, (110, 190, 60))
    px(img, 10, 24, (220, 120, 20))


def apple(img):
    shaded_ellipse(img, 3, 19, 12, 28, (224, 40, 48))
    vline(img, 8, 16, 19, (110, 70, 30))
    ellipse(img, 9, 16, 12, 18, (100, 190, 60))


def eggplant(img):
    ellipse(img, 2, 22, 12, 29, (90, 40, 110))
    ellipse(img, 6, 19, 13, 26, (110, 52, 134))
    ellipse(img, 4, 23, 7, 25, (170, 110, 200))
    ellipse(img, 10, 17, 14, 21, (70, 150, 50))
    px(img, 14, 17, (60, 120, 40))


def donut(img):
    ellipse(img, 2, 20, 13, 29, (200, 130, 60))
    ellipse(img, 2, 19, 13, 27, (250, 140, 190))
    ellipse(img, 6, 22, 9, 24, (200, 130, 60))
    ellipse(img, 6, 22, 9, 23, OUTLINE)
    for x, y, c in ((4, 21, (255, 255, 120)), (10, 21, (120, 220, 255)), (5, 25, (130, 240, 130)),
                    (11, 24, (255, 255, 255)), (8, 20, (255, 120, 80))):
        px(img, x, y, c)


def salad(img):
    ellipse(img, 1, 22, 14, 30, (150, 200, 230))
    ellipse(img, 2, 18, 13, 26, (80, 170, 60))
    for x, y in ((4, 20), (8, 19), (10, 22), (6, 23)):
        ellipse(img, x, y, x + 2, y + 2, (140, 220, 90))
    px(img, 6, 20, (230, 50, 50)); px(img, 7, 20, (230, 50, 50)); px(img, 10, 20, (240, 200, 60))
    px(img, 9, 24, (230, 50, 50))
    hline(img, 3, 12, 27, (190, 230, 250))


def pie(img):
    _plate(img, 27)
    ellipse(img, 2, 20, 13, 28, (176, 104, 44))
    ellipse(img, 2, 19, 13, 26, (226, 160, 80))
    for x in range(4, 12, 3):
        line(img, x, 20, x + 2, 25, (190, 110, 50))
    polygon(img, [(8, 22), (13, 21), (12, 25)], (160, 40, 70))
    px(img, 5, 21, (250, 210, 140))


def pizza(img):
    ellipse(img, 1, 19, 14, 29, (214, 150, 70))
    ellipse(img, 2, 20, 13, 27, (236, 80, 40))
    ellipse(img, 3, 20, 12, 26, (250, 210, 90))
    for x, y in ((4, 22), (9, 21), (7, 24), (11, 24)):
        rect(img, x, y, x + 1, y + 1, (200, 40, 40))
    px(img, 6, 21, (60, 140, 50)); px(img, 10, 23, (60, 140, 50))


def burger(img):
    ellipse(img, 2, 17, 13, 23, (222, 142, 56))
    px(img, 5, 18, (255, 240, 200)); px(img, 8, 17, (255, 240, 200)); px(img, 10, 19, (255, 240, 200))
    hline(img, 1, 14, 23, (90, 190, 60))
    hline(img, 2, 13, 24, (250, 200, 40))
    rect(img, 2, 25, 13, 26, (120, 64, 40))
    hline(img, 3, 12, 25, (150, 84, 50))
    rect(img, 2, 27, 13, 29, (210, 130, 50))
    hline(img, 3, 12, 29, (176, 100, 40))


def fish(img):
    _plate(img, 27)
    ellipse(img, 3, 21, 11, 27, (130, 160, 190))
    ellipse(img, 3, 21, 11, 25, (180, 210, 230))
    polygon(img, [(10, 24), (14, 20), (14, 28)], (120, 150, 180))
    px(img, 5, 23, OUTLINE); px(img, 4, 22, (255, 255, 255))
    for x in (7, 9):
        line(img, x, 22, x - 1, 25, (200, 140, 80))


def steak(img):
    _plate(img, 27)
    ellipse(img, 2, 20, 13, 28, (110, 44, 30))
    ellipse(img, 2, 19, 13, 26, (160, 70, 44))
    for x in (4, 7, 10):
        line(img, x, 21, x + 2, 24, (90, 34, 24))
    ellipse(img, 10, 20, 13, 23, (246, 230, 220))
    px(img, 11, 21, (255, 255, 255))


def chicken(img):
    _plate(img, 28)
    ellipse(img, 2, 18, 13, 27, (180, 100, 40))
    ellipse(img, 2, 17, 12, 25, (226, 150, 66))
    ellipse(img, 4, 18, 7, 20, (250, 200, 120))
    line(img, 11, 20, 14, 17, (226, 150, 66), 2)
    line(img, 3, 21, 1, 17, (226, 150, 66), 2)
    for x, y in ((14, 16), (0, 16)):
        rect(img, x, y - 1, x + 1, y, (250, 248, 240))


def bottle(img, body, cap, label, mark):
    """A condiment bottle standing on the tile."""
    shaded_rect(img, 5, 19, 10, 29, body)
    rect(img, 6, 16, 9, 18, darker(body, 0.1))
    rect(img, 6, 13, 9, 15, cap)
    px(img, 6, 13, lighter(cap, 0.4))
    vline(img, 7, 12, 12, cap)
    rect(img, 5, 22, 10, 26, label)
    for x, y, c in mark:
        px(img, x, y, c)
    vline(img, 6, 20, 28, lighter(body, 0.45))


def ketchup(img):
    bottle(img, (214, 32, 36), (250, 250, 250), (250, 250, 240),
           [(7, 23, (60, 150, 50)), (8, 24, (214, 32, 36)), (7, 24, (214, 32, 36)), (8, 23, (60, 150, 50))])


def mustard(img):
    bottle(img, (248, 206, 36), (224, 64, 40), (220, 60, 40),
           [(7, 23, (255, 240, 120)), (8, 24, (255, 240, 120)), (9, 23, (255, 240, 120))])


def soy(img):
    bottle(img, (78, 46, 34), (214, 44, 40), (240, 230, 200),
           [(7, 23, (40, 30, 30)), (7, 24, (40, 30, 30)), (8, 24, (40, 30, 30)), (9, 25, (40, 30, 30))])


def hot_sauce(img):
    bottle(img, (250, 84, 20), (70, 160, 40), (250, 220, 60),
           [(7, 25, (230, 40, 20)), (8, 24, (230, 40, 20)), (8, 23, (250, 130, 20)), (9, 25, (230, 40, 20)),
            (7, 24, (250, 130, 20))])


FOODS = [orange, apple, eggplant, donut, salad, pie, pizza, burger, fish, steak, chicken,
         ketchup, mustard, soy, hot_sauce]


def food_sheet():
    img = new(240, 32)
    for k, draw in enumerate(FOODS):
        cell = new(16, 32)
        draw(cell)
        outline(cell)
        img.paste(cell, (16 * k, 0))
    return img


def _spiky(img, cx, cy, r_out, r_in, points, c, turn=0.0):
    pts = []
    for i in range(points * 2):
        a = math.pi * i / points + turn
        r = r_out if i % 2 == 0 else r_in
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    polygon(img, pts, c)


def burst(k):
    """The alert burst over a head: pops out, then throbs (frames 3 and 4 alternate)."""
    img = new(16, 32)
    size = [3, 5, 7, 6.5, 7.5][k]
    turn = [0, 0.2, 0.1, 0.3, 0.0][k]
    _spiky(img, 7.5, 7.5, size, size * 0.55, 7, (250, 120, 30), turn)
    _spiky(img, 7.5, 7.5, size * 0.75, size * 0.45, 7, (255, 230, 70), turn)
    if k >= 1:
        rect(img, 7, 4, 8, 8, (220, 30, 30))
        rect(img, 7, 10, 8, 11, (220, 30, 30))
    outline(img)
    return img


def chase_dust(k):
    """Puffs kicked up at the feet and speed lines; five frames that cycle."""
    img = new(16, 32)
    for i in range(3):
        t = (k + i * 5 / 3) % 5 / 5
        x = int(2 + t * 8)
        y = int(29 - t * 5)
        r = 1 + int(t * 2.5)
        c = (236, 226, 206) if t < 0.6 else (200, 190, 176)
        ellipse(img, x - r, y - r, x + r, y + r, c)
        px(img, x - r + 1, y - r + 1, (255, 255, 250))
    for i, y in enumerate((20, 23, 26)):
        if (k + i) % 2 == 0:
            hline(img, 1 + i, 4 + i, y, (230, 236, 255))
    outline(img)
    return img


def belch_cloud(k):
    """Nine frames: the green cloud swells, hangs, and thins away."""
    img = new(16, 32)
    grow = [0.35, 0.55, 0.75, 0.9, 1.0, 1.0, 1.0, 1.0, 1.0][k]
    blobs = [(8, 24, 6), (4, 22, 4), (12, 22, 4), (6, 18, 4), (11, 18, 3.5), (8, 14, 3)]
    dark, mid, light = (70, 150, 40), (130, 210, 70), (200, 250, 140)
    rise = max(0, k - 4)
    for layer, c, shrink in ((0, dark, 0), (1, mid, 1), (2, light, 2.4)):
        for bx, by, r in blobs:
            rr = r * grow - shrink
            if rr > 0.4:
                cy = 31 - (31 - by) * grow - rise
                ox = -0.8 if layer == 2 else 0
                ellipse(img, bx - rr + ox, cy - rr + ox, bx + rr + ox, cy + rr + ox, c)
    for x, y in ((5, 20), (10, 24)):
        px(img, x, int(31 - (31 - y) * grow) - rise, (90, 170, 50))
    outline(img, (40, 90, 30))
    if k >= 5:   # fading: paler and thinner every frame
        t = (k - 4) / 5
        p = img.load()
        for y in range(32):
            for x in range(16):
                if p[x, y] != (0, 0, 0):
                    p[x, y] = mix(p[x, y], (210, 250, 180), t)
        dither_fade(img, [0.75, 0.55, 0.38, 0.2][k - 5], k)
    return img


def effects_sheet():
    img = new(144, 96)
    for k in range(5):
        img.paste(burst(k), (16 * k, 0))
        img.paste(chase_dust(k), (16 * k, 32))
    for k in range(9):
        img.paste(belch_cloud(k), (16 * k, 64))
    return img
