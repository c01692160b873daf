"""Writes the game's 28 sound effects into assets/sound/.

Voices come from espeak-ng, shaped with sox; everything else is synthesised
here. All of it ends up 11025 Hz, 8-bit unsigned, mono.
"""
import os
import struct
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import synth  # noqa: E402
from wav import RATE, finish, trim, write_wav  # noqa: E402

# Who speaks: espeak voice, pitch 0-99, words per minute, then sox effects.
POO = ("en-us+f4", 95, 175, ["pitch", "650", "tremolo", "18", "30"])
POO_SLOW = ("en-us+f4", 95, 130, ["pitch", "650", "tremolo", "14", "30"])
CHEF = ("fr", 20, 150, ["pitch", "-350", "overdrive", "4", "bass", "+4"])
COP = ("en-us+m3", 15, 160, ["pitch", "-300", "overdrive", "8", "bass", "+3"])
ANNOUNCER = ("en-gb+m1", 30, 120, ["pitch", "-200", "reverb", "30"])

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
    "cookalert.wav": (CHEF, "Aah! Ze alien!"),
    "heydonuts.wav": (COP, "Hey, donuts!"),
    "copalert.wav": (COP, "Hey! You!"),
    "freezepunk.wav": (COP, "Freeze, punk!"),
    "coming.wav": (COP, "Here I come!"),
    "getover.wav": (COP, "Get over here!"),
    "reeeady.wav": (ANNOUNCER, "Reeeeady?"),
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


def speak(voice, text, tmp):
    name, pitch, speed, effects = voice
    raw = os.path.join(tmp, "voice.wav")
    subprocess.run(["espeak-ng", "-v", name, "-p", str(pitch), "-s", str(speed), "-w", raw, text],
                   check=True)
    pcm = subprocess.run(["sox", "-D", raw, "-t", "raw", "-e", "signed", "-b", "16", "-c", "1", "-",
                          *effects, "rate", "-h", str(RATE)],
                         check=True, capture_output=True).stdout
    count = len(pcm) // 2
    return [v / 32768 for v in struct.unpack("<%dh" % count, pcm[:count * 2])]


def main(root):
    out_dir = os.path.join(root, "assets", "sound")
    os.makedirs(out_dir, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        for name, (voice, text) in SPOKEN.items():
            write_wav(os.path.join(out_dir, name), finish(trim(speak(voice, text, tmp))))
    for name, make in SYNTHESISED.items():
        write_wav(os.path.join(out_dir, name), finish(make()))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", ".."))
