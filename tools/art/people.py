"""The Chef and the four cops: one drawing routine for a person in a 16 x 32 cell.

Facings are down, left, up, right; the right view is the left one mirrored.
"""
from gfx import (OUTLINE, darker, ellipse, hline, lighter, line, mirror, new, outline, px, rect,
                 shaded_rect, vline)

WALK = [-2, -1, 1, 2, 1, -1]   # front foot offset through the six-frame stride
STAR = (255, 236, 90)

CHEF = dict(skin=(244, 196, 156), hair=(92, 56, 36), top=(246, 246, 240), legs=(118, 120, 136),
            shoes=(86, 52, 34), hat="toque", moustache=(84, 48, 30), scarf=(224, 52, 44),
            badge=None)

_COP = dict(top=(52, 86, 182), legs=(38, 50, 104), shoes=(40, 34, 46), hat="cap",
            cap=(44, 66, 150), visor=(30, 34, 70), belt=(48, 40, 44), scarf=None)
COPS = [
    dict(_COP, skin=(236, 186, 146), hair=(112, 70, 40), badge=(252, 212, 64)),
    dict(_COP, skin=(150, 96, 62), hair=(44, 32, 32), badge=(214, 220, 232), moustache=(44, 32, 32)),
    dict(_COP, skin=(226, 172, 132), hair=(244, 212, 104), badge=(232, 132, 64), glasses=True),
    dict(_COP, skin=(252, 208, 178), hair=(214, 84, 40), badge=(120, 230, 120), ponytail=True,
         freckles=True, top=(64, 104, 204), cap=(52, 80, 170)),
]


def _head_front(img, look, y, face="normal", back=False):
    skin, hair = look["skin"], look["hair"]
    ellipse(img, 4, y, 11, y + 7, skin)
    hline(img, 5, 7, y + 1, lighter(skin, 0.3))
    if back:
        ellipse(img, 4, y, 11, y + 6, hair)
        hline(img, 5, 8, y + 1, lighter(hair, 0.3))
        if look.get("ponytail"):
            rect(img, 7, y + 6, 8, y + 9, hair)
        return
    # hair fringe and ears
    hline(img, 4, 11, y + 1, hair)
    px(img, 4, y + 2, hair)
    px(img, 11, y + 2, hair)
    px(img, 3, y + 4, skin)
    px(img, 12, y + 4, skin)
    if look.get("ponytail"):
        px(img, 3, y + 5, hair)
        px(img, 12, y + 5, hair)
    eye = OUTLINE
    if face == "dizzy":
        for x in (5, 9):
            px(img, x, y + 3, eye); px(img, x + 1, y + 4, eye)
            px(img, x + 1, y + 3, (255, 255, 255)); px(img, x, y + 4, (255, 255, 255))
    elif face == "out":
        for x in (5, 9):
            px(img, x, y + 3, eye); px(img, x + 1, y + 4, eye)
            px(img, x + 1, y + 3, eye); px(img, x, y + 4, eye)
    elif face == "alert":
        for x in (5, 9):
            rect(img, x, y + 2, x + 1, y + 4, (255, 255, 255))
            px(img, x + (1 if x == 5 else 0), y + 3, eye)
    elif look.get("glasses"):
        hline(img, 4, 11, y + 3, OUTLINE)
        rect(img, 5, y + 3, 6, y + 4, (40, 44, 70)); rect(img, 9, y + 3, 10, y + 4, (40, 44, 70))
        px(img, 5, y + 3, (150, 170, 230)); px(img, 9, y + 3, (150, 170, 230))
    else:
        px(img, 6, y + 3, eye); px(img, 9, y + 3, eye)
        px(img, 6, y + 4, darker(skin, 0.5)); px(img, 9, y + 4, darker(skin, 0.5))
    px(img, 7, y + 5, darker(skin, 0.25)); px(img, 8, y + 5, darker(skin, 0.15))
    if look.get("freckles"):
        px(img, 5, y + 5, (214, 120, 90)); px(img, 10, y + 5, (214, 120, 90))
    mouth = (150, 50, 50)
    if look.get("moustache"):
        hline(img, 5, 10, y + 6, look["moustache"])
        px(img, 4, y + 6, look["moustache"]); px(img, 11, y + 6, look["moustache"])
        if face in ("alert", "dizzy", "out"):
            px(img, 7, y + 7, mouth); px(img, 8, y + 7, mouth)
    elif face in ("alert", "dizzy", "out"):
        rect(img, 7, y + 6, 8, y + 7, mouth)
    else:
        hline(img, 6, 9, y + 6, mouth)


