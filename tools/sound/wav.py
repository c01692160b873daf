"""Sample helpers and the 8-bit mono WAV writer the game's sound slots expect."""
import math
import random
import struct

RATE = 11025
PEAK = 0.89  # about -1 dBFS, clear of clipping after rounding to 8 bits
# Every effect is levelled to the same loudness as it is heard, in LUFS, with its peaks held to
# at most HEADROOM of full scale by a limiter, so that one over the music at its default level
# stays clear of full scale. The loudness of a sound is that of the sound played over and over,
# as a meter integrates it: a short beep counts for its own length, not for the silence a longer
# window would add to it, and a line's pauses between its words fall below the meter's gate.
LOUDNESS = -12.5
HEADROOM = 0.72
REPEATED = 8.0  # seconds of the sound played over and over that the meter integrates
BLOCK, HOP = 0.4, 0.1  # the meter's blocks and their step, in seconds


# The rounding to 8 bits is dithered (triangular, two steps wide), so that quiet passages keep
# their shape as a steady hiss below them rather than stepping or falling to silence. The dither
# comes from a fixed seed, so each run writes the same bytes. It is not noise-shaped: at 11025 Hz
# shaping only moves the hiss into the 2 to 5 kHz the ear is keenest at, or into the voices' own
# low notes, and both measure worse (tools/sound/rounding.py).
DITHER_SEED = 11025


def to_bytes(samples, seed=DITHER_SEED):
    """samples: floats in -1..1, as unsigned 8-bit levels 1..255."""
    rng = random.Random(seed)
    return bytes(128 + max(-127, min(127, round(s * 127 + rng.random() - rng.random())))
                 for s in samples)


def write_wav(path, samples):
    """samples: floats in -1..1. Written as unsigned 8-bit PCM, mono, 11025 Hz."""
    data = to_bytes(samples)
    fmt = struct.pack("<HHIIHH", 1, 1, RATE, RATE, 1, 8)
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt
    body += b"data" + struct.pack("<I", len(data)) + data
    if len(data) % 2:
        body += b"\0"
    with open(path, "wb") as f:
        f.write(b"RIFF" + struct.pack("<I", len(body)) + body)


def trim(samples, threshold=0.02):
    """Drops the near-silent lead-in and tail that speech synthesis leaves."""
    loud = [i for i, s in enumerate(samples) if abs(s) > threshold]
    if not loud:
        return samples
    start = max(0, loud[0] - int(0.01 * RATE))
    end = min(len(samples), loud[-1] + int(0.03 * RATE))
    return samples[start:end]


def biquad(b, a, samples):
    out, x1, x2, y1, y2 = [], 0.0, 0.0, 0.0, 0.0
    for x in samples:
        y = (b[0] * x + b[1] * x1 + b[2] * x2 - a[1] * y1 - a[2] * y2) / a[0]
        x2, x1, y2, y1 = x1, x, y1, y
        out.append(y)
    return out


def k_weighted(samples, rate=RATE):
    """The ear's weighting of broadcast loudness meters (a high shelf, then a high pass),
    designed for the given rate."""
    k = math.tan(math.pi * 1681.974450955533 / rate)
    q = 0.7071752369554196
    vh = 10 ** (3.999843853973347 / 20)
    vb = vh ** 0.4996667741545416
    shelf = biquad([vh + vb * k / q + k * k, 2 * (k * k - vh), vh - vb * k / q + k * k],
                   [1 + k / q + k * k, 2 * (k * k - 1), 1 - k / q + k * k], samples)
    k = math.tan(math.pi * 38.13547087602444 / rate)
    q = 0.5003270373238773
    return biquad([1.0, -2.0, 1.0], [1 + k / q + k * k, 2 * (k * k - 1), 1 - k / q + k * k], shelf)


def loudness(samples, rate=RATE):
    """Loudness of the sound played over and over, in LUFS: the K-weighted mean square of the
    400 ms blocks above the meter's gates (absolute -70 LUFS, then 10 LU below the rest)."""
    samples = list(samples)
    turns = max(2, math.ceil(REPEATED * rate / max(len(samples), 1)))
    power = [v * v for v in k_weighted(samples * (turns + 1), rate)[len(samples):]]
    n, hop = int(BLOCK * rate), int(HOP * rate)
    sums = [0.0]
    for p in power:
        sums.append(sums[-1] + p)
    blocks = [(sums[i + n] - sums[i]) / n for i in range(0, len(power) - n + 1, hop)]

    def lufs(p):
        return -0.691 + 10 * math.log10(max(p, 1e-12))

    heard = [b for b in blocks if lufs(b) > -70]
    if not heard:
        return -70.0
    gate = lufs(sum(heard) / len(heard)) - 10
    return lufs(sum(b for b in heard if lufs(b) > gate) / len([b for b in heard if lufs(b) > gate]))


def limit(samples, most=HEADROOM, attack=0.002, release=0.06, rate=RATE):
    """The peaks held to most: the gain falls over attack seconds before a peak comes and rises
    again over release seconds after it."""
    ahead = max(1, int(attack * rate))
    wanted = [min(1.0, most / abs(v)) if v else 1.0 for v in samples]
    padded = wanted + [1.0] * ahead
    # the lowest gain wanted within the attack ahead, eased in over the attack
    lowest = [min(padded[i:i + ahead + 1]) for i in range(len(samples))]
    eased = [sum(lowest[max(0, i - ahead):i + 1]) / (i + 1 - max(0, i - ahead))
             for i in range(len(samples))]
    rise = 1 / (release * rate)
    out, gain = [], 1.0
    for v, g, w in zip(samples, eased, wanted):
        gain = min(g, w, gain + rise)
        out.append(v * gain)
    return out


def level(samples):
    """Brings the sound to LOUDNESS with its peaks limited to HEADROOM."""
    for _ in range(8):
        gain = 10 ** ((LOUDNESS - loudness(samples)) / 20)
        samples = limit([s * gain for s in samples])
    return samples


def finish(samples, fade_ms=12):
    """Removes any DC offset, normalises to PEAK and fades both ends so nothing clicks."""
    mean = sum(samples) / len(samples)
    samples = [s - mean for s in samples]
    peak = max(abs(s) for s in samples) or 1.0
    samples = [s * PEAK / peak for s in samples]
    n = min(len(samples) // 3, int(fade_ms * RATE / 1000))
    for i in range(n):
        g = 0.5 - 0.5 * math.cos(math.pi * i / n)
        samples[i] *= g
        samples[-1 - i] *= g
    return samples
