"""Small pixel-art toolkit shared by the picture generator.

Every picture is a PIL RGB image on black, and black means transparent, so
nothing here ever paints (0,0,0) on purpose.
"""
from PIL import Image, ImageDraw

OUTLINE = (24, 20, 32)
TRANSPARENT = (0, 0, 0)


def new(w, h, fill=TRANSPARENT):
    return Image.new("RGB", (w, h), fill)


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def lighter(c, t=0.35):
    return mix(c, (255, 255, 255), t)


def darker(c, t=0.35):
    return mix(c, OUTLINE, t)


def px(img, x, y, c):
    if 0 <= x < img.width and 0 <= y < img.height:
        img.putpixel((x, y), c)


def rect(img, x0, y0, x1, y1, c):
    """Filled rectangle, both corners inclusive."""
    if x1 < x0 or y1 < y0:
        return
    ImageDraw.Draw(img).rectangle((x0, y0, x1, y1), fill=c)


def hline(img, x0, x1, y, c):
    rect(img, min(x0, x1), y, max(x0, x1), y, c)


def vline(img, x, y0, y1, c):
    rect(img, x, min(y0, y1), x, max(y0, y1), c)


def shaded_rect(img, x0, y0, x1, y1, c):
    """A block lit from the top left: light top and left edge, dark bottom and right."""
    rect(img, x0, y0, x1, y1, c)
    if x1 - x0 >= 2 and y1 - y0 >= 2:
        hline(img, x0, x1 - 1, y0, lighter(c))
        vline(img, x0, y0, y1 - 1, lighter(c, 0.2))
        hline(img, x0 + 1, x1, y1, darker(c))
        vline(img, x1, y0 + 1, y1, darker(c, 0.25))


def ellipse(img, x0, y0, x1, y1, c):
    ImageDraw.Draw(img).ellipse((x0, y0, x1, y1), fill=c)


def shaded_ellipse(img, x0, y0, x1, y1, c, light=None):
    """A ball lit from the top left."""
    ellipse(img, x0, y0, x1, y1, darker(c, 0.3))
    ellipse(img, x0, y0, x1 - 1, y1 - 1, c)
    w, h = x1 - x0, y1 - y0
    if w >= 4 and h >= 4:
        ellipse(img, x0 + w // 5, y0 + h // 5, x0 + w // 5 + max(1, w // 4),
                y0 + h // 5 + max(1, h // 4), light or lighter(c, 0.45))


def line(img, x0, y0, x1, y1, c, width=1):
    ImageDraw.Draw(img).line((x0, y0, x1, y1), fill=c, width=width)


def polygon(img, pts, c):
    ImageDraw.Draw(img).polygon(pts, fill=c)


def outline(img, colour=OUTLINE, diagonal=False):
    """Rings every opaque shape with a one-pixel dark edge, in place."""
    src = img.copy()
    w, h = img.size
    pix = src.load()
    out = img.load()
    steps = [(1, 0), (-1, 0), (0, 1), (0, -1)]
    if diagonal:
        steps += [(1, 1), (1, -1), (-1, 1), (-1, -1)]
    for y in range(h):
        for x in range(w):
            if pix[x, y] != TRANSPARENT:
                continue
            for dx, dy in steps:
                nx, ny = x + dx, y + dy
                if 0 <= nx < w and 0 <= ny < h and pix[nx, ny] != TRANSPARENT:
                    out[x, y] = colour
                    break
    return img


def mirror(img):
    return img.transpose(Image.FLIP_LEFT_RIGHT)


def paste(dst, src, x, y):
    """Copies the opaque pixels of src onto dst at (x, y)."""
    mask = src.convert("L").point(lambda v: 255 if v else 0)
    # convert("L") maps very dark colours to 0; keep them by testing RGB.
    sp = src.load()
    mp = mask.load()
    for yy in range(src.height):
        for xx in range(src.width):
            mp[xx, yy] = 255 if sp[xx, yy] != TRANSPARENT else 0
    dst.paste(src, (x, y), mask)


def dither_fade(img, keep, seed_x=0):
    """Thins a picture out with an ordered dither: keep is 0..1 of the pixels."""
    bayer = [[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]
    p = img.load()
    for y in range(img.height):
        for x in range(img.width):
            if (bayer[y % 4][(x + seed_x) % 4] + 0.5) / 16 > keep:
                p[x, y] = TRANSPARENT
    return img


def safe(img):
    """Lifts any opaque pixel that would vanish in 5-6-5 colour to the outline colour."""
    p = img.load()
    for y in range(img.height):
        for x in range(img.width):
            r, g, b = p[x, y]
            if (r, g, b) != TRANSPARENT and not (r >> 3 or g >> 2 or b >> 3):
                p[x, y] = OUTLINE
    return img


def solid(img):
    """A background shows everywhere: what would be transparent black becomes the outline colour,
    so the game can copy the whole picture without looking for see-through pixels."""
    p = img.load()
    for y in range(img.height):
        for x in range(img.width):
            if p[x, y] == TRANSPARENT:
                p[x, y] = OUTLINE
    return img
