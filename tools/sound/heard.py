"""What the player hears of a voice and a tune, for the measuring scripts: a voice as the game's
own converter hands it to the 44.1 kHz mixer, a tune decoded at that rate, and the two mixed at
the game's starting volumes, the tune stepping down under the words as the mixer does it.
Every sox call here is without dither, so each figure comes out the same on every run.
Needs python3-numpy and sox with its MP3 format (libsox-fmt-mp3)."""
import os
import subprocess
import sys

import numpy as np

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from game_tables import platform_constant, starting_volume  # noqa: E402

RATE = 44100


def read_wav(path):
    """A 16-bit or 8-bit mono PCM file with the plain 44-byte header: floats in -1..1, rate."""
    with open(path, "rb") as f:
        data = f.read()
    rate = int.from_bytes(data[24:28], "little")
    bits = int.from_bytes(data[34:36], "little")
    at = data.index(b"data") + 8
    size = int.from_bytes(data[at - 4:at], "little")
    if bits == 8:
        return (np.frombuffer(data[at:at + size], np.uint8).astype(float) - 128) / 128, rate
    return np.frombuffer(data[at:at + size], "<i2").astype(float) / 32768, rate


def converted(converter, sound, tmp):
    """The sound through poo-convert-sound, at RATE."""
    out = os.path.join(tmp, "converted.wav")
    subprocess.run([converter, sound, out, str(RATE)], check=True)
    return read_wav(out)[0]


def tune(path):
    """The tune decoded and, if it is stored at another rate, brought to RATE."""
    pcm = subprocess.run(["sox", "-D", path, "-t", "f32", "-c", "1", "-r", str(RATE), "-"],
                         check=True, capture_output=True).stdout
    return np.frombuffer(pcm, np.float32).astype(float)


def music_gain(duck=True):
    """The tune's gain at the starting music volume, stepped down under speech or not."""
    under = platform_constant("kMusicUnderSpeech") if duck else 0
    return 10 ** ((starting_volume("g_musicVolume") - 10000 + under) / 2000)


def ducking(samples, duck=True):
    """The tune's gain through a spoken line: down over the mixer's ramp, then held."""
    gain = np.full(samples, music_gain(duck))
    ramp = min(samples, int(platform_constant("kMusicDuckDownMs") * RATE / 1000))
    start = music_gain(False)
    gain[:ramp] = start * (gain[0] / start) ** (np.arange(ramp) / max(ramp, 1))
    return gain


def voice_over_tune(voice, music, at_seconds, duck=True):
    """The voice at full sound volume over the tune from at_seconds on, as the mixer adds them."""
    start = int(at_seconds * RATE)
    part = np.resize(np.roll(music, -start), len(voice))
    return np.clip(voice + part * ducking(len(voice), duck), -1, 1)
