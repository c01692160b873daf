"""The restaurant floor with the side panel: the play background.

The grid is the game's own map (0 floor, 2 solid), read from its source; each solid tile
is drawn as the piece of furniture or wall that stands there.
"""
from font import draw_text
from game_tables import constant, restaurant_layout
from lettering import mini_text
from gfx import (darker, ellipse, hline, lighter, mix, new, px, rect, shaded_ellipse,
                 vline)

GRID = restaurant_layout()
COLS, ROWS = len(GRID[0]), len(GRID)
DOOR_X = constant("actors/restaurant_map.h", "kDoorX")

TILE_A, TILE_B = (226, 196, 150), (200, 156, 112)
WOOD, WOOD_DARK = (132, 76, 48), (92, 52, 38)
PANEL = (58, 44, 82)


def solid(x, y):
    return not (0 <= x < COLS and 0 <= y < ROWS) or GRID[y][x] == 2


def origin(x, y):
    """Top-left screen pixel of tile (x, y)."""
    return 16 * x + 1, 16 * y + 31


def kind(x, y):
    if x in (0, 16) or y == 12 or (x, y) == (8, 11):
        return "wall"
    if y <= 3 and (x <= 2 or x >= 14):
        return "kitchen" if x <= 2 else "bar"
    if 5 <= y <= 6 and (2 <= x <= 4 or 12 <= x <= 14):
        return "booth"
    if (x in (6, 10) and 5 <= y <= 6) or (6 <= x <= 10 and 7 <= y <= 8):
        return "counter"
    if (y == 8 and x in (2, 4, 12, 14)) or (x, y) == (8, 5):
        return "plant"
    return "table"


def floor_tile(img, x, y):
    ox, oy = origin(x, y)
    c = TILE_A if (x + y) % 2 == 0 else TILE_B
    rect(img, ox, oy, ox + 15, oy + 15, c)
    hline(img, ox, ox + 15, oy, lighter(c, 0.18))
    vline(img, ox, oy, oy + 15, lighter(c, 0.1))
    hline(img, ox, ox + 15, oy + 15, darker(c, 0.12))
    px(img, ox + 3 + (x * 5 + y * 3) % 9, oy + 4 + (x * 3 + y * 7) % 8, darker(c, 0.08))
    if solid(x, y - 1):   # the shadow a piece of furniture throws onto the floor below it
        hline(img, ox, ox + 15, oy, darker(c, 0.3))
        hline(img, ox, ox + 15, oy + 1, darker(c, 0.18))


def block(img, x, y, top, face, same):
    """A solid tile seen from above and a little to the south: top face, with a front face
    where the floor continues below it; same(x, y) says whether a neighbour joins on."""
    ox, oy = origin(x, y)
    front = not solid(x, y + 1) or not same(x, y + 1)
    bottom = oy + (11 if front else 15)
    rect(img, ox, oy, ox + 15, bottom, top)
    if not same(x, y - 1):
        hline(img, ox, ox + 15, oy, lighter(top, 0.35))
    if not same(x - 1, y):
        vline(img, ox, oy, bottom, lighter(top, 0.2))
    if not same(x + 1, y):
        vline(img, ox + 15, oy, bottom, darker(top, 0.3))
    if front:
        rect(img, ox, bottom + 1, ox + 15, oy + 15, face)
        hline(img, ox, ox + 15, bottom + 1, darker(top, 0.45))
        hline(img, ox, ox + 15, oy + 15, darker(face, 0.4))


def same_kind(k):
    return lambda x, y: 0 <= x < COLS and 0 <= y < ROWS and GRID[y][x] == 2 and kind(x, y) == k


def draw_wall(img, x, y):
    block(img, x, y, WOOD, WOOD_DARK, same_kind("wall"))
    ox, oy = origin(x, y)
    for k in range(0, 16, 4):
        hline(img, ox + 1, ox + 14, oy + 2 + k, mix(WOOD, WOOD_DARK, 0.35))


