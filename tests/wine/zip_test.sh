#!/usr/bin/env bash
# The Windows zip as a player and a distributor take it: poo.exe and the DLLs stripped, the icon
# at every size Explorer shows, a README.txt that names every key, the notices of what the
# programs hold besides our code; and the same bytes again from a copy of the sources built in
# another folder, every date in it the sources' own.
# Usage: tests/wine/zip_test.sh ZIP
set -euo pipefail
top="$(cd "$(dirname "$0")/../.." && pwd)"
zip="$(realpath "${1:?usage: zip_test.sh ZIP}")"
export TZ=UTC
work="$(mktemp -d /tmp/poo-zip-XXXXXX)"
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAILED: $*" >&2
    exit 1
}
epoch="$("$top/tools/source-date.sh")"

unzip -q "$zip" -d "$work/unpacked"
folder="$(find "$work/unpacked" -mindepth 1 -maxdepth 1 -type d)"
for program in poo.exe SDL2.dll SDL2_mixer.dll libmpg123.dll; do
    x86_64-w64-mingw32-objdump -h "$folder/$program" | grep -q '\.debug' &&
        fail "$program keeps its debugging information"
    stamp="$(x86_64-w64-mingw32-objdump -p "$folder/$program" | sed -n 's/^Time\/Date\t\+//p')"
    [ "$(date -d "$stamp" +%s)" = "$epoch" ] || fail "$program is stamped $stamp, not $(date -d "@$epoch")"
done

# Each image of the icon, 16 to 256 pixels (20, 24 and 40 for Windows at 125 % and 150 %), is in
# poo.exe as the resource compiler copies it.
python3 - "$top/resources/poo.ico" "$folder/poo.exe" <<'EOF' || fail "the icon in poo.exe"
import struct, sys
icon, program = open(sys.argv[1], "rb").read(), open(sys.argv[2], "rb").read()
count, = struct.unpack_from("<H", icon, 4)
sizes = []
for i in range(count):
    width, _, _, _, _, _, length, offset = struct.unpack_from("<BBBBHHII", icon, 6 + 16 * i)
    sizes.append(width or 256)
    if icon[offset:offset + length] not in program:
        sys.exit(f"the {width or 256}-pixel image is not in poo.exe")
if sorted(sizes) != [16, 20, 24, 32, 40, 48, 64, 256]:
    sys.exit(f"the icon's sizes are {sorted(sizes)}")
EOF

# The manifest asks for the player's own rights and names the Windows versions the game runs on.
for part in 'level="asInvoker"' "PerMonitorV2" "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}" \
    "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}" "{1f676c76-80e1-4239-95bb-83d0f6d0da78}" \
    "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"; do
    grep -q -F -- "$part" "$folder/poo.exe" || fail "the manifest in poo.exe has no $part"
done

# README.txt names every key, and answers what a Windows player asks.
readme="$(tr -d '\r' <"$folder/README.txt")"
for key in "Arrow keys" Control Enter Space Escape "P or Pause" "S or M" "F11 or Alt+Enter" F12 \
    '%APPDATA%\poo\screenshots\' gamepad; do
    grep -q -F -- "$key" <<<"$readme" || fail "README.txt does not name $key"
done
answers=(
    "no sound|No sound: no sound device"
    "sound files missing|No sound: sound files not found"
    "SmartScreen's warning|Windows protected your PC"
    "SmartScreen's way on|Run anyway"
    "keys in poo.cfg|key_belch=SPACE Z"
    "the names of keys|SUBTRACT and"
    "Backspace in the name|Backspace rubs out"
    "the characters the font has not|left out of the name"
    "CHEATER!|HIGHSCORE.DAT refused: CHEATER!"
    "the refused table|HIGHSCORE.DAT.refused"
    "removing the game|Removing the game"
    "removing the player's files|delete the folder poo"
    "--dir in a shortcut|\"C:\Games\Poo\poo.exe\" --dir \"E:\Poo scores\""
    "a start that fails|a box says why"
    "the licence|LICENSE.txt"
)
for answer in "${answers[@]}"; do
    what="${answer%%|*}" said="${answer#*|}"
    grep -q -F -- "$said" <<<"$readme" || fail "README.txt does not tell of $what ($said)"
done
[ -f "$folder/LICENSE.txt" ] || fail "the zip holds no LICENSE.txt"
extensionless="$(find "$folder/licences" -type f ! -name '*.txt' -printf '%f ')"
[ -z "$extensionless" ] || fail "licences/ holds files Windows cannot open: $extensionless"

# Whose code the programs hold, and under what terms.
notices=(
    "SDL2.txt|zlib"
    "SDL2_mixer.txt|zlib"
    "mpg123.txt|LGPL-2.1"
    "MinGW-w64.txt|mingw-w64-libraries/winpthreads/"
    "GCC.txt|GCC RUNTIME LIBRARY EXCEPTION"
)
for notice in "${notices[@]}"; do
    file="${notice%%|*}" named="${notice#*|}"
    grep -q -F -- "$named" "$folder/licences/$file" 2>/dev/null || fail "licences/$file does not name $named"
done

# Every entry dated the sources' date (to the two seconds a zip keeps), in the order of names.
entries="$(unzip -Z -T "$zip" | grep -E '^[-d]')"
while read -r _ _ _ _ _ _ when name; do
    seconds="$(date -d "${when:0:8} ${when:9:2}:${when:11:2}:${when:13:2}" +%s)"
    [ $((seconds - epoch)) -ge -2 ] && [ $((seconds - epoch)) -le 2 ] ||
        fail "$name is dated $when, not $(date -d "@$epoch" +%Y%m%d.%H%M%S)"
done <<<"$entries"
names="$(awk '{ print $NF }' <<<"$entries")"
[ "$names" = "$(LC_ALL=C sort <<<"$names")" ] || fail "the entries are not in the order of their names"

# A copy of the same sources without git, built in another folder with a library cache of its own
# (kept from run to run beside the first one), makes the same zip.
cache="${POO_CACHE:-$HOME/.cache/poo}"
mkdir "$work/copy"
git -C "$top" ls-files -z | tar -C "$top" --null -T - -cf - | tar -C "$work/copy" -xf -
again="$(POO_CACHE="$cache/other-builder" "$work/copy/tools/build-windows.sh" 2>"$work/again.log" |
    tail -n 1)" || { tail -n 30 "$work/again.log" >&2; fail "the second build of the zip"; }
cmp "$zip" "$again" || fail "two builds of the same sources give different zips"

# No file of either names a folder of its builder's machine: the sources, the build or the cache.
unzip -q "$again" -d "$work/again"
for place in "$top" "$work" "$cache"; do
    found="$(grep -r -l -F -- "$place" "$work/unpacked" "$work/again" || true)"
    [ -z "$found" ] || fail "$place is named in $found"
done
echo "The zip is stripped, carries its icon, keys and notices, and is the same bytes when built again."
