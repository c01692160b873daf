"""Names a web build by its contents and writes that name, with every file's size and SHA-256, into
the page and its service worker, so that a page only ever asks for its own build's files and the
worker keeps exactly them. Run again after a file of the folder changed, it names the new build.

Usage: stamp-web-build.py DIST  (the folder tools/build-web.sh fills)
"""
import hashlib
import json
import os
import re
import sys

TABLE = re.compile(r"var kBuild = .*;")
SCRIPTS = re.compile(r'(\w+\.js)\?build=[^"]*')
WORKER = "service-worker.js"
# The files the page counts in its progress bar: the program, its data and the tunes.
COUNTED = re.compile(r"^(poo\.js|poo\.wasm\.gz|poo\.data|music/.*)$")


def files_of(top):
    names = []
    for folder, _, files in os.walk(top):
        for file in files:
            names.append(os.path.relpath(os.path.join(folder, file), top).replace(os.sep, "/"))
    return sorted(name for name in names if name != WORKER)


def read(top, name):
    with open(os.path.join(top, name), "rb") as f:
        return f.read()


def write(top, name, text):
    with open(os.path.join(top, name), "w", encoding="utf-8") as f:
        f.write(text)


def stamp(text, table):
    return TABLE.sub(lambda _: "var kBuild = " + json.dumps(table, sort_keys=True) + ";", text, 1)


def main():
    top = sys.argv[1]
    names = files_of(top)
    # The page and its scripts unstamped, so that the name depends on the contents alone.
    page = SCRIPTS.sub(r"\1?build=unbuilt", read(top, "index.html").decode())
    script = stamp(read(top, "page.js").decode(), {"id": "unbuilt", "files": {}})
    contents = {name: read(top, name) for name in names}
    contents["index.html"] = page.encode()
    contents["page.js"] = script.encode()
    whole = hashlib.sha256()
    for name in names:
        whole.update(name.encode() + b"\0" + hashlib.sha256(contents[name]).digest())
    build = whole.hexdigest()[:16]

    sizes = {name: len(contents[name]) for name in names if COUNTED.match(name)}
    write(top, "page.js", stamp(script, {"id": build, "files": sizes}))
    write(top, "index.html", SCRIPTS.sub(r"\1?build=" + build, page))
    kept = {}
    for name in names:
        data = read(top, name)
        kept[name] = {"size": len(data), "sha256": hashlib.sha256(data).hexdigest()}
    worker = read(top, WORKER).decode()
    write(top, WORKER, stamp(worker, {"id": build, "files": kept}))
    print(build)


main()
