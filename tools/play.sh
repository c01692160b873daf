#!/usr/bin/env bash
# Sets the machine up for playing, builds the game alone (no tests) and starts it.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/tools/setup.sh" --play
cmake -S "$top" -B "$top/build/release" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$top/build/release" --target poo -j "$(nproc)"
cd "$top"
exec "$top/build/release/poo" "$@"
