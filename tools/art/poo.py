"""Poo, the small green alien: big head, two antennae, huge dark eyes."""
from gfx import (darker, ellipse, hline, lighter, line, mirror, new, outline, paste, px, rect,
                 vline)

GREEN = (112, 212, 84)
DARK = (58, 146, 60)
LIGHT = (184, 244, 126)
BELLY = (200, 240, 150)
EYE = (34, 26, 60)
GLINT = (255, 255, 255)
TIP = (255, 120, 200)
MOUTH = (150, 40, 70)
TONGUE = (244, 110, 130)
TEAR = (120, 200, 255)
PUFF = (150, 236, 110)

STRIDE = [-2, -1, 1, 2, 1, -1]


def _antennae(img, y):
    for bx, tx in ((6, 4), (9, 11)):
        line(img, bx, y + 2, tx, y - 2, DARK)
        ellipse(img, tx - 1, y - 4, tx + 1, y - 2, TIP)
        px(img, tx - 1, y - 4, (255, 220, 245))


def _head(img, y, view="front", eyes="open", mouth="smile"):
    ellipse(img, 2, y, 13, y + 10, DARK)
    ellipse(img, 2, y, 13, y + 9, GREEN)
    ellipse(img, 4, y + 1, 8, y + 3, LIGHT)
    if view == "back":
        for sx, sy in ((5, 5), (9, 3), (10, 7)):
            px(img, sx, y + sy, DARK)
        return
    if view == "side":
        ex = [3]
    else:
        ex = [4, 9]
    for x in ex:
        if eyes == "open":
            ellipse(img, x, y + 3, x + 2, y + 6, EYE)
            px(img, x, y + 3, GLINT); px(img, x + 1, y + 4, (110, 100, 170))
        elif eyes == "wide":
            ellipse(img, x - 1, y + 2, x + 3, y + 7, EYE)
            px(img, x, y + 3, GLINT); px(img, x + 1, y + 3, GLINT)
        elif eyes == "closed":
            hline(img, x, x + 2, y + 5, EYE); px(img, x + 1, y + 4, EYE)
        elif eyes == "squeeze":
            px(img, x, y + 4, EYE); px(img, x + 1, y + 5, EYE); px(img, x + 2, y + 4, EYE)
        elif eyes == "sad":
            ellipse(img, x, y + 3, x + 2, y + 6, EYE)
            px(img, x + 1, y + 4, GLINT); px(img, x + 2, y + 5, TEAR)
            hline(img, x, x + 2, y + 2, DARK)
    mx = 3 if view == "side" else 6
    if mouth == "smile":
        hline(img, mx, mx + 3, y + 8, MOUTH); px(img, mx - 1, y + 7, MOUTH); px(img, mx + 4, y + 7, MOUTH)
    elif mouth == "open":
        rect(img, mx, y + 7, mx + 3, y + 9, MOUTH); hline(img, mx + 1, mx + 2, y + 9, TONGUE)
    elif mouth == "wide":
        ellipse(img, mx - 1, y + 6, mx + 4, y + 10, MOUTH); hline(img, mx, mx + 3, y + 9, TONGUE)
    elif mouth == "shut":
        hline(img, mx, mx + 3, y + 8, MOUTH)
    elif mouth == "wobble":
        px(img, mx, y + 8, MOUTH); px(img, mx + 1, y + 7, MOUTH); px(img, mx + 2, y + 8, MOUTH)
        px(img, mx + 3, y + 7, MOUTH)
    elif mouth == "frown":
        hline(img, mx, mx + 3, y + 7, MOUTH); px(img, mx - 1, y + 8, MOUTH); px(img, mx + 4, y + 8, MOUTH)


