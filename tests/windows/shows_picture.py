"""Whether a screenshot of the X root window (xwd) shows a picture of the game (a 24-bit BMP).

The picture's colours are compared in 5-6-5, as the game holds them: the screenshot must hold
the colours of at least MIN_SHARE of the picture's pixels. A black, empty or other screen holds
only a few of them. Prints the share; exit status 0 when the picture is there, 1 when not.
Usage: python3 shows_picture.py SHOT.xwd PICTURE.bmp
"""
import struct
import sys

MIN_SHARE = 0.6


def rgb565(r, g, b):
    return (r >> 3) << 11 | (g >> 2) << 5 | b >> 3


def screenshot_colours(path):
    data = open(path, "rb").read()
    fields = struct.unpack(">25I", data[:100])
    header_size, width, height = fields[0], fields[4], fields[5]
    bits_per_pixel, bytes_per_line, colour_count = fields[11], fields[12], fields[19]
    if bits_per_pixel != 32:
        sys.exit("shows_picture: %s has %d bits a pixel, not 32" % (path, bits_per_pixel))
    start = header_size + 12 * colour_count
    colours = set()
    for y in range(height):
        line = data[start + y * bytes_per_line:start + y * bytes_per_line + 4 * width]
        for x in range(0, 4 * width, 4):
            colours.add(rgb565(line[x + 2], line[x + 1], line[x]))
    return colours


def picture_pixels(path):
    data = open(path, "rb").read()
    offset, = struct.unpack_from("<I", data, 10)
    width, height, _, bits = struct.unpack_from("<iiHH", data, 18)
    if bits != 24:
        sys.exit("shows_picture: %s is not a 24-bit bitmap" % path)
    row_bytes = (width * 3 + 3) & ~3
    for y in range(abs(height)):
        row = data[offset + y * row_bytes:offset + y * row_bytes + 3 * width]
        for x in range(0, 3 * width, 3):
            yield rgb565(row[x + 2], row[x + 1], row[x])


def main():
    shown = screenshot_colours(sys.argv[1])
    pixels = list(picture_pixels(sys.argv[2]))
    share = sum(1 for p in pixels if p in shown) / len(pixels)
    print("%.1f%% of the picture's pixels have their colour on the screen" % (100 * share))
    sys.exit(0 if share >= MIN_SHARE else 1)


if __name__ == "__main__":
    main()