def _head_side(img, look, y):
    skin, hair = look["skin"], look["hair"]
    ellipse(img, 4, y, 11, y + 7, skin)
    ellipse(img, 7, y, 11, y + 6, hair)
    hline(img, 4, 9, y + 1, hair)
    px(img, 9, y + 4, darker(skin, 0.3))  # ear
    px(img, 3, y + 4, skin)                # nose
    px(img, 5, y + 3, OUTLINE)
    px(img, 5, y + 4, darker(skin, 0.5))
    if look.get("glasses"):
        hline(img, 4, 8, y + 3, OUTLINE); px(img, 4, y + 3, (150, 170, 230))
    if look.get("moustache"):
        hline(img, 3, 6, y + 5, look["moustache"])
    else:
        px(img, 5, y + 6, (150, 50, 50))
    if look.get("freckles"):
        px(img, 6, y + 5, (214, 120, 90))
    if look.get("ponytail"):
        rect(img, 11, y + 4, 12, y + 8, hair)


def _hat(img, look, y, view):
    """view: front, side or back; y is the top of the head."""
    if look["hat"] == "toque":
        white, shade = (250, 250, 246), (204, 208, 222)
        ellipse(img, 3, y - 7, 12, y - 1, shade)
        ellipse(img, 3, y - 7, 11, y - 2, white)
        px(img, 5, y - 5, (255, 255, 255))
        vline(img, 7, y - 4, y - 3, shade)
        rect(img, 4, y - 2, 11, y, white)
        hline(img, 4, 11, y, shade)
        return
    y -= 2   # the cap sits high so the face shows under its visor
    cap, visor, badge = look["cap"], look["visor"], look["badge"]
    ellipse(img, 4, y - 3, 11, y + 2, cap)
    rect(img, 4, y, 11, y + 2, cap)
    hline(img, 5, 9, y - 2, lighter(cap, 0.3))
    hline(img, 4, 11, y + 2, darker(cap, 0.4))
    if view == "front":
        hline(img, 3, 12, y + 3, visor)
        px(img, 7, y, badge); px(img, 8, y, badge); px(img, 7, y - 1, lighter(badge, 0.4))
    elif view == "side":
        hline(img, 2, 5, y + 3, visor)
    else:
        hline(img, 5, 10, y + 2, darker(cap, 0.5))


