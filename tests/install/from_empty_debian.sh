#!/usr/bin/env bash
# From an empty Debian 12 to playing, word for word as the README says: a minimal root made with
# mmdebstrap, the clone copied in and owned by a normal user without sudo. The user's
# tools/play.sh first says what to run as root and stops (exit code 2, nothing built); after
# root's tools/setup.sh --play it builds the game and shows the title. Then root's
# tools/setup.sh --package and the user's package commands make the .deb, which installs in a
# second fresh root, where the user's `poo` shows the title, quits with Escape and leaves the
# table in the user's data folder. The game's windows are on a virtual screen of this machine.
# The bootstrapped root (a tarball) and apt's downloads are kept in
# ${POO_CACHE:-~/.cache/poo}/debian/, the root refreshed once a week.
# Usage: from_empty_debian.sh SOURCE_DIR   (as root, or with sudo)
set -euo pipefail
top="$(cd "$1" && pwd)"
# shellcheck source=tests/support/virtual_screen.sh
. "$top/tests/support/virtual_screen.sh"
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
user=player

# The Debian entries of this machine's apt, and the settings that let apt reach them (a proxy,
# an archive snapshot past its validity), so that the roots fetch as this machine does.
sources="$(apt-get indextargets --format '$(ORIGIN) $(REPO_URI) $(RELEASE) $(COMPONENT)' \
    'Identifier: Packages' | awk '$1 == "Debian" { print "deb " $2 " " $3 " " $4 }' | sort -u)"
[ -n "$sources" ] || { echo "FAILED: this machine's apt has no Debian entry" >&2; exit 1; }
aptopts=()
while IFS= read -r option; do
    [ -n "$option" ] && aptopts+=(--aptopt="$option")
done < <(apt-config dump | grep -E '^Acquire::((https?|ftp)::Proxy|Check-Valid-Until|Check-Date) ' || true)

cache="${POO_CACHE:-$HOME/.cache/poo}/debian"
key="$(printf '%s\n' "$sources" "${aptopts[@]}" "$(mmdebstrap --version)" | sha256sum | cut -c1-12)"
tarball="$cache/bookworm-minbase-$key.tar"
archives="$cache/archives"
mkdir -p "$cache"
exec 9>"$cache/.lock"
flock 9
started=$SECONDS
find "$cache" -maxdepth 1 -name 'bookworm-minbase-*.tar' \( ! -name "${tarball##*/}" -o -mtime +6 \) \
    -delete
if [ ! -f "$tarball" ]; then
    "${as_root[@]}" mmdebstrap --quiet --variant=minbase --mode=root "${aptopts[@]}" bookworm \
        "$cache/unfinished.tar" - <<<"$sources"
    "${as_root[@]}" mv "$cache/unfinished.tar" "$tarball"
fi
"${as_root[@]}" mkdir -p "$archives/partial"

