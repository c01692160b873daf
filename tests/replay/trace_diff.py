#!/usr/bin/env python3
"""Says how a replay's trace differs from its reference: the first frames that differ and, in
each, the fields that changed, one line apiece ("frame 1258: chef.pixelY 90 -> 91").

    trace_diff.py REFERENCE.trace[.gz] NEW.trace [--frames N] [--fields M]

Exit code 0 when the traces are the same, 1 when they differ.
"""
import argparse
import gzip
import json
import sys


def read_lines(path):
    opener = gzip.open if path.endswith(".gz") else open
    with opener(path, "rt") as text:
        return text.read().splitlines()


def flatten(value, prefix, into):
    """Every leaf of a trace line under a dotted name: chef.pixelY, cops.0.state, sounds.1."""
    if isinstance(value, dict):
        for key, item in value.items():
            flatten(item, f"{prefix}.{key}" if prefix else key, into)
    elif isinstance(value, list):
        for index, item in enumerate(value):
            flatten(item, f"{prefix}.{index}", into)
        if not value:
            into[prefix] = "[]"
    else:
        into[prefix] = json.dumps(value)
    return into


def frames(lines):
    """(run, line within the run, text) for each frame; a line "# run N" begins run N."""
    run, index = "1", 0
    for line in lines:
        if line.startswith("# run "):
            run, index = line[len("# run "):], 0
            continue
        yield run, index, line
        index += 1


def place(run, index, text):
    try:
        frame = json.loads(text).get("frame", index)
    except ValueError:
        frame = index
    return f"run {run} frame {frame}"


def differences(old, new):
    """(place, [(field, old value, new value)]) for each frame that differs, in order."""
    before, after = list(frames(old)), list(frames(new))
    for position in range(max(len(before), len(after))):
        a = before[position] if position < len(before) else None
        b = after[position] if position < len(after) else None
        if a is not None and b is not None and a == b:
            continue
        where = place(*(a or b))
        if a is None or b is None:
            yield where, [("frame", "absent" if a is None else "present",
                           "absent" if b is None else "present")]
            continue
        try:
            fields_a = flatten(json.loads(a[2]), "", {})
            fields_b = flatten(json.loads(b[2]), "", {})
        except ValueError:
            yield where, [("line", a[2][:60], b[2][:60])]
            continue
        names = list(fields_a) + [name for name in fields_b if name not in fields_a]
        yield where, [(name, fields_a.get(name, "absent"), fields_b.get(name, "absent"))
                      for name in names if fields_a.get(name) != fields_b.get(name)]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("reference")
    parser.add_argument("new")
    parser.add_argument("--frames", type=int, default=5, help="how many differing frames to show")
    parser.add_argument("--fields", type=int, default=8, help="how many fields of each to show")
    args = parser.parse_args()
    shown = total = 0
    for where, changes in differences(read_lines(args.reference), read_lines(args.new)):
        total += 1
        if shown == args.frames:
            continue
        shown += 1
        for field, old, new in changes[:args.fields]:
            print(f"{where}: {field} {old} -> {new}")
        if len(changes) > args.fields:
            print(f"{where}: and {len(changes) - args.fields} more fields")
    if total > shown:
        print(f"and {total - shown} more frames differ")
    return 1 if total else 0


if __name__ == "__main__":
    sys.exit(main())
