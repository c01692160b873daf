"""Writes the game's 28 sound effects into assets/sound/.

Voices come from espeak-ng, shaped with sox; everything else is synthesised
here. All of it ends up 11025 Hz, 8-bit unsigned, mono.
"""
import math
import os
import shutil
import struct
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import synth  # noqa: E402
from wav import RATE, finish, level, trim, write_wav  # noqa: E402

# Who speaks: espeak voice, pitch 0-99, words per minute, sox effects, then a vibrato (rate in Hz,
# depth as a fraction of the pitch) or None. The voices stay near plain speech, so that their
# consonants fit under the 5.5 kHz an 11025 Hz file can hold; character comes from elsewhere.
# Poo speaks with a man's formants at a small creature's pitch (about 230 Hz) from his own espeak
# variant, swept by a phaser, with a quick warble and a light vibrato: alien, yet understood.
POO = ("en-us+poo", 50, 175, ["phaser", "0.8", "0.74", "3", "0.4", "0.5", "tremolo", "18", "20"],
       (5, 0.015))
POO_SLOW = ("en-us+poo", 50, 130, POO[3], POO[4])
# The Chef growls his accent through a rough man's voice; the cops bark through a buzzing
# synthetic one, roughened like a loud-hailer; the announcer is a clean deep synthetic voice,
# drawn out when he asks whether the player is ready.
CHEF = ("en-us+m2", 50, 160, ["overdrive", "3", "bass", "+3"], None)
COP = ("en-us+klatt", 30, 160, ["overdrive", "4", "bass", "+3"], None)
ANNOUNCER = ("en-us+klatt3", 50, 160, ["bass", "+2"], None)
ANNOUNCER_SLOW = ("en-us+klatt3", 50, 110, ANNOUNCER[3], None)
# Every voice is compressed a little, so that its words keep their loudness under the headroom
# all effects share.
COMPRESSION = ["compand", "0.002,0.12", "6:-40,-40,-25,-14,0,-8", "0", "-90", "0.002", "norm", "-1",
               "compand", "0.0005,0.04", "-60,-60,-10,-10,0,-7", "0", "-90", "0.001"]
POO_VARIANT = "language variant\nname poo\ngender male\npitch 150 250\n"

SPOKEN = {
    "hello.wav": (POO, "Hellooo!"),
    "imjesus.wav": (POO, "I came a long way for dinner!"),
    "pants.wav": (POO, "Ooh, nice pants!"),
    "theman.wav": (POO, "You are my favourite earthling!"),
    "poupon.wav": (POO, "Pardon me, is there any mustard?"),
    "princess.wav": (POO, "Greetings, princess of the kitchen!"),
    "highscore.wav": (ANNOUNCER, "High score!"),
    "huh.wav": (POO, "Huh?"),
    "hungry.wav": (POO_SLOW, "So hungry..."),
    "yumyum.wav": (POO, "Yum yum!"),
    "ow.wav": (POO, "Ow!"),
    "cookalert.wav": (CHEF, "Aah, ze alien!"),
    "heydonuts.wav": (COP, "Hey donuts!"),
    "copalert.wav": (COP, "Hey you!"),
    "freezepunk.wav": (COP, "Freeze punk!"),
    "coming.wav": (COP, "Here I come!"),
    "getover.wav": (COP, "Get over here!"),
    "reeeady.wav": (ANNOUNCER_SLOW, "Ready?"),
    "begin.wav": (ANNOUNCER, "Begin!"),
    "gameover.wav": (ANNOUNCER, "Game over."),
}

SYNTHESISED = {
    "beep.wav": synth.beep,
    "swallow.wav": synth.swallow,
    "burp.wav": synth.burp,
    "cry.wav": synth.cry,
    "cookfaint.wav": lambda: synth.faint(880, 0.7),
    "copfaint.wav": lambda: synth.faint(620, 0.8),
    "vorpeat.wav": synth.vorp_eat,
    "zelda.wav": synth.jingle,
}


def espeak_data(tmp):
    """A copy of espeak-ng's data with Poo's own variant beside the stock ones."""
    version = subprocess.run(["espeak-ng", "--version"], check=True, capture_output=True,
                             text=True).stdout
    data = os.path.join(tmp, "espeak-ng-data")
    shutil.copytree(version.split("Data at:")[1].strip(), data)
    with open(os.path.join(data, "voices", "!v", "poo"), "w") as f:
        f.write(POO_VARIANT)
    return tmp


def vibrato(samples, hertz, depth):
    """Sways the pitch by +-depth, hertz times a second, through a gently moving delay."""
    sway = depth / (2 * math.pi * hertz) * RATE
    out = []
    for i in range(len(samples)):
        at = i - sway * (1 + math.sin(2 * math.pi * hertz * i / RATE))
        j = math.floor(at)
        f = at - j
        a = samples[j] if 0 <= j < len(samples) else 0.0
        b = samples[j + 1] if 0 <= j + 1 < len(samples) else 0.0
        out.append(a + (b - a) * f)
    return out


def speak(voice, text, tmp, data):
    name, pitch, speed, effects, sway = voice
    raw = os.path.join(tmp, "voice.wav")
    subprocess.run(["espeak-ng", "--path=" + data, "-v", name, "-p", str(pitch), "-s", str(speed),
                    "-w", raw, text], check=True)
    pcm = subprocess.run(["sox", "-D", raw, "-t", "raw", "-e", "signed", "-b", "16", "-c", "1", "-",
                          *effects, *COMPRESSION, "rate", "-h", str(RATE)],
                         check=True, capture_output=True).stdout
    count = len(pcm) // 2
    samples = [v / 32768 for v in struct.unpack("<%dh" % count, pcm[:count * 2])]
    return vibrato(samples, *sway) if sway else samples


def made():
    """Each effect as (file name, samples in -1..1), before it is stored in 8 bits."""
    with tempfile.TemporaryDirectory() as tmp:
        data = espeak_data(tmp)
        for name, (voice, text) in SPOKEN.items():
            yield name, level(finish(trim(speak(voice, text, tmp, data))))
    for name, make in SYNTHESISED.items():
        yield name, level(finish(make()))


def main(root):
    out_dir = os.path.join(root, "assets", "sound")
    os.makedirs(out_dir, exist_ok=True)
    for name, samples in made():
        write_wav(os.path.join(out_dir, name), samples)


if __name__ == "__main__":
    sys.path.insert(1, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    from game_tables import sound_files, spoken_sounds
    if sorted(sound_files()) != sorted([*SPOKEN, *SYNTHESISED]):
        raise SystemExit("the sounds made here are not the sounds the game loads")
    if sorted(spoken_sounds()) != sorted(SPOKEN):
        raise SystemExit("the voices made here are not the sounds the game says speak")
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", ".."))
