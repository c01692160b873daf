#!/usr/bin/env bash
# The Debian package as a distribution would take it: its name, the dependencies found from the
# program's libraries, a stripped and hardened program in /usr/games, and no error nor warning
# from lintian; the desktop entry and the metainfo it installs pass their validators.
# Usage: package_test.sh BUILD_DIR
set -euo pipefail
build="$1"
work="$(mktemp -d /tmp/poo-package-XXXXXX)"
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAILED: $*" >&2
    exit 1
}

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack"; }
deb="$work/poo_1.0.0_amd64.deb"
[ -f "$deb" ] || fail "no poo_1.0.0_amd64.deb: $(ls "$work")"

depends="$(dpkg-deb -f "$deb" Depends)"
for library in libsdl2-2.0-0 libsdl2-mixer-2.0-0 libc6; do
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
grep -q "_chk@" <<<"$symbols" || fail "the program has no fortified calls"
[ -f "$work/root/usr/share/games/poo/sound/burp.wav" ] || fail "no sounds in /usr/share/games/poo"
for size in 16 32 48 64 128 256; do
    icon="$work/root/usr/share/icons/hicolor/${size}x${size}/apps/org.poogame.Poo.png"
    file "$icon" | grep -q "PNG image data, $size x $size" || fail "no $size-pixel icon"
done

desktop-file-validate "$work/root/usr/share/applications/org.poogame.Poo.desktop" ||
    fail "desktop-file-validate"
appstreamcli validate --no-net "$work/root/usr/share/metainfo/org.poogame.Poo.metainfo.xml" ||
    fail "appstreamcli validate"
lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 ||
    { cat "$work/lintian.log" >&2; fail "lintian"; }
echo "The package is built and clean."
