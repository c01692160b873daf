"""Runs one of the house-rule checks on a small tree of its own: a HACKING.md and a few files."""

import os
import subprocess
import sys
import tempfile

TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools")


def run_check(script, hacking, files, summary):
    """The lines the check prints that are not its summary (which starts with `summary`), and its
    exit code."""
    with tempfile.TemporaryDirectory() as top:
        with open(os.path.join(top, "HACKING.md"), "w", encoding="utf-8") as f:
            f.write(hacking)
        for name, text in files.items():
            os.makedirs(os.path.join(top, os.path.dirname(name)), exist_ok=True)
            with open(os.path.join(top, name), "w", encoding="utf-8") as f:
                f.write(text)
        run = subprocess.run([sys.executable, os.path.join(TOOLS, script), top],
                             capture_output=True, text=True)
    faults = [line for line in run.stdout.splitlines() if not line.startswith(summary)]
    return faults, run.returncode, run.stderr