work="$(mktemp -d /tmp/poo-empty-debian-XXXXXX)"
xvfb=""
finish() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    "${as_root[@]}" rm -rf --one-file-system "$work"
}
trap finish EXIT
fail() {
    echo "FAILED: $*" >&2
    for log in "$work"/*.log; do
        [ -f "$log" ] && { echo "--- $log" >&2; tail -n 30 "$log" >&2; }
    done
    exit 1
}

# A fresh root with the normal user in it.
fresh_root() {
    local root="$work/$1"
    "${as_root[@]}" mkdir "$root"
    "${as_root[@]}" tar -C "$root" -xf "$tarball"
    "${as_root[@]}" cp -L /etc/resolv.conf /etc/hosts "$root/etc/"
    "${as_root[@]}" chroot "$root" useradd --create-home --shell /bin/bash "$user"
}

# Runs a command line in a root as a user, from a login shell (so with that user's PATH), in a
# namespace of its own that ends with it; apt's downloads go to the shared cache.
in_root() {
    local root="$work/$1" who="$2" command="$3"
    "${as_root[@]}" unshare --mount --pid --fork --kill-child --mount-proc="$root/proc" \
        bash -c 'mount --bind "$1" "$2/var/cache/apt/archives" &&
                 mount -t tmpfs tmpfs "$2/dev/shm" &&
                 exec chroot "$2" env DISPLAY="$5" runuser -l "$3" -w DISPLAY -c "$4"' \
        _ "$archives" "$root" "$who" "$command" "$DISPLAY"
}

# Runs the command line that starts the game as the user, waits for the window to show the
# title, quits with Escape and expects exit code 0. The window may wait for a build first; a
# command that ends without one fails at once.
plays() {
    local root="$1" command="$2" log="$work/$1-game.log"
    in_root "$root" "$user" "$command" >"$log" 2>&1 &
    local game=$!
    local deadline=$((SECONDS + 900))
    until xdotool search --onlyvisible --name '^Poo$' >/dev/null 2>&1; do
        kill -0 "$game" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ] ||
            fail "$root: no window called Poo after: $command"
        sleep 0.5
    done
    local likeness
    likeness="$(screen_shows "$work" "$top/docs/screenshots/title.png")" ||
        fail "$root: the title never showed after $command: $likeness"
    xdotool key Escape
    local code=0
    timeout 30 tail --pid="$game" -f /dev/null || fail "$root: the game did not end on Escape"
    wait "$game" || code=$?
    [ "$code" -eq 0 ] || fail "$root: exit code $code after Escape"
}

# The commands of a fenced block of the README that follows the line of a heading.
readme_block() {
    awk -v heading="$1" '
        $0 == heading { found = 1; next }
        found && /^```/ { if (inside) exit; inside = 1; next }
        inside { print }
    ' "$top/README.md"
}

start_virtual_screen "$work" 1024x768 || fail "Xvfb did not start"
xvfb=$virtual_screen_pid

fresh_root first
clone="/home/$user/poo"
"${as_root[@]}" mkdir "$work/first$clone"
git -C "$top" ls-files -z | tar -C "$top" --null -T - -cf - | "${as_root[@]}" tar -C "$work/first$clone" -xf -
"${as_root[@]}" chroot "$work/first" chown -R "$user:" "$clone"
setup_started=$SECONDS

# Without root or sudo the set-up says what to run as root, and nothing is changed.
play="$(readme_block '## Set up and play')"
[ "$play" = "tools/play.sh" ] || fail "the README's command to play is now: $play"
code=0
in_root first "$user" "cd poo && $play" >"$work/refused.log" 2>&1 || code=$?
[ "$code" -eq 2 ] || fail "tools/play.sh without root: exit code $code"
[ "$(wc -l <"$work/refused.log")" -eq 1 ] && grep -q "as root, run: su -c 'tools/setup.sh --play'$" \
    "$work/refused.log" || fail "tools/play.sh without root said: $(cat "$work/refused.log")"
[ ! -e "$work/first$clone/build" ] || fail "tools/play.sh without root built something"

in_root first root "cd $clone && tools/setup.sh --play" >"$work/setup-play.log" 2>&1 ||
    fail "tools/setup.sh --play as root"
plays first "cd poo && $play"
play_seconds=$((SECONDS - setup_started))

# The package, built by the README's commands of its Install section.
package_started=$SECONDS
commands="$(readme_block '## Install')"
grep -qx "tools/setup.sh --package" <<<"$commands" || fail "the README's Install starts no tools/setup.sh --package"
while IFS= read -r command; do
    who="$user"
    [[ "$command" == tools/setup.sh* ]] && who=root
    in_root first "$who" "cd $clone && $command" >>"$work/package.log" 2>&1 || fail "$command"
done <<<"$commands"
deb="$(find "$work/first$clone/build/package" -maxdepth 1 -name 'poo_*.deb')"
[ -f "$deb" ] || fail "the package commands made no .deb"

# The package in a second fresh root: installed as the README says, played by the user.
fresh_root second
"${as_root[@]}" mkdir -p "$work/second/root/build/package"
"${as_root[@]}" cp "$deb" "$work/second/root/build/package/"
install="$(grep -o 'apt install ./build/package/poo_[^`]*\.deb' "$top/README.md" | head -n 1)"
[ -n "$install" ] || fail "the README names no apt install of the package"
in_root second root "apt-get update -q && $install -y" >"$work/install.log" 2>&1 || fail "$install"
plays second poo
[ -s "$work/second/home/$user/.local/share/poo/HIGHSCORE.DAT" ] ||
    fail "no table in the user's data folder of the second root"
echo "From an empty Debian: set-up and play $play_seconds s, package and install" \
    "$((SECONDS - package_started)) s, $((SECONDS - started)) s in all."
