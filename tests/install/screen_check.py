"""Checks for the installed game's test: what the virtual screen shows, what the sound card
played, and high-score files made for the test.

  screen_check.py shows SCREEN.xwd PICTURE.png   exit 0 when the screen shows the picture
  screen_check.py heard AUDIO.raw                exit 0 when the 16-bit samples are not silent
  screen_check.py table NAME SCORE               prints a valid HIGHSCORE.DAT led by NAME
"""
import struct
import sys
import zlib

WIDTH, HEIGHT = 320, 240


def read_png(path):
    data = open(path, "rb").read()
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack_from(">I4s", data, pos)
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise SystemExit(f"{path}: only 8-bit RGB or RGBA pictures are read")
    step = 3 if colour == 2 else 4
    raw, stride = zlib.decompress(idat), width * step
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - step] if i >= step else 0
            up, corner = previous[i], previous[i - step] if i >= step else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                guess = min((abs(p - left), 0, left), (abs(p - up), 1, up), (abs(p - corner), 2, corner))
                line[i] = (line[i] + guess[2]) & 255
        rows.append([tuple(line[x * step:x * step + 3]) for x in range(width)])
        previous = line
    return rows


def read_xwd(path):
    data = open(path, "rb").read()
    fields = struct.unpack_from(">25I", data, 0)
    header_size, width, height, byte_order, bits, line_bytes, colours = (
        fields[0], fields[4], fields[5], fields[7], fields[11], fields[12], fields[19])
    if bits != 32 or byte_order != 0:
        raise SystemExit(f"{path}: only 32-bit little-endian screens are read")
    start = header_size + colours * 12

    def pixel(x, y):
        b, g, r = data[start + y * line_bytes + 4 * x:start + y * line_bytes + 4 * x + 3]
        return r, g, b
    return width, height, pixel


def shows(screen_path, picture_path):
    picture = read_png(picture_path)
    width, height, pixel = read_xwd(screen_path)
    scale = min(width // WIDTH, height // HEIGHT)
    left, top = (width - WIDTH * scale) // 2, (height - HEIGHT * scale) // 2
    samples = [(x, y) for y in range(4, HEIGHT, 8) for x in range(4, WIDTH, 8)]
    alike = 0
    for x, y in samples:
        seen = pixel(left + x * scale + scale // 2, top + y * scale + scale // 2)
        alike += all(abs(a - b) <= 12 for a, b in zip(seen, picture[y][x]))
    # The menu's panel may still be bouncing; the rest of the picture must be there.
    share = alike / len(samples)
    print(f"{share:.0%} of the picture shown")
    return share >= 0.8


def heard(audio_path):
    data = open(audio_path, "rb").read()
    samples = struct.unpack(f"<{len(data) // 2}h", data[:len(data) // 2 * 2])
    loudest = max((abs(s) for s in samples), default=0)
    print(f"loudest sample {loudest}")
    return loudest > 1000


def table(name, score):
    names = [name, "to Vorp", "Zantrel!", "--------", "Tib Ravo", "Zezoriva", "Pudlomew",
             "The Gimp", "YorMomma", "We <3 U!"]
    scores = [int(score)] + [90 - 10 * i for i in range(9)]
    check = 0
    for n, s in zip(names, scores):
        total = sum(b - 256 if b > 127 else b for b in n.encode())
        check += (total * 7919 + s + 104729) % 1000003
    sys.stdout.write(f"#{check}" + "".join(f"[{n}:{s}]" for n, s in zip(names, scores)))
    return True


command = sys.argv[1]
done = {"shows": shows, "heard": heard, "table": table}[command](*sys.argv[2:])
sys.exit(0 if done else 1)
