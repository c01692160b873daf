"""Writes pictures as 24-bit uncompressed bottom-up Windows bitmaps."""
import struct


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
