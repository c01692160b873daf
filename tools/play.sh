#!/usr/bin/env bash
# Sets the machine up, builds the game and starts it.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/tools/setup.sh"
cmake -S "$top" -B "$top/build/release" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$top/build/release" --target poo -j "$(nproc)"
cd "$top"
exec "$top/build/release/poo"
