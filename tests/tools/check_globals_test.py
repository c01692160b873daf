#!/usr/bin/env python3
"""The globals check on small trees of its own: which declarations it takes for exported state,
and what it names when the table and the headers part."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from small_tree import run_check  # noqa: E402

HACKING = """# Hacking

## Layers: what may include what

```
play/       the screens
core/       the shared state
```

## Globals: who owns them and who writes them

| global | owner | written by |
|---|---|---|
| `g_mode`, `g_table` | core/state | the screens, and `g_writer` of another column, which is no global of the table |

## Replays

`g_elsewhere` is named outside the table.
"""

CASES = [
    {"what": "every kind of mutable global named in the table",
     "files": {"core/state.h": "extern int g_mode;\nextern Entry* g_table[10];  // best first\n"},
     "faults": []},
    {"what": "what cannot change, functions and code outside the layer list are no globals",
     "files": {"core/state.h": 'extern int g_mode;\nextern Entry* g_table[10];\n'
                               'extern const Kind kKinds[4];\nextern const char* const kNames[2];\n'
                               'inline constexpr int kSteps = 3;\nextern int Count(int steps);\n'
                               'extern "C" {\n',
               "tests/t.h": "extern int g_testOnly;\n"},
     "faults": []},
    {"what": "a global the table does not name: a pointer to const, an inline variable",
     "files": {"core/state.h": "extern int g_mode;\nextern Entry* g_table[10];\n",
               "play/p.h": "#pragma once\nextern const char* g_lastLine;\ninline int g_count = 0;\n"
                           "extern int g_elsewhere;\n"},
     "faults": ["play/p.h:2: exports g_lastLine, which HACKING.md's table of globals does not name",
                "play/p.h:3: exports g_count, which HACKING.md's table of globals does not name",
                "play/p.h:4: exports g_elsewhere, which HACKING.md's table of globals does not "
                "name"]},
    {"what": "a name of the table that no header exports any more",
     "files": {"core/state.h": "extern int g_mode;\n", "core/state.cpp": "Entry* g_table[10];\n"},
     "faults": ["HACKING.md: the table of globals names g_table, which no header exports"]},
]


class CheckGlobals(unittest.TestCase):
    def test_cases(self):
        for case in CASES:
            with self.subTest(case["what"]):
                faults, code, _ = run_check("check-globals.py", HACKING, case["files"], "globals")
                self.assertEqual(faults, case["faults"])
                self.assertEqual(code, 1 if case["faults"] else 0)

if __name__ == "__main__":
    unittest.main()