def _torso(img, look, y, view, arms="down", swing=0):
    top, skin = look["top"], look["skin"]
    if view == "side":
        shaded_rect(img, 5, y, 10, y + 7, top)
        ax = 7 - swing
        if arms == "up":
            line(img, 7, y + 1, 5, y - 5, darker(top, 0.15), 2)
            px(img, 5, y - 6, skin); px(img, 4, y - 6, skin)
        else:
            line(img, 8, y + 1, ax + 1, y + 5, darker(top, 0.2), 2)
            rect(img, ax, y + 6, ax + 1, y + 6, skin)
        if look.get("belt"):
            hline(img, 5, 10, y + 7, look["belt"])
        if look.get("badge") and view == "side":
            px(img, 6, y + 2, look["badge"])
        return
    shaded_rect(img, 4, y, 11, y + 7, top)
    if view == "front":
        if look.get("scarf"):
            rect(img, 6, y, 9, y + 1, look["scarf"]); px(img, 8, y + 2, look["scarf"])
            for by in (y + 3, y + 5):
                px(img, 6, by, (190, 190, 200)); px(img, 9, by, (190, 190, 200))
        else:
            px(img, 7, y, skin); px(img, 8, y, skin)
            px(img, 7, y + 1, look["visor"]); px(img, 8, y + 1, look["visor"])
            px(img, 5, y + 2, look["badge"]); px(img, 6, y + 2, lighter(look["badge"], 0.3))
            px(img, 5, y + 3, darker(look["badge"], 0.3))
            px(img, 9, y + 2, darker(top, 0.3)); px(img, 10, y + 2, darker(top, 0.3))
    else:
        vline(img, 7, y + 1, y + 6, darker(top, 0.15))
    if look.get("belt"):
        hline(img, 4, 11, y + 7, look["belt"])
        if view == "front":
            px(img, 7, y + 7, look["badge"]); px(img, 8, y + 7, look["badge"])
    sleeve = darker(top, 0.12)
    if arms == "up":
        for x in (3, 12):
            rect(img, x, y - 4, x, y + 2, sleeve)
            rect(img, x, y - 6, x, y - 5, skin)
    elif arms == "cuffs":
        rect(img, 3, y + 1, 3, y + 5, sleeve); px(img, 3, y + 6, skin)
        hline(img, 12, 13, y + 1, sleeve); hline(img, 12, 14, y + 2, sleeve); px(img, 15, y + 2, skin)
        steel = (206, 214, 226)
        for cx in (13, 15):
            rect(img, cx - 1, y + 4, cx, y + 5, steel); px(img, cx - 1, y + 4, (255, 255, 255))
        px(img, 14, y + 3, steel)
    else:
        ly, ry = y + 1 + max(0, swing), y + 1 + max(0, -swing)
        rect(img, 3, ly, 3, ly + 4, sleeve); px(img, 3, ly + 5, skin)
        rect(img, 12, ry, 12, ry + 4, sleeve); px(img, 12, ry + 5, skin)


def _legs_front(img, look, y, lift_l=0, lift_r=0):
    legs, shoes = look["legs"], look["shoes"]
    for x0, lift in ((5, lift_l), (8, lift_r)):
        bottom = y + 5 - lift
        rect(img, x0, y, x0 + 2, bottom - 1, legs)
        vline(img, x0, y, bottom - 1, lighter(legs, 0.2))
        if look["hat"] == "toque":  # the Chef's checked trousers
            for yy in range(y, bottom, 2):
                px(img, x0 + 1, yy, darker(legs, 0.3))
        rect(img, x0, bottom, x0 + 2, bottom + 1, shoes)
        px(img, x0, bottom, lighter(shoes, 0.3))


def _legs_side(img, look, y, d):
    legs, shoes = look["legs"], look["shoes"]
    for k, off in ((1, -d), (0, d)):   # back leg first, front leg over it
        c = darker(legs, 0.25) if k else legs
        fx = 7 + off
        line(img, 7, y, fx, y + 4, c, 1)
        line(img, 8, y, fx + 1, y + 4, c, 1)
        hline(img, fx - 1, fx + 1, y + 5, darker(shoes, 0.2) if k else shoes)


def person(look, facing, pose="stand", phase=0):
    """One frame: pose is stand, walk, run, alert or cuffs."""
    img = new(16, 32)
    side = facing in (1, 3)
    view = "side" if side else ("back" if facing == 2 else "front")
    run = pose == "run"
    d = WALK[phase] if pose in ("walk", "run") else 0
    if run:
        d = int(d * 1.5)
    bob = 1 if run and abs(WALK[phase]) == 2 else 0
    head_y, torso_y, legs_y = 9 + bob, 17 + bob, 25
    face = "alert" if pose == "alert" else "normal"
    arms = "up" if pose == "alert" else ("cuffs" if pose == "cuffs" else "down")
    if side:
        _legs_side(img, look, legs_y - 1, d)
        _torso(img, look, torso_y, "side", arms, d if not run else -d)
        _head_side(img, look, head_y - (1 if run else 0))
        _hat(img, look, head_y - (1 if run else 0), "side")
        if run:
            img = _lean(img)
    else:
        lift_l = max(0, d) if pose in ("walk", "run") else 0
        lift_r = max(0, -d) if pose in ("walk", "run") else 0
        _legs_front(img, look, legs_y, min(2, lift_l), min(2, lift_r))
        _torso(img, look, torso_y, view, arms, d)
        _head_front(img, look, head_y, face, back=facing == 2)
        _hat(img, look, head_y, view)
    outline(img)
    return mirror(img) if facing == 3 else img


