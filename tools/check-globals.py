#!/usr/bin/env python3
"""Checks that every mutable global a header of the game exports is in HACKING.md's table.

A global the game's headers declare (`extern` or `inline`, not const) is shared state: the table
under '## Globals' names its owner and who writes it. Each one the table does not name is printed
as FILE:LINE, and each name of the table that no header exports, and the script then fails;
otherwise it prints how many it found, all in the table.

    tools/check-globals.py [TOP]        (default: the clone this script is in)
"""

import importlib.util
import os
import re
import sys

# A declaration on one line: what comes before its name, the name, and its array bounds.
DECLARATION = re.compile(r"^\s*(extern|inline)\s+(?!\"C\")([^;(){}=]*?)\b(\w+)\s*(\[[^\]]*\]\s*)*"
                         r"(=[^;]*)?;")
NAME = re.compile(r"`(\w+)`")


def load_layers():
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check-layers.py")
    spec = importlib.util.spec_from_file_location("check_layers", path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def table_names(hacking):
    """The names in the first column of the table under '## Globals'."""
    with open(hacking, encoding="utf-8") as f:
        text = f.read()
    section = text.split("\n## Globals", 1)
    if len(section) < 2:
        sys.exit(f"{hacking}: no table under '## Globals'")
    names = set()
    for line in section[1].split("\n## ", 1)[0].splitlines():
        if line.startswith("|") and not line.startswith("|---"):
            names.update(NAME.findall(line.split("|")[1]))
    return names


def constant(before):
    """Whether the declared object itself cannot change: const or constexpr, not a pointer to
    something const."""
    words = before.replace("*", " * ").replace("&", " & ").split()
    if "constexpr" in words:
        return True
    if words and words[-1] == "const":
        return True
    return "const" in words and "*" not in words


def exported(top, folders):
    """(relative path, line number, name) of every mutable global the folders' headers declare."""
    found = []
    for folder in sorted(folders):
        for root, _, files in sorted(os.walk(os.path.join(top, folder))):
            for name in sorted(files):
                if not name.endswith(".h"):
                    continue
                path = os.path.join(root, name)
                with open(path, encoding="utf-8") as f:
                    for number, line in enumerate(f, 1):
                        match = DECLARATION.match(line)
                        if match and not constant(match.group(2)):
                            found.append((os.path.relpath(path, top), number, match.group(3)))
    return found


def check(top):
    hacking = os.path.join(top, "HACKING.md")
    folders = {f for row in load_layers().read_layers(hacking) for f in row}
    named = table_names(hacking)
    globals_ = exported(top, folders)
    faults = [f"{path}:{number}: exports {name}, which HACKING.md's table of globals does not name"
              for path, number, name in globals_ if name not in named]
    for name in sorted(named - {name for _, _, name in globals_}):
        faults.append(f"HACKING.md: the table of globals names {name}, which no header exports")
    return globals_, faults


def main():
    top = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(
        os.path.abspath(__file__)))
    globals_, faults = check(top)
    for fault in faults:
        print(fault)
    if faults:
        print(f"globals: {len(faults)} against HACKING.md's table", file=sys.stderr)
        return 1
    print(f"globals: {len(globals_)} exported by the game's headers, each in HACKING.md's table")
    return 0


if __name__ == "__main__":
    sys.exit(main())
