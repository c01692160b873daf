"""A small chiptune sequencer: lead, arpeggio, oom-pah bass and drums.

A song is a tempo, chord names per bar and melody bars written as
"note+octave.length" tokens with lengths in eighth notes ("c5.2 r.1 f#5.1"), and a shape: how
loud each bar is played, so that a tune can build, break and come back.
"""
import math
import os
import random
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "sound"))
import oscillator  # noqa: E402

RATE = 44100  # the sound card's own rate: the pulses and hats keep their top octave
SEMITONE = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}
CHORD_SHAPES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "dim": (0, 3, 6)}


def midi_of(name):
    """'f#5' -> MIDI number; octave 4 holds middle C (60)."""
    n = SEMITONE[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        n += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + n


def freq(midi):
    return 440.0 * 2 ** ((midi - 69) / 12)


def parse_bar(text):
    notes, pos = [], 0
    for token in text.split():
        name, length = token.split(".")
        length = int(length)
        if name != "r":
            notes.append((pos, length, midi_of(name)))
        pos += length
    if pos != 8:
        raise ValueError("bar does not fill 8 eighths: %r" % text)
    return notes


def chord_notes(name):
    """'F#m' -> root pitch class and the chord's intervals."""
    root = SEMITONE[name[0].lower()]
    rest = name[1:]
    if rest[:1] in ("#", "b"):
        root += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return root % 12, CHORD_SHAPES[rest]


class Mix:
    """One mono mix. A looping mix lets what rings past its end go on at its start, so that the
    end flows into the beginning with nothing cut off."""

    def __init__(self, seconds, loop=False):
        self.buf = [0.0] * int(seconds * RATE)
        self.loop = loop

    def add(self, start, samples, gain):
        s = int(start * RATE)
        buf = self.buf
        n = len(buf)
        end = s + len(samples) if self.loop else min(n, s + len(samples))
        for i in range(s, end):
            buf[i % n] += samples[i - s] * gain


def pulse(f, seconds, duty, vibrato=0.0, decay=0.6):
    n = int(seconds * RATE)
    out, phase = [0.0] * n, 0.0
    wave = oscillator.cycle("pulse", f * (1 + vibrato), RATE, duty)
    attack, release = int(0.004 * RATE), min(n // 2, int(0.03 * RATE))
    for i in range(n):
        t = i / RATE
        fv = f * (1 + vibrato * math.sin(2 * math.pi * 5.5 * t) * min(1.0, t * 4))
        phase = (phase + fv / RATE) % 1.0
        level = decay + (1 - decay) * math.exp(-t * 8)
        if i < attack:
            level *= i / attack
        if i > n - release:
            level *= (n - i) / release
        out[i] = oscillator.read(wave, phase) * level
    return out


def triangle(f, seconds):
    n = int(seconds * RATE)
    out, phase = [0.0] * n, 0.0
    wave = oscillator.cycle("triangle", f, RATE)
    release = min(n // 2, int(0.02 * RATE))
    for i in range(n):
        phase = (phase + f / RATE) % 1.0
        level = 1.0 if i < n - release else (n - i) / release
        out[i] = oscillator.read(wave, phase) * level
    return out


def kick():
    n = int(0.14 * RATE)
    out, phase = [0.0] * n, 0.0
    for i in range(n):
        t = i / n
        phase += (50 + 110 * (1 - t) ** 3) / RATE
        out[i] = math.sin(2 * math.pi * phase) * (1 - t) ** 1.5
    return out


def snare(rng):
    n = int(0.11 * RATE)
    out, low = [0.0] * n, 0.0
    for i in range(n):
        t = i / n
        w = rng.uniform(-1, 1)
        low = 0.6 * low + 0.4 * w
        out[i] = ((w - low) * 0.8 + 0.4 * math.sin(2 * math.pi * 190 * i / RATE)) * (1 - t) ** 2
    return out


def hat(rng, seconds=0.035):
    n = int(seconds * RATE)
    out, low = [0.0] * n, 0.0
    for i in range(n):
        w = rng.uniform(-1, 1)
        low = 0.3 * low + 0.7 * w
        out[i] = (w - low) * (1 - i / n) ** 3
    return out


class Song:
    """Renders a song section by section into one mono mix."""

    def __init__(self, bpm, bars, seed=1, loop=False, lead_in=0.0):
        """lead_in: seconds of silence before the first note, for a tune that plays once."""
        self.eighth = 30.0 / bpm
        self.bar = 8 * self.eighth
        self.lead_in = lead_in
        self.mix = Mix(lead_in + bars * self.bar + (0.0 if loop else 0.001), loop)
        self.rng = random.Random(seed)
        self.drums = {"k": kick(), "s": snare(self.rng), "h": hat(self.rng), "o": hat(self.rng, 0.12)}
        self.cursor = 0
        self.levels = [(0.0, 1.0)]

    def shape(self, points):
        """How loud the song is played: (bar, level) points, a straight line between them, each
        note at the level of the moment it starts."""
        self.levels = sorted(points)

    def level_at(self, seconds):
        bar = (seconds - self.lead_in) / self.bar
        points = self.levels
        if bar <= points[0][0]:
            return points[0][1]
        for (b0, l0), (b1, l1) in zip(points, points[1:]):
            if bar < b1:
                return l0 + (l1 - l0) * (bar - b0) / (b1 - b0)
        return points[-1][1]

    def add(self, start, samples, gain):
        self.mix.add(start, samples, gain * self.level_at(start))

    def die_away(self, from_bar, to_level=0.2):
        """The whole mix falls from its full level at from_bar to to_level at its end, held
        notes and all: the close of a tune that ends a scene."""
        buf = self.mix.buf
        start = int((self.lead_in + from_bar * self.bar) * RATE)
        for i in range(start, len(buf)):
            buf[i] *= 1 - (1 - to_level) * (i - start) / max(1, len(buf) - start)

    def melody(self, bars, transpose=0, duty=0.25, gain=0.30, vibrato=0.006):
        for i, text in enumerate(bars):
            t0 = (self.cursor + i) * self.bar
            for pos, length, midi in parse_bar(text):
                dur = length * self.eighth * 0.92
                self.add(self.lead_in + t0 + pos * self.eighth, pulse(freq(midi + transpose), dur, duty, vibrato), gain)

    def chords(self, names, style="oompah", octave=2, arp=True, gain=0.28, arp_gain=0.08, transpose=0):
        """One chord name per bar ("Dm/G" splits a bar in two): bass line and arpeggio."""
        for i, bar_chords in enumerate(names):
            t0 = (self.cursor + i) * self.bar
            halves = bar_chords.split("/")
            for h, name in enumerate(halves):
                root, shape = chord_notes(name)
                root += transpose
                span = 8 // len(halves)
                start = self.lead_in + t0 + h * span * self.eighth
                base = 12 * (octave + 1) + root
                if style == "oompah":
                    for beat in range(span // 2):
                        note = base if beat % 2 == 0 else base + 7 - 12 * (base + 7 > 12 * (octave + 2))
                        self.add(start + beat * 2 * self.eighth,
                                     triangle(freq(note), self.eighth * (2.1 if self.mix.loop else 1.6)), gain)
                else:
                    self.add(start, triangle(freq(base), span * self.eighth * 0.95), gain)
                if arp:
                    tones = [base + 24 + s for s in shape] + [base + 36]
                    for k in range(span * 2):
                        note = tones[k % len(tones)]
                        self.add(start + k * self.eighth / 2,
                                     pulse(freq(note), self.eighth / 2 * 0.8, 0.125, 0, 0.3), arp_gain)

    def beat(self, bars, pattern, gain=0.5):
        """pattern: 16 steps per bar, k kick, s snare, h hat, o open hat, x kick+hat."""
        step = self.eighth / 2
        for b in range(bars):
            t0 = (self.cursor + b) * self.bar
            for i, ch in enumerate(pattern):
                for hit in ("kh" if ch == "x" else ch):
                    if hit in self.drums:
                        level = gain * (0.35 if hit in "ho" else 1.0)
                        self.add(self.lead_in + t0 + i * step, self.drums[hit], level)

    def advance(self, bars):
        self.cursor += bars

    def write_wav(self, path):
        buf = self.mix.buf
        peak = max(abs(v) for v in buf) or 1.0
        scale = 0.89 * 32767 / peak
        fade = 0 if self.mix.loop else int(0.01 * RATE)
        data = bytearray()
        for i, v in enumerate(buf):
            g = min(1.0, i / fade, (len(buf) - 1 - i) / fade) if fade else 1.0
            data += struct.pack("<h", int(round(v * scale * g)))
        header = struct.pack("<4sI4s4sIHHIIHH4sI", b"RIFF", 36 + len(data), b"WAVE", b"fmt ", 16,
                             1, 1, RATE, RATE * 2, 2, 16, b"data", len(data))
        with open(path, "wb") as f:
            f.write(header + data)
