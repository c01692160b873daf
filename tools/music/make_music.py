"""Composes and renders the four tunes into assets/music/ (WAV, then lame to MP3).

The sequencer plays at the sound card's 44,100 Hz, so that no resampler stands between the file
and the player and the pulses and hats keep their top octave; each tune is then shaped with sox
to leave room around 1 to 3 kHz for the voices. A looping tune is filtered round its loop: its
end runs on into its start, and its start follows its end.
"""
import os
import re
import subprocess
import sys
import tempfile
import wave

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sequencer import Song  # noqa: E402

GROOVE = "x.hhs.hhk.hks.ho"
GROOVE_FILL = "x.hhs.hhk.s.ssss"
OPEN_GROOVE = "x.hos.hhx.hks.ho"
STRAIGHT = "k.h.s.h.k.h.s.h."
STRAIGHT_FILL = "k.h.s.h.k.s.s.ss"
SKIP = "k.h.s.hkk.h.s.h."
SPARSE = "k...h.h.k...h.h."
HATS = "..h...h...h...h."
# A drum roll that thickens bar by bar into the return.
ROLL = ["k...s...k...s...", "k.s.k.s.k.s.k.s.", "kssskssskssskss.", "ssssssssssssssss"]

# Cooking: the bouncy tune that loops through a game.
COOK_CHORDS_A = ["C", "Am", "F", "G", "C", "Am", "Dm/G", "C"]
COOK_A = ["e5.1 g5.1 c6.2 b5.1 g5.1 e5.2", "a5.1 c6.1 e6.2 d6.1 c6.1 a5.2",
          "f5.1 a5.1 c6.1 a5.1 g5.2 f5.2", "d5.1 g5.1 b5.2 a5.2 g5.2",
          "e5.1 g5.1 c6.2 d6.1 e6.1 c6.2", "a5.2 e5.1 a5.1 c6.2 b5.2",
          "a5.1 f5.1 d5.2 g5.1 b5.1 d6.2", "c6.4 r.2 g5.1 g5.1"]
COOK_CHORDS_B = ["F", "G", "Em", "Am", "F", "G", "C", "C"]
COOK_B = ["a5.2 c6.1 a5.1 f5.2 a5.2", "b5.2 d6.1 b5.1 g5.2 b5.2",
          "g5.1 b5.1 e6.2 d6.1 b5.1 g5.2", "a5.1 c6.1 e6.2 c6.2 a5.2",
          "f5.1 a5.1 c6.1 f6.1 e6.2 c6.2", "d6.1 c6.1 b5.1 a5.1 g5.2 d5.2",
          "e5.1 g5.1 c6.1 e6.1 d6.2 b5.2", "c6.6 r.2"]
COOK_BREAK_CHORDS = ["Am", "F", "Dm", "G", "C", "E7", "Am", "G"]
COOK_BREAK = ["a4.3 c5.1 e5.4", "f5.2 e5.1 c5.1 a4.4", "d5.3 f5.1 a5.2 g5.2", "g5.6 r.2",
              "e5.2 g5.2 c6.3 b5.1", "g#5.4 b5.2 e5.2", "a5.3 g5.1 e5.2 c5.2", "d5.4 b4.4"]
COOK_BUILD_CHORDS = ["F", "G", "Am", "A7"]
COOK_BUILD = ["f5.1 g5.1 a5.1 c6.1 a5.1 c6.1 f6.2", "g5.1 a5.1 b5.1 d6.1 b5.1 d6.1 g6.2",
              "a5.1 c6.1 e6.1 a6.1 e6.1 c6.1 a5.1 c6.1", "a5.2 c#6.2 e6.2 g6.2"]
# The opening's call, a long note each half bar over the sparse drums.
COOK_CALL = ["c5.4 e5.4", "a4.4 c5.4", "f4.4 a4.4", "g4.2 b4.2 d5.4"]
# Out of the return's key and back into the opening's.
COOK_TURN_CHORDS = ["G", "A", "F", "G"]
COOK_TURN = ["b5.2 d6.2 g6.3 f#6.1", "e6.2 c#6.2 a5.4", "a5.1 c6.1 f6.2 e6.1 d6.1 c6.2",
             "b5.2 d6.2 g5.4"]

