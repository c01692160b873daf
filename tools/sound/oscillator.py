"""Band-limited oscillators for the effects and the tunes.

A naive square or saw jumps between samples, and its harmonics above half the sample rate fold
back as off-key tones. Here one cycle of each wave is built from only the harmonics that fit,
for the highest pitch a note reaches, and read back at any phase.
"""
import math

SIZE = 1024       # points in one cycle; reading between them stays 80 dB clean
TOP = 0.45        # harmonics up to this fraction of the sample rate
_cycles = {}
_SINE = [math.sin(2 * math.pi * i / SIZE) for i in range(SIZE)]
_COSINE = [math.cos(2 * math.pi * i / SIZE) for i in range(SIZE)]


def _harmonic(wave, k, duty):
    """(sine, cosine) amplitudes of harmonic k of a wave that runs over phases 0..1."""
    if wave == "pulse":
        a = 4 / (math.pi * k) * math.sin(math.pi * k * duty)
        return a * math.sin(math.pi * k * duty), a * math.cos(math.pi * k * duty)
    if wave == "saw":  # rising from -1 to 1
        return -2 / (math.pi * k), 0.0
    if wave == "triangle":  # -1 at phase 0, 1 at phase 0.5
        return 0.0, (-8 / (math.pi * k) ** 2 if k % 2 else 0.0)
    if wave == "buzz":  # a glottal pulse: exp(-9 x phase), as a throat makes it
        c = (1 - math.exp(-9)) / complex(9, 2 * math.pi * k) * 2
        return -c.imag, c.real
    raise ValueError(wave)


def cycle(wave, top_hertz, rate, duty=0.5):
    """One cycle of the wave, holding the harmonics that stay under TOP x rate at top_hertz."""
    count = max(1, int(TOP * rate / max(top_hertz, 1.0)))
    key = (wave, count, duty)
    if key not in _cycles:
        table = [0.0] * SIZE
        for k in range(1, count + 1):
            s, c = _harmonic(wave, k, duty)
            for i in range(SIZE):
                at = (k * i) % SIZE
                table[i] += s * _SINE[at] + c * _COSINE[at]
        _cycles[key] = table + table[:1]
    return _cycles[key]


def read(table, phase):
    """The cycle's value at a phase 0..1, between its points by a straight line."""
    at = (phase % 1.0) * SIZE
    i = int(at)
    return table[i] + (table[i + 1] - table[i]) * (at - i)