def _body(img, y, view="front", d=0, arms="down", sit=False):
    legs_y = y + 5
    if view == "side":
        pass   # drawn over the body below, so the stride shows under his round tummy
    elif sit:
        rect(img, 3, legs_y + 1, 5, legs_y + 2, GREEN); rect(img, 10, legs_y + 1, 12, legs_y + 2, GREEN)
    else:
        for x0, lift in ((5, min(1, max(0, d))), (9, min(1, max(0, -d)))):
            rect(img, x0, legs_y, x0 + 1, legs_y + 3 - lift, GREEN)
            hline(img, x0 - 1, x0 + 1, legs_y + 3 - lift, DARK)
    ellipse(img, 4, y, 11, y + 6, DARK)
    ellipse(img, 4, y, 11, y + 5, GREEN)
    if view == "front":
        ellipse(img, 6, y + 2, 9, y + 5, BELLY)
    if view == "side":
        for off, c in ((-d, DARK), (d, GREEN)):   # back leg first, front leg over it
            vline(img, 7 + off, legs_y - 1, legs_y + 2, c)
            vline(img, 8 + off, legs_y - 1, legs_y + 2, c)
            hline(img, 6 + off, 8 + off, legs_y + 3, darker(c, 0.3))
    if arms == "down":
        if view == "side":
            line(img, 7, y + 2, 6 - d // 2, y + 4, DARK)
        else:
            px(img, 3, y + 2 + max(0, d) // 2, GREEN); px(img, 3, y + 3 + max(0, d) // 2, GREEN)
            px(img, 12, y + 2 + max(0, -d) // 2, GREEN); px(img, 12, y + 3 + max(0, -d) // 2, GREEN)
    elif arms == "belly":
        hline(img, 5, 7, y + 3, DARK); hline(img, 8, 10, y + 4, DARK)
    elif arms == "eyes":
        px(img, 3, y, GREEN); px(img, 12, y, GREEN)


def frame(view="front", y=12, d=0, eyes="open", mouth="smile", arms="down", sit=False):
    """One Poo picture; the head's top is at y, the feet stand on row 30."""
    img = new(16, 32)
    _body(img, y + 11, view, d, arms, sit)
    _antennae(img, y)
    _head(img, y, view, eyes, mouth)
    return img


def directional(make):
    """make(view) -> image for a left-facing or front/back view; returns the four facings."""
    return [make("front"), make("side"), make("back"), mirror(make("side"))]


def stand():
    cells = directional(lambda v: frame(v))
    return [outline(c) for c in cells]


def walk():
    out = []
    for facing in range(4):
        for p in range(6):
            view = ("front", "side", "back", "side")[facing]
            img = frame(view, 12 - (1 if abs(STRIDE[p]) == 1 else 0), STRIDE[p])
            outline(img)
            out.append(mirror(img) if facing == 3 else img)
    return out


def belch():
    """Wind up, open wide, a green puff out of the mouth, then relief."""
    steps = [("closed", "shut", 0, 0), ("closed", "wide", -1, 1), ("squeeze", "wide", -1, 2),
             ("squeeze", "wide", 0, 3), ("open", "open", 0, 2), ("closed", "smile", 0, 0)]
    out = []
    for facing in range(4):
        view = ("front", "side", "back", "side")[facing]
        for eyes, mouth, lift, puff in steps:
            img = frame(view, 12 + lift, 0, eyes, mouth)
            outline(img)
            if puff:
                _puff(img, view, puff)
            out.append(mirror(img) if facing == 3 else img)
    return out


def _puff(img, view, size):
    if view == "front":
        cx, cy = 8, 23
    elif view == "side":
        cx, cy = 2, 20
    else:
        cx, cy = 8, 8
    ellipse(img, cx - size, cy - size + 1, cx + size - 1, cy + size - 1, DARK)
    ellipse(img, cx - size + 1, cy - size + 1, cx + size - 1, cy + size - 2, PUFF)
    px(img, cx - size + 1, cy - size + 1, (220, 255, 200))


def eat():
    """Fourteen frames: spots the food, gulps it down, chews and beams."""
    specs = [("wide", "open", 0), ("wide", "wide", 0), ("open", "wide", 1), ("closed", "shut", 2),
             ("closed", "shut", -2), ("closed", "shut", 2), ("squeeze", "shut", -2), ("closed", "shut", 2),
             ("closed", "shut", -2), ("squeeze", "shut", 2), ("closed", "shut", -2), ("closed", "shut", 0),
             ("squeeze", "shut", 0), ("closed", "smile", 0)]
    out = []
    for k, (eyes, mouth, cheek) in enumerate(specs):
        bob = 1 if k in (2, 3, 5, 7, 9) else 0
        img = frame("front", 12 + bob, 0, eyes, mouth, "belly" if k == 13 else "down")
        if cheek:
            cx = 3 if cheek < 0 else 11
            ellipse(img, cx - 1, 18 + bob, cx + 2, 21 + bob, GREEN)
            px(img, cx, 19 + bob, LIGHT)
        if k == 12:
            ellipse(img, 6, 22, 9, 25, LIGHT)  # the lump going down
        outline(img)
        if k in (1, 2):
            _crumb(img, 7, 27 - 2 * k, (236, 160, 60))
        if k in (4, 6, 8):
            px(img, 2 + k % 3, 17, (236, 200, 90)); px(img, 13, 15 + k % 2, (236, 200, 90))
        if k == 13:
            _heart(img, 12, 8)
        out.append(img)
    return out


def _crumb(img, x, y, c):
    rect(img, x, y, x + 2, y + 1, c)
    px(img, x, y, lighter(c, 0.4))


def _heart(img, x, y):
    c = (255, 90, 120)
    for dx, dy in ((0, 0), (2, 0), (0, 1), (1, 1), (2, 1), (1, 2)):
        px(img, x + dx, y + dy, c)


def cry():
    """Twenty frames: lip wobbles, tears well up, he sits and wails; the last three loop."""
    out = []
    for k in range(20):
        sit = k >= 8
        y = 12 + (2 if sit else 0)
        if k < 4:
            eyes, mouth = "sad", "wobble" if k % 2 else "frown"
        elif k < 8:
            eyes, mouth = "sad", "frown"
        elif k < 12:
            eyes, mouth = "squeeze", "open"
        else:
            eyes, mouth = "squeeze", "wide"
        img = frame("front", y - (1 if k >= 12 and k % 2 else 0), 0, eyes, mouth,
                    "eyes" if 8 <= k < 12 else "down", sit)
        outline(img)
        if k >= 4:
            _tears(img, y, k)
        out.append(img)
    return out


def _tears(img, y, k):
    """Streams down the cheeks; from frame 12 on they spurt sideways in a three-step loop."""
    length = min(6, (k - 3))
    for x in (3, 12):
        vline(img, x, y + 6, y + 6 + length // 2, TEAR)
    if k >= 12:
        phase = k % 3
        for side in (-1, 1):
            bx = 8 + side * (6 + phase)
            by = y + 4 + phase * 2
            px(img, bx, by, TEAR); px(img, bx, by + 1, lighter(TEAR, 0.4))
        hline(img, 2, 13, 31, (96, 170, 235))
        px(img, 4 + phase * 3, 30, TEAR)


def secret_picture():
    """Poo dressed up as a little knight with a cape and a toy sword (29 x 42)."""
    img = new(29, 42)
    cape = (200, 40, 60)
    ellipse(img, 6, 18, 22, 40, cape)
    rect(img, 9, 30, 19, 39, (200, 200, 214))
    big = frame("front", 12).resize((16, 32), 0)
    head = big.crop((0, 6, 16, 32)).resize((24, 39), 0)
    paste(img, head, 2, 2)
    rect(img, 7, 4, 21, 8, (214, 218, 230))
    hline(img, 7, 21, 4, (255, 255, 255))
    rect(img, 13, 0, 15, 3, (250, 210, 60))
    line(img, 24, 14, 24, 34, (220, 224, 240), 2)
    hline(img, 21, 27, 30, (250, 210, 60))
    rect(img, 23, 31, 25, 35, (140, 80, 40))
    outline(img)
    return img


def face_icon(size=32):
    img = new(16, 16)
    big = frame("front", 4)
    img.paste(big.crop((0, 0, 16, 16)), (0, 0))
    outline(img)
    return img.resize((size, size), 0)