# Title theme.
THEME_CHORDS_A = ["F", "Dm", "Bb", "C", "F", "Dm", "Gm/C", "F"]
THEME_A = ["c5.2 f5.2 a5.3 g5.1", "f5.2 d5.2 a4.4", "bb4.1 d5.1 f5.2 bb5.3 a5.1", "g5.2 e5.2 c5.4",
           "c5.1 f5.1 a5.2 c6.3 bb5.1", "a5.2 f5.2 d5.4", "g5.2 bb5.2 a5.1 g5.1 e5.2", "f5.6 r.2"]
THEME_CHORDS_B = ["Bb", "C", "Am", "Dm", "Bb", "C", "F", "F"]
THEME_B = ["d6.3 c6.1 bb5.2 f5.2", "c6.3 bb5.1 a5.2 g5.2", "a5.3 g5.1 e5.2 c5.2", "d5.2 f5.2 a5.4",
           "bb5.2 a5.1 g5.1 f5.2 d5.2", "e5.2 g5.2 c6.2 e6.2", "f6.4 c6.2 a5.2", "f5.6 r.2"]

# High-score table.
HIGH_CHORDS = ["G", "Em", "C", "D", "G", "Em", "C", "D"]
HIGH_A = ["d5.1 g5.1 b5.1 d6.1 b5.2 g5.2", "e5.1 g5.1 b5.1 e6.1 d6.2 b5.2",
          "c6.2 e6.2 d6.1 c6.1 b5.1 a5.1", "a5.2 f#5.2 d5.4",
          "g5.1 b5.1 d6.2 g6.2 f#6.1 e6.1", "e6.2 b5.2 g5.2 e5.2",
          "c6.1 b5.1 a5.1 g5.1 a5.2 d6.2", "d6.4 c6.2 a5.2"]
HIGH_END = HIGH_A[:6] + ["c6.1 e6.1 g6.2 f#6.2 d6.2", "g6.6 r.2"]
HIGH_END_CHORDS = HIGH_CHORDS[:7] + ["G"]

# How loud the sections are played: the full band at 1, a break about 6 dB down.
BREAK = 0.56


def section(song, chords, tune, pattern, bars=None, fill=None, style="oompah", **lead):
    """One section at the song's cursor: its chords, its drums (a fill in its last bar), its
    lead; the cursor then stands after it."""
    bars = bars or len(chords)
    song.chords(chords, style=style, transpose=lead.get("transpose", 0))
    patterns = pattern if isinstance(pattern, list) else [pattern] * bars
    if fill:
        patterns = patterns[:-1] + [fill]
    for bar, beat in enumerate(patterns):
        if beat:
            song.advance(bar)
            song.beat(1, beat, gain=0.3 if beat == HATS else 0.5)
            song.advance(-bar)
    if tune:
        song.melody(tune, **lead)
    song.advance(bars)


def cooking():
    """The tune that loops through a game: a sparse opening that builds into its first verse, a
    second, a quiet break, a drum roll into the first verse a tone higher, and a turn back into
    the opening's key."""
    song = Song(bpm=136, bars=44, seed=7, loop=True)
    song.shape([(0, 0.55), (4, 0.85), (4.01, 1.0), (20, 1.0), (20.01, BREAK), (28, BREAK),
                (32, 1.0), (44, 1.0)])
    section(song, COOK_CHORDS_A[:4], COOK_CALL, SPARSE, duty=0.5, gain=0.2)
    section(song, COOK_CHORDS_A, COOK_A, GROOVE, fill=GROOVE_FILL, duty=0.25)
    section(song, COOK_CHORDS_B, COOK_B, SKIP, fill=STRAIGHT_FILL, duty=0.5)
    section(song, COOK_BREAK_CHORDS, COOK_BREAK, HATS, style="held", duty=0.125, gain=0.34)
    section(song, COOK_BUILD_CHORDS, COOK_BUILD, ROLL, duty=0.25, gain=0.24)
    section(song, COOK_CHORDS_A, COOK_A, OPEN_GROOVE, fill=GROOVE_FILL, duty=0.5, transpose=2)
    song.advance(-8)
    song.melody(COOK_A, transpose=-10, duty=0.25, gain=0.1)
    song.advance(8)
    section(song, COOK_TURN_CHORDS, COOK_TURN, GROOVE, fill=GROOVE_FILL, duty=0.25)
    return song


