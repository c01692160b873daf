#!/usr/bin/env python3
"""Checks every #include of the game against the layer list of HACKING.md.

A folder may include itself and the folders on the lines below its own, never one above it nor
one beside it on its line; above platform/, the only header of platform/ is platform/platform.h
(and, for the simulator in sim/, the headless backend's controls),
and no header of SDL, the browser or the operating system nor a test of which one it is (#if on
_WIN32 and the like) appears. Every folder of the game's code must be in the list. Each include against the list is printed as
FILE:LINE with what is wrong, and the script then fails; otherwise it prints the list it checked.

    tools/check-layers.py [TOP]        (default: the clone this script is in)
"""

import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SYSTEM_INCLUDE = re.compile(r"^\s*#\s*include\s*<([^>]+)>")
# The machine's own headers, and the names a compiler gives the machine it builds for.
MACHINE_HEADER = re.compile(r"^(SDL|emscripten|windows\.h|unistd\.h|sys/|fcntl\.h|dirent\.h|"
                            r"pthread\.h|signal\.h|io\.h|direct\.h|shlobj\.h)")
MACHINE_TEST = re.compile(r"^\s*#\s*(if|ifdef|ifndef|elif)\b.*\b(_WIN32|_WIN64|__EMSCRIPTEN__|"
                          r"__linux__|__APPLE__|__unix__|_MSC_VER|__MINGW32__)\b")
FOLDER = re.compile(r"^[a-z_]+/$")
# What is not the game: the tests and the tools stand on all of it.
OUTSIDE = {"tests", "tools", "build", "dist"}
PLATFORM_DOOR = "platform/platform.h"
# The simulator runs the program on the headless backend and drives it through the backend's
# controls, as the tests do: the one folder above platform/ with a second door.
HEADLESS_DRIVER = "sim"
HEADLESS_DOOR = "platform/headless/headless.h"


def read_layers(hacking):
    """The folders of each line of the layer list, top line first."""
    with open(hacking, encoding="utf-8") as f:
        text = f.read()
    section = text.split("\n## Layers", 1)
    if len(section) < 2 or "```" not in section[1]:
        sys.exit(f"{hacking}: no layer list under '## Layers'")
    block = section[1].split("```")[1]
    layers = []
    for line in block.strip("\n").splitlines():
        folders = []
        for word in line.split():
            if not FOLDER.match(word):
                break
            folders.append(word.rstrip("/"))
        if not folders:
            sys.exit(f"{hacking}: the layer list's line '{line}' names no folder")
        layers.append(folders)
    return layers


def code_folders(top):
    """The top folders that hold C++ code of the game."""
    found = set()
    for name in sorted(os.listdir(top)):
        path = os.path.join(top, name)
        if name.startswith(".") or name in OUTSIDE or not os.path.isdir(path):
            continue
        for _, _, files in os.walk(path):
            if any(f.endswith((".cpp", ".h")) for f in files):
                found.add(name)
                break
    return found


def check(top):
    layers = read_layers(os.path.join(top, "HACKING.md"))
    rank = {folder: row for row, folders in enumerate(layers) for folder in folders}
    faults = []
    for folder in sorted(code_folders(top) - rank.keys()):
        faults.append(f"{folder}/: holds the game's code but is not in HACKING.md's layer list")
    checked = 0
    for folder in sorted(rank):
        for root, _, files in sorted(os.walk(os.path.join(top, folder))):
            for name in sorted(files):
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(root, name)
                relative = os.path.relpath(path, top)
                with open(path, encoding="utf-8") as f:
                    for number, line in enumerate(f, 1):
                        match = INCLUDE.match(line)
                        if match:
                            checked += 1
                            fault = judge(folder, match.group(1), rank)
                        else:
                            fault = judge_machine(folder, line)
                        if fault:
                            faults.append(f"{relative}:{number}: {fault}")
    return layers, checked, faults


def judge(folder, header, rank):
    target = header.split("/", 1)[0]
    if "/" not in header or target not in rank:
        return f"includes {header}, which is in no folder of the layer list"
    if target == folder:
        return None
    if rank[target] < rank[folder]:
        return f"{folder}/ includes {header}, from a layer above it"
    if rank[target] == rank[folder]:
        return f"{folder}/ includes {header}, from {target}/ beside it on its line"
    if folder == HEADLESS_DRIVER and header == HEADLESS_DOOR:
        return None
    if target == "platform" and header != PLATFORM_DOOR:
        return f"{folder}/ includes {header}: above platform/, only {PLATFORM_DOOR}"
    return None


def judge_machine(folder, line):
    if folder == "platform":
        return None
    system = SYSTEM_INCLUDE.match(line)
    if system and MACHINE_HEADER.match(system.group(1)):
        return f"{folder}/ includes <{system.group(1)}>: only platform/ talks to the machine"
    test = MACHINE_TEST.match(line)
    if test:
        return f"{folder}/ asks which machine it is built for ({test.group(2)}): only platform/ may"
    return None


def main():
    top = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(
        os.path.abspath(__file__)))
    layers, checked, faults = check(top)
    for fault in faults:
        print(fault)
    if faults:
        print(f"layers: {len(faults)} against HACKING.md's layer list", file=sys.stderr)
        return 1
    print("layers, top to bottom: " + " | ".join(" ".join(f + "/" for f in row) for row in layers))
    print(f"layers: {checked} includes checked, none goes up or sideways, nothing above platform/ "
          "asks for the machine, no exception")
    return 0


if __name__ == "__main__":
    sys.exit(main())
