#!/usr/bin/env bash
# Writes resources/demo.replay, the title's own demo for a player who has kept no game yet: the
# game of tests/replay/walk_eat_belch.keys, played by poo-sim and kept as every game is.
#
#     tools/make-demo-replay.sh build/test/poo-sim
set -euo pipefail
sim="$1"
top="$(cd "$(dirname "$0")/.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
scenario="$top/tests/replay/walk_eat_belch.keys"
read -r -a args < <(sed -n 's/^#run //p' "$scenario" | head -n 1)
grep -v '^#' "$scenario" > "$work/keys"
mkdir "$work/dir"
"$sim" "${args[@]}" --keys "$work/keys" --dir "$work/dir"
kept=("$work"/dir/replays/*.replay)
cp "${kept[0]}" "$top/resources/demo.replay"
"$sim" --replay "$top/resources/demo.replay"