def theme():
    """The title theme, looped by the menu: its first verse builds from a whisper, the second is
    a quiet break, and the first comes back in full, turning back into the start."""
    song = Song(bpm=112, bars=24, seed=3, loop=True)
    song.shape([(0, 0.5), (4, 1.0), (8, 1.0), (8.01, BREAK), (14, BREAK), (16, 0.8), (16.01, 1.0),
                (24, 1.0)])
    section(song, THEME_CHORDS_A, THEME_A, [SPARSE] * 4 + [STRAIGHT] * 4, duty=0.25, vibrato=0.01)
    section(song, THEME_CHORDS_B, THEME_B, HATS, style="held", duty=0.5, vibrato=0.01)
    section(song, THEME_CHORDS_A, THEME_A, STRAIGHT, fill=STRAIGHT_FILL, duty=0.125, vibrato=0.01)
    song.advance(-8)
    song.melody(THEME_A, transpose=-12, duty=0.5, gain=0.08)
    return song


def game_over():
    # Played once: a moment of silence first, so that the little of its start the mixer plays on
    # into at its end is never heard. It swells into its fall and dies away on its last chord.
    song = Song(bpm=84, bars=2.3, seed=5, lead_in=0.1)
    song.shape([(0, 0.7), (0.5, 1.0), (1.2, 1.0), (2.3, 0.25)])
    song.chords(["Cm", "Fm/G"], style="held", octave=2, arp_gain=0.05)
    song.melody(["g5.2 f5.2 eb5.2 d5.2", "c5.1 b4.1 c5.6"], duty=0.5, vibrato=0.02)
    song.melody(["eb5.2 d5.2 c5.2 b4.2", "g4.2 f4.2 eb4.4"], duty=0.25, gain=0.12)
    song.beat(1, "k...............")
    song.die_away(0.8, 0.03)
    return song


def high_score():
    """The table's tune, looped by its screen: a verse that builds, a quiet break, and its
    closing verse back in full, whose last bar leads back into the first."""
    song = Song(bpm=124, bars=16, seed=9, loop=True)
    song.shape([(0, 0.55), (4, 1.0), (8, 1.0), (8.01, BREAK), (12, BREAK), (12.01, 1.0), (16, 1.0)])
    section(song, HIGH_CHORDS[:4], HIGH_A[:4], SPARSE)
    section(song, HIGH_CHORDS[4:], HIGH_A[4:], GROOVE)
    section(song, HIGH_END_CHORDS[:4], HIGH_END[:4], HATS, style="held", duty=0.125, gain=0.34)
    section(song, HIGH_END_CHORDS[4:], HIGH_END[4:], GROOVE, fill=GROOVE_FILL, duty=0.5)
    song.advance(-4)
    song.melody(HIGH_END[4:], transpose=-12, duty=0.25, gain=0.1)
    return song


TUNES = {"theme.mp3": theme, "cooking.mp3": cooking, "gameover.mp3": game_over, "highscore.mp3": high_score}


