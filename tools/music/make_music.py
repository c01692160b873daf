"""Composes and renders the four tunes into assets/music/ (WAV, then lame to MP3).

The sequencer plays at 22,050 Hz, the band of our chip sound; each tune is then raised to the
sound card's 44,100 Hz by sox's steepest converter, so that no resampler stands between the file
and the player, and shaped to leave room around 1 to 3 kHz for the voices. A looping tune is
filtered round its loop: its end runs on into its start, and its start follows its end.
"""
import os
import subprocess
import sys
import tempfile
import wave

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sequencer import Song  # noqa: E402

GROOVE = "x.hhs.hhk.hks.ho"
GROOVE_FILL = "x.hhs.hhk.s.ssss"
STRAIGHT = "k.h.s.h.k.h.s.h."
STRAIGHT_FILL = "k.h.s.h.k.s.s.ss"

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
COOK_BRIDGE_CHORDS = ["Am", "F", "Dm", "G"]
COOK_BRIDGE = ["e6.1 r.1 e6.1 d6.1 c6.2 a5.2", "c6.1 r.1 c6.1 a5.1 f5.2 a5.2",
               "d6.1 f6.1 e6.1 d6.1 c6.1 a5.1 f5.2", "g5.1 a5.1 b5.1 d6.1 f6.2 g6.2"]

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


def cooking():
    """The tune that loops through a game: it opens on its first verse, and its last bar turns
    back into it."""
    song = Song(bpm=136, bars=44, seed=7, loop=True)
    for chords, tune, duty, fill in ((COOK_CHORDS_A, COOK_A, 0.25, True),
                                     (COOK_CHORDS_A, COOK_A, 0.5, True),
                                     (COOK_CHORDS_B, COOK_B, 0.25, False),
                                     (COOK_CHORDS_A, COOK_A, 0.25, False),
                                     (COOK_BRIDGE_CHORDS, COOK_BRIDGE, 0.125, False),
                                     (COOK_CHORDS_B, COOK_B, 0.25, True)):
        bars = len(chords) - (1 if fill else 0)
        song.chords(chords)
        song.beat(bars, GROOVE)
        if fill:
            song.advance(bars)
            song.beat(1, GROOVE_FILL)
            song.advance(-bars)
        song.melody(tune, duty=duty)
        song.advance(len(chords))
    return song


def theme():
    """The title theme, looped by the menu: three verses, the last one turning back into the
    first."""
    song = Song(bpm=112, bars=24, seed=3, loop=True)
    for chords, tune, duty, pattern in ((THEME_CHORDS_A, THEME_A, 0.25, STRAIGHT),
                                        (THEME_CHORDS_B, THEME_B, 0.5, STRAIGHT),
                                        (THEME_CHORDS_A, THEME_A, 0.125, STRAIGHT_FILL)):
        song.chords(chords)
        song.beat(7, STRAIGHT)
        song.advance(7)
        song.beat(1, pattern)
        song.advance(-7)
        song.melody(tune, duty=duty, vibrato=0.01)
        song.melody(tune, transpose=-12, duty=0.5, gain=0.08)
        song.advance(8)
    return song


def game_over():
    # Played once: a moment of silence first, so that the little of its start the mixer plays on
    # into at its end is never heard.
    song = Song(bpm=84, bars=2.3, seed=5, lead_in=0.1)
    song.chords(["Cm", "Fm/G"], style="held", octave=2, arp_gain=0.05)
    song.melody(["g5.2 f5.2 eb5.2 d5.2", "c5.1 b4.1 c5.6"], duty=0.5, vibrato=0.02)
    song.melody(["eb5.2 d5.2 c5.2 b4.2", "g4.2 f4.2 eb4.4"], duty=0.25, gain=0.12)
    song.beat(1, "k...............")
    return song


def high_score():
    """The table's tune, looped by its screen: its closing bar leads back into the first."""
    song = Song(bpm=124, bars=16, seed=9, loop=True)
    song.chords(HIGH_CHORDS)
    song.beat(8, GROOVE)
    song.melody(HIGH_A)
    song.advance(8)
    song.chords(HIGH_END_CHORDS)
    song.beat(7, GROOVE)
    song.advance(7)
    song.beat(1, GROOVE_FILL)
    song.advance(-7)
    song.melody(HIGH_END, duty=0.5)
    song.melody(HIGH_END, transpose=-12, duty=0.25, gain=0.1)
    return song


TUNES = {"theme.mp3": theme, "cooking.mp3": cooking, "gameover.mp3": game_over, "highscore.mp3": high_score}


RATE = 44100
BIT_RATE = "112"
# A gentle dip where speech carries its words, so that the voices stand clear of the tune.
ROOM_FOR_VOICES = ["equalizer", "1300", "1.1q", "-5", "equalizer", "2600", "1.1q", "-4"]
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


def raise_rate(song_wav, out_wav, loop, tmp):
    """The song at RATE with room for the voices; a loop as one turn of itself."""
    rate, data = frames(song_wav)
    wrap = WRAP_SECONDS * rate * 2
    around = (data[-wrap:], data[:wrap]) if loop else (bytes(wrap), bytes(wrap))
    wrapped = os.path.join(tmp, "wrapped.wav")
    write_frames(wrapped, rate, around[0] + data + around[1])
    raised = os.path.join(tmp, "raised.wav")
    subprocess.run(["sox", "-D", wrapped, "-b", "16", raised, *ROOM_FOR_VOICES,
                    "rate", "-v", str(RATE)], check=True)
    _, high = frames(raised)
    scale = RATE // rate
    start = wrap * scale
    write_frames(out_wav, RATE, high[start:start + len(data) * scale])


def main(root):
    out_dir = os.path.join(root, "assets", "music")
    os.makedirs(out_dir, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        for name, compose in TUNES.items():
            song = compose()
            wav = os.path.join(tmp, name + ".wav")
            song.write_wav(wav)
            high = os.path.join(tmp, name + ".44.wav")
            raise_rate(wav, high, song.mix.loop, tmp)
            subprocess.run(["lame", "--quiet", "-m", "m", "-b", BIT_RATE, "--lowpass", "11.5", "--resample", "44.1",
                            high, os.path.join(out_dir, name)], check=True)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", ".."))
