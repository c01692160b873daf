#!/usr/bin/env python3
"""The layer check on small trees of its own: what it lets through and what it names."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from small_tree import run_check  # noqa: E402

HACKING = """# Hacking

## Layers: what may include what

```
sim/        the simulator
app/        the program
play/ screens/   the screens
actors/     the actors
platform/   the machine
```
"""

CASES = [
    {"what": "down a layer, in its own folder, and the platform's door",
     "files": {"app/a.cpp": '#include "play/p.h"\n#include "app/a.h"\n',
               "play/p.cpp": '#include "actors/x.h"\n#include "platform/platform.h"\n'},
     "faults": []},
    {"what": "up a layer",
     "files": {"actors/x.cpp": '// the map\n#include "play/p.h"\n'},
     "faults": ["actors/x.cpp:2: actors/ includes play/p.h, from a layer above it"]},
    {"what": "beside on its line",
     "files": {"screens/s.cpp": '#include <vector>\n\n#include "play/p.h"\n'},
     "faults": ["screens/s.cpp:3: screens/ includes play/p.h, from play/ beside it on its line"]},
    {"what": "a backend's own header above platform/",
     "files": {"app/a.cpp": '#include "platform/sdl/sdl_backend.h"\n'},
     "faults": ["app/a.cpp:1: app/ includes platform/sdl/sdl_backend.h: above platform/, only "
                "platform/platform.h"]},
    {"what": "the headless backend's controls: the simulator's door, no other folder's",
     "files": {"sim/s.cpp": '#include "platform/headless/headless.h"\n#include "app/a.h"\n',
               "app/a.cpp": '#include "platform/headless/headless.h"\n'},
     "faults": ["app/a.cpp:1: app/ includes platform/headless/headless.h: above platform/, only "
                "platform/platform.h"]},
    {"what": "a header in no folder of the list",
     "files": {"app/a.cpp": '#include "tests/support/game_run.h"\n#include "loose.h"\n'},
     "faults": ["app/a.cpp:1: includes tests/support/game_run.h, which is in no folder of the "
                "layer list",
                "app/a.cpp:2: includes loose.h, which is in no folder of the layer list"]},
    {"what": "the machine's headers and tests for it in platform/, a CPU's anywhere",
     "files": {"platform/sdl/w.cpp": "#include <SDL.h>\n#ifdef _WIN32\n#endif\n",
               "actors/x.cpp": "#include <vector>\n#if defined(__SSE2__)\n#include <emmintrin.h>\n"},
     "faults": []},
    {"what": "the machine above platform/",
     "files": {"app/a.cpp": "#include <SDL.h>\n#include <sys/stat.h>\n",
               "actors/x.cpp": "#if defined(__SSE2__) && !defined(_WIN32)\n#endif\n"},
     "faults": ["actors/x.cpp:1: actors/ asks which machine it is built for (_WIN32): only "
                "platform/ may",
                "app/a.cpp:1: app/ includes <SDL.h>: only platform/ talks to the machine",
                "app/a.cpp:2: app/ includes <sys/stat.h>: only platform/ talks to the machine"]},
    {"what": "a folder of code the list does not name",
     "files": {"extra/e.h": "#pragma once\n", "tests/t.cpp": '#include "app/a.h"\n'},
     "faults": ["extra/: holds the game's code but is not in HACKING.md's layer list"]},
]


class CheckLayers(unittest.TestCase):
    def test_cases(self):
        for case in CASES:
            with self.subTest(case["what"]):
                faults, code, _ = run_check("check-layers.py", HACKING, case["files"], "layers")
                self.assertEqual(faults, case["faults"])
                self.assertEqual(code, 1 if case["faults"] else 0)

    def test_a_list_without_folders_stops_the_check(self):
        _, code, stderr = run_check("check-layers.py", "# Hacking\n\nNo layers here.\n", {},
                                    "layers")
        self.assertNotEqual(code, 0)
        self.assertIn("no layer list", stderr)


if __name__ == "__main__":
    unittest.main()