BIT_RATE = "112"
# A gentle dip where speech carries its words, so that the voices stand clear of the tune.
ROOM_FOR_VOICES = ["equalizer", "1300", "1.1q", "-5", "equalizer", "2600", "1.1q", "-4"]
# The drums' and accents' peaks held down, and the tune brought up under them, so that it is
# heard at the loudness of other games' music at the game's own volume; quieter sections, below
# the knee, keep their distance from the loud ones.
LOUDER = ["compand", "0.002,0.1", "6:-14,-14,0,-5", "0", "-90", "0.002"]
# Then the peaks where the parts happen to meet, LIMITED dB of them, taken off by a limiter that
# sees them coming LIMIT_SECONDS ahead and lets go as slowly.
LIMITED = 6.0
LIMIT_SECONDS = 0.005
# Every tune at one loudness, in LUFS, so that none is louder than another at one music volume,
# as near as its peaks allow: they stay PEAK dBFS below full scale, for the encoder's overshoot.
LOUDNESS = -13.0
PEAK = -2.8
K_WEIGHTING = ["highpass", "38.1", "0.5q", "treble", "4", "1681.97", "0.7072q"]


def stat(path, name, effects=()):
    stats = subprocess.run(["sox", "-D", path, "-n", *effects, "stats"], check=True,
                           capture_output=True, text=True).stderr
    return float(re.search(name + r" dB\s+(-?[\d.]+)", stats).group(1))


def levelling(path):
    """The gain that brings the tune to LOUDNESS as a meter hears it (the mean square of its
    K-weighted samples), or its peaks to PEAK."""
    heard = stat(path, "RMS lev", K_WEIGHTING) - 0.691
    return 10 ** (min(LOUDNESS - heard, PEAK - stat(path, "Pk lev")) / 20)
WRAP_SECONDS = 2  # of the tune on either side, so that its filters meet their own loop


def frames(path):
    with wave.open(path) as w:
        return w.getframerate(), w.readframes(w.getnframes())


def write_frames(path, rate, data):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(data)


def make_room(song_wav, out_wav, loop, tmp):
    """The song with room for the voices; a loop as one turn of itself."""
    rate, data = frames(song_wav)
    wrap = WRAP_SECONDS * rate * 2
    around = (data[-wrap:], data[:wrap]) if loop else (bytes(wrap), bytes(wrap))
    wrapped = os.path.join(tmp, "wrapped.wav")
    write_frames(wrapped, rate, around[0] + data + around[1])
    shaped = os.path.join(tmp, "shaped.wav")
    subprocess.run(["sox", "-D", wrapped, "-b", "16", shaped, *ROOM_FOR_VOICES, *LOUDER],
                   check=True)
    _, done = frames(shaped)
    write_frames(out_wav, rate, limited(done, rate)[wrap:wrap + len(data)])


def limited(data, rate):
    """The 16-bit samples with their top LIMITED dB held down: each sample's gain is the lowest
    any peak within LIMIT_SECONDS wants, eased over half that."""
    x = np.frombuffer(data, dtype="<i2").astype(np.float64)
    most = np.abs(x).max() * 10 ** (-LIMITED / 20)
    want = np.minimum(1.0, most / np.maximum(np.abs(x), 1e-9))
    reach = int(LIMIT_SECONDS * rate)
    padded = np.pad(want, reach, constant_values=1.0)
    lowest = np.lib.stride_tricks.sliding_window_view(padded, 2 * reach + 1).min(axis=1)
    half = reach // 2
    eased = np.convolve(np.pad(lowest, half, mode="edge"), np.ones(2 * half + 1) / (2 * half + 1),
                        "valid")
    return np.round(x * np.minimum(eased, want)).astype("<i2").tobytes()


def main(root):
    out_dir = os.path.join(root, "assets", "music")
    os.makedirs(out_dir, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        for name, compose in TUNES.items():
            song = compose()
            wav = os.path.join(tmp, name + ".wav")
            song.write_wav(wav)
            roomy = os.path.join(tmp, name + ".roomy.wav")
            make_room(wav, roomy, song.mix.loop, tmp)
            subprocess.run(["lame", "--quiet", "-m", "m", "-b", BIT_RATE, "--scale",
                            "%.4f" % levelling(roomy), roomy,
                            os.path.join(out_dir, name)], check=True)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", ".."))
