"""Sample helpers and the 8-bit mono WAV writer the game's sound slots expect."""
import math
import struct

RATE = 11025
PEAK = 0.89  # about -1 dBFS, clear of clipping after rounding to 8 bits


def write_wav(path, samples):
    """samples: floats in -1..1. Written as unsigned 8-bit PCM, mono, 11025 Hz."""
    data = bytes(max(1, min(255, 128 + int(round(s * 127)))) for s in samples)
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