def draw_table(img, x, y):
    ox, oy = origin(x, y)
    same = same_kind("table")
    cloth, check = (246, 240, 230), (214, 56, 52)
    block(img, x, y, cloth, darker(check, 0.2), same)
    for yy in range(oy + 1, oy + (12 if not same(x, y + 1) else 16)):
        for xx in range(ox + 1, ox + 15):
            if ((xx - ox) // 3 + (yy - oy) // 3) % 2 == 0:
                px(img, xx, yy, check)
    ellipse(img, ox + 3, oy + 3, ox + 12, oy + 9, (236, 238, 246))
    ellipse(img, ox + 5, oy + 4, ox + 10, oy + 8, (210, 216, 232))
    rect(img, ox + 7, oy + 1, ox + 8, oy + 4, (250, 240, 200))
    px(img, ox + 7, oy, (255, 200, 60))
    px(img, ox + 8, oy, (255, 140, 40))


def draw_booth(img, x, y):
    seat, seat_dark = (186, 40, 54), (128, 28, 44)
    block(img, x, y, seat, seat_dark, same_kind("booth"))
    ox, oy = origin(x, y)
    left = not same_kind("booth")(x - 1, y)
    right = not same_kind("booth")(x + 1, y)
    if not (left or right):
        rect(img, ox, oy + 2, ox + 15, oy + 12, (150, 96, 60))
        hline(img, ox, ox + 15, oy + 2, (190, 130, 84))
        if y == 6:   # the lower half of the table; the upper half stays bare under the message
            ellipse(img, ox + 1, oy + 1, ox + 8, oy + 7, (236, 238, 246))
            ellipse(img, ox + 3, oy + 2, ox + 6, oy + 6, (240, 180, 60))
            rect(img, ox + 10, oy + 2, ox + 12, oy + 7, (200, 230, 250))
            hline(img, ox + 10, ox + 12, oy + 2, (240, 250, 255))
    elif y == 6:
        for k in range(oy + 2, oy + 12, 3):
            hline(img, ox + 2, ox + 13, k, lighter(seat, 0.25))
    else:
        hline(img, ox + 2, ox + 13, oy + 12, lighter(seat, 0.25))


def draw_counter(img, x, y):
    top, face = (86, 150, 132), (50, 100, 90)
    block(img, x, y, top, face, same_kind("counter"))
    ox, oy = origin(x, y)
    if y == 8 and 7 <= x <= 9:   # an aquarium set into the middle of the counter
        rect(img, ox, oy + 1, ox + 15, oy + 11, (70, 150, 220))
        hline(img, ox, ox + 15, oy + 1, (170, 220, 250))
        fish = [(7, 6, (250, 140, 40)), (12, 9, (250, 220, 60)), (3, 8, (250, 100, 140))]
        fx, fy, fc = fish[x - 7]
        rect(img, ox + fx, oy + fy, ox + fx + 2, oy + fy + 1, fc)
        px(img, ox + fx + 3, oy + fy, fc)
        px(img, ox + 4 + x % 3, oy + 4, (220, 240, 255))
    elif y == 7 and x == 8:
        rect(img, ox + 3, oy + 2, ox + 12, oy + 9, (60, 60, 74))   # the till
        rect(img, ox + 4, oy + 3, ox + 11, oy + 5, (140, 230, 140))
        for k in range(3):
            px(img, ox + 5 + 2 * k, oy + 7, (230, 230, 240))
    else:
        for k in range(3):
            px(img, ox + 3 + 5 * k, oy + 5 + (k + x) % 3, lighter(top, 0.3))
        if y == 7 and x in (7, 9):
            shaded_ellipse(img, ox + 3, oy + 1, ox + 12, oy + 8, (240, 150, 40))


def draw_plant(img, x, y):
    ox, oy = origin(x, y)
    floor_tile(img, x, y)
    if (x, y) == (8, 5):   # a low fountain, kept below the band the "You lost!" message uses
        ellipse(img, ox + 1, oy + 9, ox + 14, oy + 15, (150, 150, 170))
        ellipse(img, ox + 3, oy + 10, ox + 12, oy + 14, (90, 170, 230))
        rect(img, ox + 7, oy + 11, ox + 8, oy + 12, (200, 236, 255))
        for dx in (5, 10):
            px(img, ox + dx, oy + 11, (230, 250, 255))
        return
    rect(img, ox + 3, oy + 8, ox + 12, oy + 15, (178, 92, 52))
    hline(img, ox + 2, ox + 13, oy + 8, (214, 122, 72))
    vline(img, ox + 12, oy + 9, oy + 15, (130, 62, 40))
    for cx, cy, r in ((8, 4, 5), (4, 5, 3), (12, 5, 3), (8, -1, 3)):
        shaded_ellipse(img, ox + cx - r, oy + cy - r, ox + cx + r, oy + cy + r, (64, 150, 60))


def draw_kitchen(img, x, y):
    steel = (172, 178, 192)
    block(img, x, y, steel, (110, 114, 130), same_kind("kitchen"))
    ox, oy = origin(x, y)
    if y in (0, 2) and x in (1, 2):
        ellipse(img, ox + 2, oy + 2, ox + 13, oy + 12, (60, 60, 70))
        ellipse(img, ox + 4, oy + 4, ox + 11, oy + 10, (230, 80, 40))
        ellipse(img, ox + 6, oy + 6, ox + 9, oy + 8, (60, 60, 70))
    elif y == 1 and x == 1:
        shaded_ellipse(img, ox + 1, oy + 1, ox + 14, oy + 12, (200, 200, 214))   # a big stock pot
        ellipse(img, ox + 4, oy + 3, ox + 11, oy + 9, (220, 150, 70))
    elif y == 3:
        for k in range(3):
            shaded_ellipse(img, ox + 1 + 5 * k, oy + 3, ox + 4 + 5 * k, oy + 8,
                           [(230, 60, 50), (250, 200, 50), (90, 190, 70)][(k + x) % 3])
    else:
        rect(img, ox + 2, oy + 3, ox + 13, oy + 9, (196, 140, 90))   # chopping board
        hline(img, ox + 2, ox + 13, oy + 3, (226, 176, 120))
        rect(img, ox + 5, oy + 5, ox + 10, oy + 6, (220, 224, 236))


def draw_bar(img, x, y):
    top = (150, 86, 50)
    block(img, x, y, top, (96, 54, 36), same_kind("bar"))
    ox, oy = origin(x, y)
    colours = [(120, 200, 120), (230, 120, 60), (200, 60, 90), (240, 220, 120)]
    for k in range(3):
        c = colours[(x + y + k) % 4]
        rect(img, ox + 2 + 5 * k, oy + 2 + (k % 2) * 3, ox + 3 + 5 * k, oy + 7 + (k % 2) * 3, c)
        px(img, ox + 2 + 5 * k, oy + 2 + (k % 2) * 3, lighter(c, 0.5))
    if y == 3:
        ellipse(img, ox + 3, oy + 1, ox + 12, oy + 8, (236, 220, 180))   # a cake on a stand
        ellipse(img, ox + 4, oy + 1, ox + 11, oy + 4, (250, 170, 200))


DRAW = {"wall": draw_wall, "table": draw_table, "booth": draw_booth, "counter": draw_counter,
        "plant": draw_plant, "kitchen": draw_kitchen, "bar": draw_bar}


def top_wall(img):
    """Wallpaper, wainscot and the open door the cops come through."""
    paper, stripe = (176, 70, 64), (196, 92, 78)
    rect(img, 0, 0, 272, 14, (64, 38, 40))
    hline(img, 0, 272, 14, (96, 58, 52))
    rect(img, 0, 15, 272, 30, paper)
    for x in range(0, 273, 6):
        vline(img, x, 15, 25, stripe)
    rect(img, 0, 25, 272, 30, WOOD)
    hline(img, 0, 272, 25, lighter(WOOD, 0.3))
    hline(img, 0, 272, 30, WOOD_DARK)
    for fx in (40, 88, 184, 232):   # framed pictures on the wall
        rect(img, fx, 16, fx + 15, 23, (210, 170, 70))
        rect(img, fx + 1, 17, fx + 14, 22, (120, 180, 220))
        rect(img, fx + 1, 20, fx + 14, 22, (90, 160, 80))
        ellipse(img, fx + 9, 17, fx + 12, 19, (250, 230, 120))
    dx = 16 * DOOR_X + 1
    rect(img, dx - 2, 13, dx + 17, 30, (214, 180, 110))
    rect(img, dx, 15, dx + 15, 30, (58, 40, 46))
    rect(img, dx, 26, dx + 15, 30, (96, 72, 70))
    hline(img, dx, dx + 15, 15, (40, 28, 36))
    rect(img, dx - 3, 15, dx - 1, 30, (160, 104, 60))        # the doors swung open
    rect(img, dx + 16, 15, dx + 18, 30, (160, 104, 60))
    mini_text(img, dx, 6, "OPEN", (255, 230, 140))


def side_panel(img):
    rect(img, 273, 0, 319, 239, PANEL)
    for y in range(0, 240, 4):
        hline(img, 274, 319, y, mix(PANEL, (80, 62, 110), 0.5))
    vline(img, 273, 0, 239, (36, 26, 52))
    vline(img, 274, 0, 239, (110, 90, 150))
    draw_text(img, 277, 2, "HEALTH", 7, (255, 220, 120))
    rect(img, 275, 11, 317, 97, (40, 30, 60))
    _box(img, 275, 134, 317, 178)
    draw_text(img, 282, 138, "TIME", 8, (255, 220, 120))
    # The game writes the minutes at x 278 and 285 and the seconds at 297 and 304, with
    # the glyphs' white rows at y 165 to 171; the colon sits centred in the gap.
    rect(img, 277, 159, 315, 176, (26, 24, 40))
    for y in (166, 169):
        rect(img, 294, y, 295, y + 1, (255, 255, 255))
    _box(img, 275, 180, 317, 218)
    draw_text(img, 280, 183, "BONUS", 7, (255, 220, 120))
    # The condiment bottles land at x 282, 294 and 306, y 192 to 211.
    rect(img, 277, 191, 315, 216, (26, 24, 40))
    for i in range(3):
        hline(img, 280 + 12 * i, 289 + 12 * i, 213, (70, 60, 96))


def _box(img, x0, y0, x1, y1):
    rect(img, x0, y0, x1, y1, (36, 26, 52))
    rect(img, x0 + 1, y0 + 1, x1 - 1, y1 - 1, (84, 66, 120))
    hline(img, x0 + 1, x1 - 1, y0 + 1, (130, 110, 170))


def floor_picture():
    img = new(320, 240, (64, 38, 40))
    top_wall(img)
    for y in range(ROWS):
        for x in range(COLS):
            if GRID[y][x] == 0:
                floor_tile(img, x, y)
    for y in range(ROWS):
        for x in range(COLS):
            if GRID[y][x] == 2:
                DRAW[kind(x, y)](img, x, y)
    vline(img, 0, 15, 239, WOOD_DARK)
    side_panel(img)
    return img
