"""The pictures of a game lost by belching, as poo-sim plays it on top of a table, for a script that
plays such a game in the real window and must see where the game stands before each key:
play.png Poo's last moment in play, lost.png the same with "You lost! Press Enter!" over it (only
the words: the people go on moving under them), card.png the name entry's card at rest with
nothing typed, named.png the same card once "z" is typed.
Usage: lost_game_pictures.py POO-SIM HIGHSCORE.DAT FOLDER
"""
import json
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from game_files import alike, read_png  # noqa: E402
from bmp import png_bytes  # noqa: E402

PLAY, LOST, NAME_ENTRY = 3, 2, 4  # the play mode and two of its phases (core/game_state.h)
START = 700  # Enter on the title, once it takes keys
BELCHES = [(frame, "LCONTROL") for frame in range(START + 60, START + 1200, 30)]
LOST_LOOKS = 10  # pictures of the lost game, a half second apart, where the words stand still
LOOKS = 60  # pictures of the name entry, a half second apart, among which its card comes to rest


def play(sim, table, folder, keys, frames, extra=()):
    """Plays the keys in a folder of its own; the first frame of each play phase."""
    run = os.path.join(folder, f"run{len(os.listdir(folder))}")
    os.mkdir(run)
    shutil.copy(table, os.path.join(run, "HIGHSCORE.DAT"))
    with open(os.path.join(run, "keys"), "w") as script:
        script.writelines(f"{frame} {key}\n" for frame, key in sorted(keys))
    subprocess.run([sim, "--frames", str(frames), "--keys", os.path.join(run, "keys"), "--trace",
                    os.path.join(run, "trace"), "--dir", run, *extra], check=True,
                   stdout=subprocess.DEVNULL)
    first = {}
    with open(os.path.join(run, "trace")) as trace:
        for line in trace:
            frame = json.loads(line)
            if frame["ranMode"] == PLAY:
                first.setdefault(frame["modeState"], frame["frame"])
    return first


def steady_change(before, afters):
    """BEFORE with what all of AFTERS show alike in its place, where that differs from BEFORE."""
    rows = []
    for y in range(before.height):
        row = []
        for x in range(before.width):
            colours = [after.pixel(x, y) for after in afters]
            steady = all(alike(colours[0], colour) for colour in colours[1:])
            changed = steady and not alike(before.pixel(x, y), colours[0])
            row.append((*(colours[0] if changed else before.pixel(x, y)), 255))
        rows.append(row)
    return png_bytes(rows)


def main(sim, table, folder):
    keys = [(START, "RETURN")] + BELCHES
    lost = play(sim, table, folder, keys, BELCHES[-1][0] + 600).get(LOST)
    if lost is None:
        raise SystemExit("poo-sim's game was never lost")
    lost_looks = [lost + 1 + 30 * step for step in range(LOST_LOOKS)]
    keys = [key for key in keys if key[0] < lost] + [(lost_looks[-1] + 10, "RETURN")]
    entry = play(sim, table, folder, keys, lost + 1200).get(NAME_ENTRY)
    if entry is None:
        raise SystemExit("poo-sim's lost game never asked for a name")
    # The card as it stands still, then "z" typed on it once it surely rests.
    looks = [entry + 30 * step for step in range(LOOKS)]
    typed = looks[-1] + 1
    shots = [(lost - 1, "play"), (typed + 10, "named")]
    shots += [(frame, f"look{frame}") for frame in lost_looks + looks]
    extra = ["--type", f"{typed}:z"]
    for frame, name in shots:
        extra += ["--shot", f"{frame}:{os.path.join(folder, name)}.png"]
    play(sim, table, folder, keys, typed + 20, extra)
    pictures = [open(os.path.join(folder, f"look{frame}.png"), "rb").read() for frame in looks]
    rests = [at for at in range(1, LOOKS) if pictures[at] == pictures[at - 1]]
    if not rests:
        raise SystemExit("poo-sim's name entry card never came to rest")
    with open(os.path.join(folder, "card.png"), "wb") as card:
        card.write(pictures[rests[0]])
    play_picture = read_png(os.path.join(folder, "play.png"))
    afters = [read_png(os.path.join(folder, f"look{frame}.png")) for frame in lost_looks]
    with open(os.path.join(folder, "lost.png"), "wb") as words:
        words.write(steady_change(play_picture, afters))


if __name__ == "__main__":
    if len(sys.argv) != 4:
        raise SystemExit(__doc__.strip().splitlines()[-1])
    main(*sys.argv[1:])
