#!/usr/bin/env bash
# Runs one fuzz target for as long as asked (default 60 seconds), built with clang in build/fuzz.
# The inputs it finds go to build/fuzz/fuzz/NAME, a crashing one to build/fuzz/fuzz/NAME-crash-*.
# Usage: tools/fuzz.sh high_score|wave|bitmap|key_script|settings|replay [SECONDS]
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
name="${1:?usage: tools/fuzz.sh NAME [SECONDS]}"
seconds="${2:-60}"
[ -d "$top/tests/fuzz/seeds/$name" ] || { echo "no fuzz target called $name" >&2; exit 2; }
build="$top/build/fuzz"
CC=clang CXX=clang++ cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)" --target "fuzz_$name"
mkdir -p "$build/fuzz/$name"
"$build/fuzz_$name" -max_total_time="$seconds" -artifact_prefix="$build/fuzz/$name-" \
    "$build/fuzz/$name" "$top/tests/fuzz/seeds/$name"
