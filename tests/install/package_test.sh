#!/usr/bin/env bash
# The Debian package as a distribution would take it: its name, the dependencies found from the
# program's libraries, a stripped and hardened program in /usr/games, and no error nor warning
# from lintian; the desktop entry and the metainfo it installs pass their validators. It names
# no address but those given when configuring, and says whose code it links. Its dates are
# SOURCE_DATE_EPOCH's; two builds of the same sources in two folders, by the README's commands,
# give the same bytes.
# Usage: package_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build="$1"
source="$2"
export TZ=UTC
work="$(mktemp -d /tmp/poo-package-XXXXXX)"
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# 2023-11-14 22:13:20 UTC
SOURCE_DATE_EPOCH=1700000000 cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" \
    >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log" >&2; fail "cpack"; }
deb="$work/poo_1.0.0_amd64.deb"
[ -f "$deb" ] || fail "no poo_1.0.0_amd64.deb: $(ls "$work")"
ar tv "$deb" | grep -v -q " Nov 14 22:13 2023 " && fail "the archive's dates are not SOURCE_DATE_EPOCH: $(ar tv "$deb")"
listing_of() {
    if [ "$1" = data ]; then dpkg-deb --contents "$deb"; else dpkg-deb --ctrl-tarfile "$deb" | tar -tv; fi
}
for part in data control; do
    listing="$(listing_of "$part")"
    grep -v -q " root/root .* 2023-11-14 22:13 " <<<"$listing" &&
        fail "$part archive: a file not root's or not dated SOURCE_DATE_EPOCH: $(grep -v " 2023-11-14 22:13 " <<<"$listing" | head -n 3)"
    [ "$(head -n 1 <<<"$listing" | awk '{print $NF}')" = ./ ] || fail "$part archive: no ./ entry first"
done
[ "$(ar t "$deb" | tr '\n' ' ')" = "debian-binary control.tar.xz data.tar.xz " ] ||
    fail "the archive's members: $(ar t "$deb")"

depends="$(dpkg-deb -f "$deb" Depends)"
for library in libsdl2-2.0-0 libsdl2-mixer-2.0-0 libmpg123-0 libc6; do
    grep -q "$library" <<<"$depends" || fail "Depends lacks $library: $depends"
done

dpkg-deb -x "$deb" "$work/root"
program="$work/root/usr/games/poo"
[ -x "$program" ] || fail "no program in /usr/games"
file "$program" | grep -q ", stripped" || fail "the program is not stripped"
readelf -d "$program" | grep -q "BIND_NOW" || fail "the program is not linked with -z now"
readelf -lW "$program" | grep -q "GNU_RELRO" || fail "the program is not linked with -z relro"
readelf -hW "$program" | grep -q "DYN (Position-Independent Executable" || fail "the program is not PIE"
# the whole list first: grep -q stops reading early, and nm's broken pipe would fail the check
symbols="$(nm -D "$program")"
grep -q "__stack_chk_fail" <<<"$symbols" || fail "the program has no stack protector"
# A compiler may leave no call of the game's to fortify (clang does); then its sources must at
# least be built for it.
if ! grep -q "_chk@" <<<"$symbols"; then
    grep -rqs -e "-D_FORTIFY_SOURCE=2" --include=flags.make --include=build.ninja "$build" ||
        fail "the program has no fortified calls, nor was it built for them"
fi
[ -f "$work/root/usr/share/games/poo/sound/burp.wav" ] || fail "no sounds in /usr/share/games/poo"
for size in 16 32 48 64 128 256; do
    icon="$work/root/usr/share/icons/hicolor/${size}x${size}/apps/org.poogame.Poo.png"
    file "$icon" | grep -q "PNG image data, $size x $size" || fail "no $size-pixel icon"
done

desktop-file-validate "$work/root/usr/share/applications/org.poogame.Poo.desktop" ||
    fail "desktop-file-validate"
appstreamcli validate --pedantic --no-net "$work/root/usr/share/metainfo/org.poogame.Poo.metainfo.xml" ||
    fail "appstreamcli validate"
lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 ||
    { cat "$work/lintian.log" >&2; fail "lintian"; }

# No address of the home page or the maintainer but those given; without them, no home page and
# a placeholder that says it is one.
dpkg-deb -f "$deb" Homepage | grep -q . && fail "a home page nobody gave: $(dpkg-deb -f "$deb" Homepage)"
grep -q "<url" "$work/root/usr/share/metainfo/org.poogame.Poo.metainfo.xml" && fail "the metainfo names a home page nobody gave"
[ "$(dpkg-deb -f "$deb" Maintainer)" = "Maintainer unnamed <set-poo-contact@maintainer.invalid>" ] ||
    fail "the maintainer nobody gave: $(dpkg-deb -f "$deb" Maintainer)"
grep -q "Upstream-Contact" "$work/root/usr/share/doc/poo/copyright" && fail "an upstream contact nobody gave"
grep -q "<control>gamepad</control>" "$work/root/usr/share/metainfo/org.poogame.Poo.metainfo.xml" ||
    fail "the metainfo does not say the game takes a gamepad"
cmake -S "$source" -B "$work/given" -DBUILD_TESTING=OFF -DPOO_HOMEPAGE=https://games.example/poo/ \
    "-DPOO_CONTACT=Ann Author <ann@games.example>" >/dev/null
given="$work/given/packaging"
grep -q '<url type="homepage">https://games.example/poo/</url>' "$given/org.poogame.Poo.metainfo.xml" &&
    grep -q '^Upstream-Contact: Ann Author <ann@games.example>$' "$given/copyright" &&
    grep -q '^ -- Ann Author <ann@games.example>  ' "$given/changelog" &&
    grep -q 'CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://games.example/poo/"' "$work/given/CPackConfig.cmake" &&
    grep -q 'CPACK_PACKAGE_CONTACT "Ann Author <ann@games.example>"' "$work/given/CPackConfig.cmake" ||
    fail "POO_HOMEPAGE and POO_CONTACT are not where the package names them"
# What the program links besides our code, and where its notices are.
for named in "libsdl2-2.0-0" "libsdl2-mixer-2.0-0" "libmpg123-0" "zlib licence" "LGPL 2.1" \
    "/usr/share/doc/libsdl2-2.0-0/copyright" "/usr/share/doc/libmpg123-0/copyright"; do
    grep -q "$named" <(tr -s '\n ' '  ' <"$work/root/usr/share/doc/poo/copyright") ||
        fail "the copyright file does not name $named"
done

# Two builds by the README's commands in two folders, side by side, their dates from the changelog.
declare -A builds=()
for folder in first second; do
    (cmake -S "$source" -B "$work/$folder" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF &&
        cmake --build "$work/$folder" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" && cd "$work/$folder" && env -u SOURCE_DATE_EPOCH cpack -G DEB) \
        >"$work/$folder.log" 2>&1 &
    builds[$folder]=$!
done
for folder in first second; do
    wait "${builds[$folder]}" || { cat "$work/$folder.log" >&2; fail "the $folder build of the package"; }
done
cmp "$work/first/poo_1.0.0_amd64.deb" "$work/second/poo_1.0.0_amd64.deb" ||
    fail "two builds of the same sources differ"
# No file of the package names a folder of the builder's machine.
for place in "$source" "$build"; do
    found="$(grep -r -l -F -- "$place" "$work/root" || true)"
    [ -z "$found" ] || fail "$place is named in $found"
done
echo "The package is built and clean."
