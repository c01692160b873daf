"""A loudness meter as broadcast meters measure (K-weighting, gated 400 ms blocks, 3 s short-term
loudness), for the measuring scripts: integrated loudness, loudness range and true peak of a
mono signal. Needs python3-numpy."""
import math

import numpy as np

RATE = 44100
IMPULSE = 1 << 16  # samples of the weighting's impulse response: its tail is gone well before


def biquad(b, a, x):
    b = [v / a[0] for v in b]
    a = [v / a[0] for v in a]
    y = [0.0] * len(x)
    x1 = x2 = y1 = y2 = 0.0
    for i, v in enumerate(x):
        out = b[0] * v + b[1] * x1 + b[2] * x2 - a[1] * y1 - a[2] * y2
        x2, x1, y2, y1 = x1, v, y1, out
        y[i] = out
    return y


def weighting(rate):
    """The impulse response of the two K-weighting stages (a high shelf, then a high pass)."""
    k = math.tan(math.pi * 1681.974450955533 / rate)
    q = 0.7071752369554196
    vh = 10 ** (3.999843853973347 / 20)
    vb = vh ** 0.4996667741545416
    shelf_b = [vh + vb * k / q + k * k, 2 * (k * k - vh), vh - vb * k / q + k * k]
    shelf_a = [1 + k / q + k * k, 2 * (k * k - 1), 1 - k / q + k * k]
    k = math.tan(math.pi * 38.13547087602444 / rate)
    q = 0.5003270373238773
    high_a = [1 + k / q + k * k, 2 * (k * k - 1), 1 - k / q + k * k]
    impulse = [1.0] + [0.0] * (IMPULSE - 1)
    return np.array(biquad([1.0, -2.0, 1.0], high_a, biquad(shelf_b, shelf_a, impulse)))


def k_weighted(x, rate=RATE):
    n = 1 << (len(x) + IMPULSE).bit_length()
    return np.fft.irfft(np.fft.rfft(x, n) * np.fft.rfft(weighting(rate), n), n)[:len(x)]


def lufs(power):
    return -0.691 + 10 * np.log10(np.maximum(power, 1e-20))


def windows(power, seconds, hop, rate):
    n, step = int(seconds * rate), int(hop * rate)
    sums = np.concatenate([[0.0], np.cumsum(power)])
    starts = np.arange(0, len(power) - n + 1, step)
    return (sums[starts + n] - sums[starts]) / n


def integrated(x, rate=RATE):
    """Integrated loudness, LUFS: 400 ms blocks a quarter apart, gated at -70 LUFS and 10 LU
    below the rest."""
    blocks = windows(k_weighted(x, rate) ** 2, 0.4, 0.1, rate)
    blocks = blocks[lufs(blocks) > -70]
    if len(blocks) == 0:
        return -70.0
    kept = blocks[lufs(blocks) > lufs(blocks.mean()) - 10]
    return float(lufs(kept.mean()))


def loudness_range(x, rate=RATE):
    """Loudness range, LU: from the 10th to the 95th percentile of the 3 s short-term loudness,
    gated at -70 LUFS and 20 LU below the rest."""
    short = windows(k_weighted(x, rate) ** 2, 3.0, 0.1, rate)
    short = short[lufs(short) > -70]
    if len(short) == 0:
        return 0.0
    kept = lufs(short[lufs(short) > lufs(short.mean()) - 20])
    return float(np.percentile(kept, 95) - np.percentile(kept, 10))


def true_peak(x, rate=RATE, over=4, chunk=1 << 16):
    """The highest level between the samples too, dBFS: the signal four times oversampled."""
    peak = 0.0
    for start in range(0, len(x), chunk):
        part = x[max(0, start - 64):start + chunk + 64]
        spectrum = np.fft.rfft(part)
        fine = np.fft.irfft(spectrum, len(part) * over) * over
        peak = max(peak, float(np.abs(fine).max()))
    return 20 * math.log10(max(peak, 1e-9))
