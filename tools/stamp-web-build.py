"""Names a web build by its contents and each of its files by its own: the page asks for every file
under the address of its bytes (NAME?v=VERSION), so that a browser keeps a file that did not change
from one build to the next and fetches only those that did. The build's name, with every file's
size and SHA-256, goes into its service worker, which keeps exactly those bytes. Last, packed
copies of the text and data files (NAME.gz, NAME.br) for hosts that send them as they are. Run
again after a file of the folder changed, it names the new build.

Usage: stamp-web-build.py DIST  (the folder tools/build-web.sh fills)
"""
import gzip
import hashlib
import json
import os
import re
import subprocess
import sys

PAGE = "index.html"
WORKER = "service-worker.js"
# The page's table of its files, and the addresses it names itself (its script, the files it
# has the browser fetch at once).
TABLE = re.compile(r'(<script id="build" type="application/json">)[^<]*(</script>)')
ADDRESS = re.compile(r'"([\w./-]+)\?v=[^"]*"')
WORKER_TABLE = re.compile(r"var kBuild = .*;")
# The files the page fetches itself, which it counts in its progress bar: the program, its data
# and the tunes.
FETCHED = re.compile(r"^(poo\.js|poo\.wasm\.gz|poo\.data|music/.*)$")
PACKED = (".gz", ".br")
UNPACKED = re.compile(r"\.(html|js|data|webmanifest|txt)$")


def files_of(top):
    names = []
    for folder, _, files in os.walk(top):
        for file in files:
            names.append(os.path.relpath(os.path.join(folder, file), top).replace(os.sep, "/"))
    return sorted(names)


# A packed copy is NAME.gz or NAME.br beside NAME; poo.wasm.gz, alone, is a file of the page.
def is_copy(name, names):
    return name.endswith(PACKED) and name[:-3] in names


def read(top, name):
    with open(os.path.join(top, name), "rb") as f:
        return f.read()


def write(top, name, data):
    with open(os.path.join(top, name), "wb") as f:
        f.write(data)


def sha256(data):
    return hashlib.sha256(data).hexdigest()


def stamp_page(text, table, versions):
    text = TABLE.sub(lambda m: m.group(1) + json.dumps(table, sort_keys=True) + m.group(2), text, 1)
    return ADDRESS.sub(lambda m: '"%s?v=%s"' % (m.group(1), versions.get(m.group(1), "unbuilt")),
                       text)


def pack(top, names):
    for name in names:
        if UNPACKED.search(name):
            data = read(top, name)
            write(top, name + ".gz", gzip.compress(data, 9, mtime=0))
            packed = subprocess.run(["brotli", "-c", "-q", "11"], input=data, check=True,
                                    capture_output=True).stdout
            write(top, name + ".br", packed)


def main():
    top = sys.argv[1]
    every = files_of(top)
    for name in every:
        if is_copy(name, every):
            os.remove(os.path.join(top, name))
    names = [name for name in every if not is_copy(name, every) and name != WORKER]
    contents = {name: read(top, name) for name in names}
    # The page unstamped, so that the build's name depends on the contents alone.
    unstamped = stamp_page(contents[PAGE].decode(), {"id": "unbuilt", "files": {}}, {})
    contents[PAGE] = unstamped.encode()
    whole = hashlib.sha256()
    for name in names:
        whole.update(name.encode() + b"\0" + hashlib.sha256(contents[name]).digest())
    build = whole.hexdigest()[:16]

    versions = {name: sha256(contents[name])[:16] for name in names}
    fetched = {name: {"size": len(contents[name]), "version": versions[name]}
               for name in names if FETCHED.match(name)}
    page = stamp_page(unstamped, {"id": build, "files": fetched}, versions)
    contents[PAGE] = page.encode()
    write(top, PAGE, contents[PAGE])
    kept = {name: {"size": len(contents[name]), "sha256": sha256(contents[name])} for name in names}
    worker = read(top, WORKER).decode()
    worker = WORKER_TABLE.sub(
        lambda _: "var kBuild = " + json.dumps({"id": build, "files": kept}, sort_keys=True) + ";",
        worker, 1)
    write(top, WORKER, worker.encode())
    pack(top, names + [WORKER])
    print(build)


main()
