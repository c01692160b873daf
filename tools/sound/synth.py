"""The synthesised effects: belch, gulp, beeps, sobs, faints, munching, the secret jingle."""
import math
import random

import oscillator
from wav import RATE

# The wave names of our effects, as the band-limited oscillator knows them.
WAVES = {"square": "pulse", "saw": "saw", "triangle": "triangle"}


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def tone(freq_at, seconds, wave="sine", amp_at=None, phase=0.0):
    """An oscillator whose frequency and level follow functions of time (0..1 of the note)."""
    n = int(seconds * RATE)
    freqs = [freq_at(i / n) for i in range(n)]
    table = None if wave == "sine" else oscillator.cycle(WAVES[wave], max(freqs), RATE)
    out = []
    for i in range(n):
        phase += freqs[i] / RATE
        v = math.sin(2 * math.pi * (phase % 1.0)) if table is None else oscillator.read(table, phase)
        out.append(v * (amp_at(i / n) if amp_at else 1.0))
    return out


def noise(seconds, rng, amp_at=None, smooth=0.0):
    """White noise, optionally low-passed by a one-pole filter (smooth 0..0.99)."""
    n = int(seconds * RATE)
    out, y = [], 0.0
    for i in range(n):
        y = smooth * y + (1 - smooth) * rng.uniform(-1, 1)
        out.append(y * (amp_at(i / n) if amp_at else 1.0))
    return out


def add(a, b, at=0):
    out = list(a) + [0.0] * max(0, at + len(b) - len(a))
    for i, v in enumerate(b):
        out[at + i] += v
    return out


def env(attack, release):
    def f(t):
        if t < attack:
            return t / attack
        if t > 1 - release:
            return max(0.0, (1 - t) / release)
        return 1.0
    return f


def beep():
    return tone(lambda t: 1320 if t < 0.45 else 1760, 0.12, "square", env(0.05, 0.3))


def burp():
    rng = random.Random(10)
    n = int(0.9 * RATE)
    buzz = oscillator.cycle("buzz", 106, RATE)
    out, phase = [], 0.0
    for i in range(n):
        t = i / n
        # a low glottal buzz that wobbles in pitch, with rasp on top
        f = 78 + 22 * math.sin(2 * math.pi * 5.5 * t) - 30 * t + rng.uniform(-6, 6)
        phase += f / RATE
        pulse = oscillator.read(buzz, phase)
        rasp = rng.uniform(-1, 1) * 0.25
        a = min(1.0, t * 25) * (1 - t) ** 0.6
        out.append((pulse + rasp * pulse) * a)
    return out


def swallow():
    gulp = tone(lambda t: 420 - 300 * t, 0.12, "sine", env(0.1, 0.4))
    gulp2 = tone(lambda t: 300 - 220 * t, 0.16, "sine", env(0.1, 0.5))
    plop = tone(lambda t: 900 * (1 - t) + 200, 0.06, "triangle", env(0.05, 0.8))
    return add(add(gulp, gulp2, int(0.13 * RATE)), plop, int(0.3 * RATE))


def cry():
    out = []
    for k, (f0, dur) in enumerate([(620, 0.38), (560, 0.34), (700, 0.9)]):
        vib = 7 + k

        def freq(t, f0=f0, vib=vib):
            return f0 * (1 - 0.25 * t) + 25 * math.sin(2 * math.pi * vib * t * dur * 2)
        sob = tone(freq, dur, "saw", env(0.08, 0.35))
        out += [s * 0.7 for s in sob] + silence(0.06)
    return out


def faint(base, seconds):
    """A falling slide whistle and a soft thump on the floor."""
    slide = tone(lambda t: base * (2 ** (-2.2 * t)), seconds, "triangle", env(0.03, 0.1))
    slide = [s * (1 + 0.3 * math.sin(2 * math.pi * 9 * i / RATE)) for i, s in enumerate(slide)]
    rng = random.Random(int(base))
    thump = tone(lambda t: 90 - 50 * t, 0.22, "sine", lambda t: (1 - t) ** 2)
    thump = add(thump, noise(0.12, rng, lambda t: (1 - t) ** 3 * 0.5, 0.8))
    return add(slide, thump, len(slide) - int(0.02 * RATE))


def vorp_eat():
    """Three big munches and a satisfied gulp."""
    rng = random.Random(3)
    out = []
    for k in range(3):
        crunch = noise(0.09, rng, lambda t: (1 - t) ** 2, 0.35)
        body = tone(lambda t, k=k: 180 + 40 * k - 100 * t, 0.14, "square", lambda t: (1 - t) ** 1.5 * 0.5)
        out += add(body, crunch) + silence(0.05)
    return out + swallow()


def jingle():
    """Our secret-walk reward: a bright rising arpeggio that lands on a held chord."""
    notes = [(72, 0.09), (76, 0.09), (79, 0.09), (84, 0.09), (83, 0.09), (79, 0.09),
             (81, 0.12), (86, 0.12), (88, 0.6)]
    out = []
    for midi, dur in notes:
        f = 440 * 2 ** ((midi - 69) / 12)
        lead = tone(lambda t, f=f: f, dur, "square", env(0.02, 0.4))
        harm = tone(lambda t, f=f: f * 1.5, dur, "triangle", env(0.02, 0.5))
        out += [0.6 * a + 0.3 * b for a, b in zip(lead, harm)]
    return out
