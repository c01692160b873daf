"""Reads and writes pictures as 24-bit uncompressed Windows bitmaps, and writes PNGs."""
import struct
import zlib


def write_bmp(img, path):
    w, h = img.size
    row_bytes = (w * 3 + 3) & ~3
    pad = b"\0" * (row_bytes - w * 3)
    pix = img.convert("RGB").load()
    rows = []
    for y in range(h - 1, -1, -1):
        row = bytearray()
        for x in range(w):
            r, g, b = pix[x, y]
            row += bytes((b, g, r))
        rows.append(bytes(row) + pad)
    data = b"".join(rows)
    header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + data)


def read_bmp_rgb(path):
    """A 24-bit uncompressed bitmap as (width, height, bytes of red, green, blue), top row
    first."""
    with open(path, "rb") as f:
        data = f.read()
    offset, = struct.unpack_from("<I", data, 10)
    width, height, _, bits, compression = struct.unpack_from("<iiHHI", data, 18)
    if data[:2] != b"BM" or bits != 24 or compression != 0:
        raise SystemExit(f"{path}: not an uncompressed 24-bit bitmap")
    row_bytes = (width * 3 + 3) & ~3
    rgb = bytearray(3 * width * abs(height))
    for y in range(abs(height)):
        line = data[offset + y * row_bytes:offset + y * row_bytes + 3 * width]
        row = 3 * width * (abs(height) - 1 - y if height > 0 else y)
        rgb[row:row + 3 * width:3] = line[2::3]
        rgb[row + 1:row + 3 * width:3] = line[1::3]
        rgb[row + 2:row + 3 * width:3] = line[0::3]
    return width, abs(height), bytes(rgb)


def read_bmp(path):
    """The pixels of a 24-bit bitmap as rows of (r, g, b), top row first."""
    width, height, rgb = read_bmp_rgb(path)
    return [[tuple(rgb[3 * (y * width + x):3 * (y * width + x) + 3]) for x in range(width)]
            for y in range(height)]


def png_bytes(rows):
    """A PNG of rows of (r, g, b, a), top row first."""
    raw = b"".join(b"\0" + b"".join(bytes(pixel) for pixel in row) for row in rows)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    header = struct.pack(">IIBBBBB", len(rows[0]), len(rows), 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
