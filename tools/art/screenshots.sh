#!/bin/sh
# Saves pictures of the running game into docs/screenshots/, so reviewers see the real
# screens rather than the sheets: poo-sim plays short scripted runs with a fresh table.
#   tools/art/screenshots.sh PATH/TO/poo-sim
set -eu
sim=${1:?usage: screenshots.sh PATH/TO/poo-sim}
root=$(cd "$(dirname "$0")/../.." && pwd)
out=$root/docs/screenshots
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# Loading screen, the menu once the intro is over, and the first help page.
cat >"$work/menu.keys" <<'KEYS'
710 DOWN
720 DOWN
730 RETURN
KEYS
mkdir "$work/menu"
"$sim" --frames 760 --seed 1 --dir "$work/menu" --keys "$work/menu.keys" \
    --shot 0:"$out/loading.png" --shot 690:"$out/title.png" --shot 750:"$out/help.png"

# A game: Poo belches at the Chef twice and eats both ketchups he drops, so the BONUS box
# holds two while the Chef lies dazed beside a burger.
cat >"$work/play.keys" <<'KEYS'
700 RETURN
1102-1122 RIGHT
1123-1192 DOWN
1193-1230 RIGHT
1231-1284 DOWN
1285-1322 RIGHT
1323-1360 DOWN
1361-1398 RIGHT
1399-1607 LEFT
1608-1688 DOWN
1689-1758 LEFT
1759-1875 UP
1876-1913 RIGHT
1914-1951 DOWN
1952-1989 RIGHT
1990-2075 DOWN
2076 RIGHT
2077-2115 UP
2116 LCONTROL
2117-2151 UP
2152-2232 DOWN
2233-2254 LEFT
2535 RIGHT
2555-2573 RIGHT
2574 LCONTROL
2575-2608 RIGHT
2609-2705 LEFT
KEYS
mkdir "$work/play"
"$sim" --frames 2741 --seed 1 --dir "$work/play" --keys "$work/play.keys" \
    --shot 2740:"$out/play.png"

# Poo left alone until he starves: the game-over picture at rest, then the table.
cat >"$work/starve.keys" <<'KEYS'
700 RETURN
2400 RETURN
2950 RETURN
KEYS
mkdir "$work/starve"
"$sim" --frames 3051 --seed 1 --dir "$work/starve" --keys "$work/starve.keys" \
    --shot 2940:"$out/gameover.png" --shot 3050:"$out/highscores.png"

ls "$out"
