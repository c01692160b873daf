#!/usr/bin/env python3
"""poo-convert-sound hands the measuring scripts a sound's samples and nothing else: the pad byte
after a data chunk of odd length, and any chunk after it, are not samples.

    tests/tools/convert_sound_test.py PATH/TO/poo-convert-sound
"""
import os
import struct
import subprocess
import sys
import tempfile
import unittest
import wave

CONVERTER = None
SILENCE = 0x80  # the middle of 8-bit unsigned samples


def riff(*chunks):
    body = b"WAVE" + b"".join(chunks)
    return b"RIFF" + struct.pack("<I", len(body)) + body


def chunk(name, payload):
    pad = b"\0" if len(payload) % 2 else b""  # a pad byte of 0 is -1.0 read as a sample
    return name + struct.pack("<I", len(payload)) + payload + pad


FORMAT = chunk(b"fmt ", struct.pack("<HHIIHH", 1, 1, 11025, 11025, 1, 8))


def converted(file_bytes):
    """The converter's samples at 44,100 Hz, from -1 to 1."""
    with tempfile.TemporaryDirectory() as tmp:
        into, out = os.path.join(tmp, "in.wav"), os.path.join(tmp, "out.wav")
        with open(into, "wb") as f:
            f.write(file_bytes)
        subprocess.run([CONVERTER, into, out], check=True)
        with wave.open(out) as w:
            data = w.readframes(w.getnframes())
            return [v / 32768 for v in struct.unpack("<%dh" % (len(data) // 2), data)]


class OddChunk(unittest.TestCase):
    def test_a_silent_sound_stays_silent_to_its_end(self):
        cases = [
            {"what": "odd data chunk last", "samples": 101, "after": b""},
            {"what": "odd data chunk before a list", "samples": 101,
             "after": chunk(b"LIST", b"INFOISFT\3\0\0\0poo")},
            {"what": "even data chunk", "samples": 100, "after": b""},
        ]
        for c in cases:
            with self.subTest(c["what"]):
                samples = converted(riff(FORMAT, chunk(b"data", bytes([SILENCE] * c["samples"])),
                                         c["after"]))
                self.assertEqual(len(samples), c["samples"] * 4)
                self.assertLess(max(abs(v) for v in samples), 1e-3)

    def test_the_last_sample_of_an_odd_chunk_is_kept(self):
        held = bytes([SILENCE + 64] * 101)  # half of full scale, up to the chunk's last byte
        samples = converted(riff(FORMAT, chunk(b"data", held)))
        self.assertEqual(len(samples), 101 * 4)
        self.assertAlmostEqual(samples[len(samples) - 24], 0.5, delta=0.05)


if __name__ == "__main__":
    CONVERTER = os.path.abspath(sys.argv.pop(1))
    unittest.main()
