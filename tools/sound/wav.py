"""Sample helpers and the 8-bit mono WAV writer the game's sound slots expect."""
import math
import random
import struct

RATE = 11025
PEAK = 0.89  # about -1 dBFS, clear of clipping after rounding to 8 bits
# Every effect is levelled to the same loudness on its loudest 400 ms, in LUFS, with its peaks at
# most HEADROOM of full scale: two effects together, or one over the music at its default
# level, then add up without clipping in the mixer.
LOUDNESS = -20.5
HEADROOM = 0.49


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
    """Loudness of the loudest 400 ms, in LUFS; a shorter sound counts as padded with silence."""
    n = int(0.4 * rate)
    power = [v * v for v in k_weighted(list(samples) + [0.0] * n, rate)]
    window = sum(power[:n])
    loudest = window
    for i in range(n, len(power)):
        window += power[i] - power[i - n]
        loudest = max(loudest, window)
    return -0.691 + 10 * math.log10(max(loudest / n, 1e-12))


def level(samples):
    """Brings the sound to LOUDNESS, or as near as its peaks allow within HEADROOM."""
    gain = 10 ** ((LOUDNESS - loudness(samples)) / 20)
    peak = max(abs(s) for s in samples) or 1.0
    return [s * min(gain, HEADROOM / peak) for s in samples]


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
