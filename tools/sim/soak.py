#!/usr/bin/env python3
"""Plays the game through poo-sim with random keys, frame after frame, and checks after every
frame what must always hold: the score never negative, the stomach in range, the clock never
running back within a game, no two people of the restaurant holding one tile, the table in order.
When the player quits, a new run starts in the same folder, so the table goes from run to run.

Usage: tools/sim/soak.py POO_SIM [--frames N] [--seed S] [--keys-out FILE]
Prints its figures at the end; exit code 1, with the frame and what broke, at the first fault,
and the keys of the failing run written as a key script to FILE (poo-sim --keys plays it again,
with the run's --seed and a copy of the folder's HIGHSCORE.DAT as it was).
"""
import argparse
import json
import os
import random
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from game_tables import constant  # noqa: E402

MODE_GAME_START = constant("core/game_state.h", "ModeGameStart")
MODE_PLAY = constant("core/game_state.h", "ModePlay")
STOMACH_MAX = constant("actors/poo.h", "kStomachMax")
TILE_SIZE = constant("actors/restaurant_map.h", "kTileSize")
ARROWS = ["UP", "DOWN", "LEFT", "RIGHT"]
OTHERS = ["RETURN", "SPACE", "BACK", "S", "M", "MINUS", "EQUALS", "Z", "E", "D", "LSHIFT",
          "SEMICOLON", "1"]


class Keys:
    """Holds of random keys: mostly walking, sometimes belching, choosing, typing or leaving."""

    def __init__(self, rng):
        self.rng = rng
        self.held = ""
        self.left = 0

    def next(self):
        if self.left == 0:
            roll = self.rng.random()
            if roll < 0.55:
                self.held = self.rng.choice(ARROWS)
            elif roll < 0.65:
                self.held = self.rng.choice(ARROWS) + " LCONTROL"
            elif roll < 0.8:
                self.held = ""
            elif roll < 0.999:
                self.held = self.rng.choice(OTHERS)
            else:
                self.held = "ESCAPE"
            self.left = self.rng.randint(1, 40)
        self.left -= 1
        return self.held


class Checks:
    def __init__(self):
        self.clock = None
        self.games = 0

    def frame(self, line):
        faults = []
        if line["score"] < 0:
            faults.append("negative score %d" % line["score"])
        if not 0 <= line["stomach"] <= STOMACH_MAX:
            faults.append("stomach %d out of range" % line["stomach"])
        if line["gameMode"] == MODE_GAME_START:
            self.clock = None
        elif line["gameMode"] == MODE_PLAY:
            minutes, seconds = line["clock"]
            if not 0 <= seconds < 60:
                faults.append("clock seconds %d" % seconds)
            if self.clock is None:
                self.games += 1
            elif (minutes, seconds) < self.clock:
                faults.append("clock ran back from %s to %s" % (self.clock, (minutes, seconds)))
            self.clock = (minutes, seconds)
            people = [("poo", line["poo"]), ("chef", line["chef"])]
            people += [("cop %d" % i, cop) for i, cop in enumerate(line["cops"])]
            # One walking off a tile may overlap the next one coming in; standing at a tile's
            # centre means holding the tile, and no tile is held twice.
            tiles = {}
            for name, person in people:
                tile = (person["tileX"], person["tileY"])
                if (person["pixelX"], person["pixelY"]) != (tile[0] * TILE_SIZE,
                                                            tile[1] * TILE_SIZE):
                    continue
                if tile in tiles:
                    faults.append("%s and %s both hold tile %s" % (tiles[tile], name, tile))
                tiles[tile] = name
        table = line.get("highScores")
        if table is not None:
            scores = [score for _, score in table]
            if scores != sorted(scores, reverse=True):
                faults.append("table out of order: %s" % scores)
        return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("sim")
    parser.add_argument("--frames", type=int, default=1000000)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--keys-out", default="soak-failure.keys")
    args = parser.parse_args()
    rng = random.Random(args.seed)
    keys = Keys(rng)
    checks = Checks()
    runs = 0
    done = 0
    with tempfile.TemporaryDirectory(prefix="poo-soak-") as folder:
        while done < args.frames:
            runs += 1
            seed = rng.randrange(1 << 32)
            held = []
            sim = subprocess.Popen(
                [args.sim, "--interactive", "--dir", folder, "--seed", str(seed)],
                stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1)
            checks.clock = None
            while done < args.frames:
                held.append(keys.next())
                try:
                    sim.stdin.write(held[-1] + "\n")
                    sim.stdin.flush()
                except BrokenPipeError:
                    break
                text = sim.stdout.readline()
                if not text:
                    break  # the player quit: the run is over
                line = json.loads(text)
                done += 1
                faults = checks.frame(line)
                if faults:
                    sim.kill()
                    print("soak: run %d (--seed %d), frame %d: %s"
                          % (runs, seed, line["frame"], "; ".join(faults)))
                    with open(args.keys_out, "w") as script:
                        script.writelines("%d %s\n" % (frame, names)
                                          for frame, names in enumerate(held) if names)
                    return 1
            sim.stdin.close()
            code = sim.wait()
            if code != 0:
                print("soak: run %d ended with exit code %d after %d frames" % (runs, code, done))
                return 1
    print("soak: %d frames, %d runs, %d games, every check held" % (done, runs, checks.games))
    return 0


if __name__ == "__main__":
    sys.exit(main())
