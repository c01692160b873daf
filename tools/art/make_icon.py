"""Makes the Windows program icon resources/poo.ico from the window icon resources/icon.bmp.

The window icon is the 16x16 art with every pixel doubled. The program icon holds the art at 16,
20, 24, 32, 40, 48 and 64 pixels, the sizes Windows asks for at 100 % to 200 %, 32-bit with alpha:
at 16, 32, 48 and 64 each pixel of the art is a square, at 20, 24 and 40 each takes the whole
pixels its part of the image covers (one or two, two or three), so that Windows draws every size
as it is, sharp, rather than blurring another to fit. Pixels the game treats as see-through (black
once cut to 5-6-5) are see-through here too. The 256-pixel image is the
desktop icon packaging/icons/256.png (tools/art/make_icons.py), as Windows takes it: a PNG.
Needs only python3: python3 tools/art/make_icon.py [REPO]
"""
import os
import struct
import sys

from bmp import read_bmp


def see_through(r, g, b):
    return r >> 3 == 0 and g >> 2 == 0 and b >> 3 == 0


def icon_image(rows, size):
    """One icon image: a bitmap header of twice the height, BGRA rows bottom-up, the AND mask."""
    art = len(rows)
    pixels = bytearray()
    mask = bytearray()
    mask_row_bytes = ((size + 31) // 32) * 4
    for y in range(size - 1, -1, -1):
        row = rows[y * art // size]
        bits = bytearray(mask_row_bytes)
        for x in range(size):
            r, g, b = row[x * art // size]
            clear = see_through(r, g, b)
            pixels += bytes((b, g, r, 0 if clear else 255))
            if clear:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 32, 0, len(pixels) + len(mask),
                         0, 0, 0, 0)
    return size, header + bytes(pixels) + bytes(mask)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
    art = [row[::2] for row in read_bmp(os.path.join(root, "resources", "icon.bmp"))[::2]]
    images = [icon_image(art, size) for size in (16, 20, 24, 32, 40, 48, 64)]
    with open(os.path.join(root, "packaging", "icons", "256.png"), "rb") as f:
        images.append((256, f.read()))
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, image in images:
        # 0 stands for 256 in the directory's one byte.
        out += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    out += b"".join(image for _, image in images)
    with open(os.path.join(root, "resources", "poo.ico"), "wb") as f:
        f.write(out)


if __name__ == "__main__":
    main()
