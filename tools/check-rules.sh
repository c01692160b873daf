#!/usr/bin/env bash
# The house rules that need no build, checked before anything is built: every #include against
# HACKING.md's layer list (tools/check-layers.py), every global a header exports against its table
# of globals (tools/check-globals.py), every C++ file as the repository's .clang-format
# lays it out, and every shell script clean under shellcheck. Each fault is printed as FILE:LINE;
# the script fails after all of them have run if any found one.
set -uo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
cd "$top" || exit 2
status=0

python3 tools/check-layers.py || status=1
python3 tools/check-globals.py || status=1

# The files of the clone, new ones not yet added among them.
mapfile -t cpp < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h')
if clang-format-14 --dry-run --Werror "${cpp[@]}"; then
    echo "format: ${#cpp[@]} C++ files as .clang-format lays them out"
else
    echo "format: run clang-format-14 -i on the files above" >&2
    status=1
fi

# Scripts that are sourced are checked through those that source them.
mapfile -t scripts < <(git ls-files --cached --others --exclude-standard |
    while read -r file; do
        [ -f "$file" ] && head -n 1 "$file" | grep -qE '^#!.*\b(ba)?sh\b' && echo "$file"
    done)
if shellcheck --external-sources --severity=warning --format=gcc "${scripts[@]}"; then
    echo "shellcheck: ${#scripts[@]} scripts without a warning"
else
    status=1
fi
exit "$status"