def _lean(img):
    """A runner leans into the run: the upper body one pixel forward (left)."""
    out = new(16, 32)
    out.paste(img.crop((1, 0, 16, 20)), (0, 0))
    out.paste(img.crop((0, 20, 16, 32)), (0, 20))
    return out


def lying(look, stars=0):
    """Flat on the back seen from above, feet toward us, the hat fallen beside the head."""
    img = new(16, 32)
    skin, top, legs, shoes = look["skin"], look["top"], look["legs"], look["shoes"]
    ellipse(img, 1, 25, 14, 31, (150, 120, 96))   # shadow on the floor
    for x0 in (4, 9):
        rect(img, x0, 26, x0 + 2, 28, legs)
        rect(img, x0, 28, x0 + 2, 30, shoes)
        px(img, x0 + 1, 28, lighter(shoes, 0.4))
    shaded_rect(img, 3, 21, 12, 26, top)
    line(img, 2, 21, 0, 19, darker(top, 0.15), 1); px(img, 0, 18, skin)
    line(img, 13, 21, 15, 19, darker(top, 0.15), 1); px(img, 15, 18, skin)
    if look.get("belt"):
        hline(img, 3, 12, 26, look["belt"])
    if look.get("scarf"):
        rect(img, 6, 21, 9, 22, look["scarf"])
    else:
        px(img, 5, 23, look["badge"])
    _head_front(img, look, 14, "out")
    if look["hat"] == "toque":
        ellipse(img, 10, 9, 15, 14, (250, 250, 246)); rect(img, 11, 13, 14, 15, (220, 222, 232))
    else:
        ellipse(img, 11, 11, 15, 15, look["cap"]); hline(img, 11, 15, 15, look["visor"])
    outline(img)
    _stars(img, 7, 11, stars)
    return img


def _stars(img, cx, cy, phase):
    """Little stars circling a dazed head."""
    spots = [(-5, 0), (-3, -2), (0, -3), (3, -2), (5, 0), (3, 1), (0, 2), (-3, 1)]
    for k in range(3):
        dx, dy = spots[(phase * 2 + k * 3) % len(spots)]
        x, y = cx + dx, cy + dy
        px(img, x, y, STAR)
        for ox, oy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            px(img, x + ox, y + oy, (250, 170, 40) if k else (255, 250, 200))


def faint_frames(look):
    """Thirteen frames: reeling, sagging at the knees, then flat on the floor."""
    frames = []
    sway = [0, -1, 0, 1, 0, -1]
    for k in range(6):
        img = new(16, 32)
        _legs_front(img, look, 25)
        _torso(img, look, 17, "front", "down", sway[k])
        _head_front(img, look, 9, "dizzy")
        _hat(img, look, 9, "front")
        outline(img)
        shifted = new(16, 32)
        shifted.paste(img.crop((0, 0, 16, 24)), (sway[k], 0))
        shifted.paste(img.crop((0, 24, 16, 32)), (0, 24))
        _stars(shifted, 7, 5, k)
        frames.append(shifted)
    for scale in (0.86, 0.72, 0.58):
        base = frames[0].crop((0, 0, 16, 32))
        h = int(round(32 * scale))
        squat = base.resize((16, h), 0)
        img = new(16, 32)
        img.paste(squat, (0, 32 - h))
        frames.append(img)
    for k, lift in enumerate((3, 0, 1, 0)):
        img = new(16, 32)
        img.paste(lying(look, k).crop((0, lift, 16, 32)), (0, 0))
        frames.append(img)
    return frames


def sheet_row0(look, arrest):
    """Stand x4, alert x4, faint x13, lying x3 and, for cops, the arrest pose."""
    cells = [person(look, f) for f in range(4)]
    cells += [person(look, f, "alert") for f in range(4)]
    cells += faint_frames(look)
    cells += [lying(look, k + 4) for k in range(3)]
    if arrest:
        cells.append(person(look, 0, "cuffs"))
    return cells


def moving_row(look, pose):
    return [person(look, f, pose, p) for f in range(4) for p in range(6)]
