#!/usr/bin/env python3
"""Plays Poo through poo-sim's interactive mode and writes the keys it pressed as a key script.

A simple player: it walks to the nearest food along the corridors, and belches at the Chef or a
cop that stands in front of it. It makes the scripted games of the replay tests; replaying its
script gives the very same game, since the game is the same for the same seed and keys.

    tools/sim/autoplay.py POO_SIM --frames N --seed S --start FRAME --out FILE.keys
"""
import argparse
import collections
import json
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from game_tables import constant, restaurant_layout  # noqa: E402

LAYOUT = restaurant_layout()
MODE_PLAY = constant("core/game_state.h", "ModePlay")
PHASE_PLAYING = constant("core/game_state.h", "PhasePlaying")
TILE_SIZE = constant("actors/restaurant_map.h", "kTileSize")
STEPS = {"DOWN": (0, 1), "LEFT": (-1, 0), "UP": (0, -1), "RIGHT": (1, 0)}
FACINGS = ["DOWN", "LEFT", "UP", "RIGHT"]


def floor(x, y):
    return 0 <= y < len(LAYOUT) and 0 <= x < len(LAYOUT[y]) and LAYOUT[y][x] == 0


def first_step(start, goals, blocked):
    """The first direction of a shortest walk from start to any goal, avoiding blocked tiles."""
    seen = {start: None}
    queue = collections.deque([start])
    while queue:
        tile = queue.popleft()
        if tile in goals and tile != start:
            while seen[tile][0] != start:
                tile = seen[tile][0]
            return seen[tile][1]
        for name, (dx, dy) in STEPS.items():
            nxt = (tile[0] + dx, tile[1] + dy)
            if floor(*nxt) and nxt not in seen and nxt not in blocked:
                seen[nxt] = (tile, name)
                queue.append(nxt)
    return None


def choose(state, memory):
    poo = state["poo"]
    if poo is None or state["gameMode"] != MODE_PLAY or state["modeState"] != PHASE_PLAYING:
        return []
    aligned = poo["pixelX"] % TILE_SIZE == 0 and poo["pixelY"] % TILE_SIZE == 0
    if not aligned:
        return memory.get("held", [])
    here = (poo["tileX"], poo["tileY"])
    walkers = [state["chef"]] + state["cops"]
    others = {(w["tileX"], w["tileY"]) for w in walkers}
    # A walker on a neighbouring tile: face it, then belch.
    for walker in walkers:
        for name, (dx, dy) in STEPS.items():
            if (here[0] + dx, here[1] + dy) == (walker["tileX"], walker["tileY"]):
                if poo["cloudActive"] or state["stomach"] <= 15:
                    continue
                if FACINGS[poo["facing"]] != name:
                    return [name]  # a tap turns Poo without walking
                if poo["state"] == 0:
                    return ["LCONTROL"]
                return []
    foods = {(f["tileX"], f["tileY"]) for f in state["foods"]}
    direction = first_step(here, foods, others) if foods else None
    if direction is None:
        direction = first_step(here, {(w["tileX"], w["tileY"]) for w in walkers}, set())
    if direction is None:
        return []
    # Keep a key held from tile to tile, so Poo walks on without the stop a new key costs.
    return [direction]


def held_ranges(pressed):
    """(first, last, keys) for every run of frames holding the same keys."""
    ranges = []
    for frame, keys in enumerate(pressed):
        if ranges and ranges[-1][1] == frame - 1 and ranges[-1][2] == keys:
            ranges[-1] = (ranges[-1][0], frame, keys)
        elif keys:
            ranges.append((frame, frame, keys))
    return ranges


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("sim")
    parser.add_argument("--frames", type=int, required=True)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--start", type=int, default=700, help="frame of Enter on New Game")
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    game = subprocess.Popen(
        [args.sim, "--interactive", "--frames", str(args.frames), "--seed", str(args.seed)],
        stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    memory = {}
    pressed = []
    state = None
    for frame in range(args.frames):
        keys = ["RETURN"] if frame == args.start else (choose(state, memory) if state else [])
        memory["held"] = [k for k in keys if k in STEPS]
        pressed.append(keys)
        game.stdin.write(" ".join(keys) + "\n")
        game.stdin.flush()
        line = game.stdout.readline()
        if not line:
            break
        state = json.loads(line)
        if state["gameMode"] == 3 and state["modeState"] == 2:
            break  # Poo is finished: the script ends with "You lost!"
    game.stdin.close()
    game.wait()
    with open(args.out, "w") as out:
        out.write(f"# Played by autoplay.py, seed {args.seed}, New Game at frame {args.start}.\n")
        for first, last, keys in held_ranges(pressed):
            span = str(first) if first == last else f"{first}-{last}"
            out.write(f"{span} {' '.join(keys)}\n")


if __name__ == "__main__":
    main()
