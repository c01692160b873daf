"""Makes the page's files for a web build: page.js is the page's whole scripts, then its parts in
one closure, the first part being the table of keys made from platform/scan_codes.h; the page's
other files are copied as they are.

Usage: make-web-page.py SOURCE OUT --scripts NAME... --parts NAME... --files NAME...
  SOURCE  platform/web, with the parts in its page/ folder
  OUT     the folder the page's files go to
"""
import argparse
import os
import re
import shutil

HEADER = os.path.join("platform", "scan_codes.h")
CODE = re.compile(r"^\s*(DIK_\w+) = (\d+),", re.M)
POSITION = re.compile(r'^\s*\{(DIK_\w+), 0x[0-9a-f]+, "(\w+)"\},', re.M)


def key_table(source):
    with open(os.path.join(source, "..", "..", HEADER), encoding="utf-8") as f:
        text = f.read()
    codes = dict(CODE.findall(text))
    entries = ["%s: %s" % (position, codes[name]) for name, position in POSITION.findall(text)]
    lines = []
    line = " "
    for entry in entries:
        if len(line) + len(entry) + 2 > 100:
            lines.append(line.rstrip())
            line = " "
        line += " " + entry + ","
    lines.append(line.rstrip())
    return ("// The keys the game knows, by the browser's key position, as set-1 scan codes (extended\n"
            "// keys as 0x80 + code): made from the table of " + HEADER.replace(os.sep, "/") +
            " by the build.\nvar kScanCodes = {\n" + "\n".join(lines) + "\n};\n")


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("source")
    parser.add_argument("out")
    parser.add_argument("--scripts", nargs="*", default=[])
    parser.add_argument("--parts", nargs="*", default=[])
    parser.add_argument("--files", nargs="*", default=[])
    options = parser.parse_args()
    os.makedirs(options.out, exist_ok=True)
    pieces = [read(os.path.join(options.source, name)) for name in options.scripts]
    parts = [key_table(options.source)]
    parts += [read(os.path.join(options.source, "page", name + ".js")) for name in options.parts]
    pieces.append("(function() {\n'use strict';\n\n" + "\n".join(parts) + "})();\n")
    with open(os.path.join(options.out, "page.js"), "w", encoding="utf-8") as f:
        f.write("\n".join(pieces))
    for name in options.files:
        shutil.copyfile(os.path.join(options.source, name), os.path.join(options.out, name))


main()
