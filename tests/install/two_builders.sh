#!/usr/bin/env bash
# Two builders of the same sources, each in a folder of its own with a library cache of its own,
# one from a git clone and one from a copy without git, get the same bytes: the .deb made by the
# README's commands of "Install", the Windows zip and the page in dist/web/.
# Usage: two_builders.sh SOURCE_DIR
set -euo pipefail
top="$(cd "$1" && pwd)"
work="$(mktemp -d /tmp/poo-builders-XXXXXX)"
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAILED: $*" >&2
    exit 1
}
cache="${POO_CACHE:-$HOME/.cache/poo}"

git clone -q "$top" "$work/clone"
git -C "$work/clone" checkout -q --detach "$(git -C "$top" rev-parse HEAD)"
mkdir "$work/copy"
git -C "$top" archive HEAD | tar -C "$work/copy" -xf -
[ ! -e "$work/copy/.git" ] || fail "the copy has git"

# The README's package commands, less the set-up that needs root.
package="$(awk '
    $0 == "## Install" { found = 1; next }
    found && /^```/ { if (inside) exit; inside = 1; next }
    inside && !/^tools\/setup.sh/ { print }
' "$top/README.md")"
[ -n "$package" ] || fail "the README's Install has no commands"

# Builds everything in a folder with a cache, its output in WHO.log.
builds() {
    local who="$1" folder="$2"
    (cd "$folder" && env -u SOURCE_DATE_EPOCH POO_CACHE="$3" bash -euo pipefail -c "$package" &&
        env -u SOURCE_DATE_EPOCH POO_CACHE="$3" tools/build-windows.sh &&
        env -u SOURCE_DATE_EPOCH POO_CACHE="$3" tools/build-web.sh) >"$work/$who.log" 2>&1 ||
        { tail -n 40 "$work/$who.log" >&2; fail "the $who builder's builds"; }
}
builds clone "$work/clone" "$cache" &
first=$!
builds copy "$work/copy" "$cache/other-builder" &
second=$!
wait "$first" || exit 1
wait "$second" || exit 1

deb="build/package/poo_1.0.0_amd64.deb"
cmp "$work/clone/$deb" "$work/copy/$deb" || fail "the two builders' packages differ"
zip="$(cd "$work/clone" && echo dist/poo-*-windows-x64.zip)"
cmp "$work/clone/$zip" "$work/copy/$zip" || fail "the two builders' zips differ"
diff -r -q "$work/clone/dist/web" "$work/copy/dist/web" >"$work/web.diff" ||
    fail "the two builders' pages differ: $(cat "$work/web.diff")"
echo "Two builders, from a clone and from a copy without git, made the same package, zip and page."
