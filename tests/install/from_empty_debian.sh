#!/usr/bin/env bash
# From an empty Debian 12 to playing, word for word as the README says: a minimal root made with
# mmdebstrap, the clone copied in and owned by a normal user without sudo. The user's
# tools/play.sh first says what to run as root and stops (exit code 2, nothing built); after
# root's tools/setup.sh --play it builds the game and shows the title. Then root's
# tools/setup.sh --package and the user's package commands make the .deb, which installs in a
# second fresh root, where the user's `poo` shows the title, quits with Escape and leaves the
# table in the user's data folder. Beside them, in a third root, the user's
# tools/build-windows.sh and tools/build-web.sh each say what to run as root, and after root's
# set-up make the zip and the page. The game's windows are on a virtual screen of this machine.
# The bootstrapped root and apt's downloads are kept in ${POO_CACHE:-~/.cache/poo}/debian/, the
# root refreshed once a week, and so are the libraries the third root's user builds for Windows
# (its user fetches their sources anew each time); each run's roots are layers over it in memory.
# Usage: from_empty_debian.sh SOURCE_DIR   (as root)
set -euo pipefail
if [ "$(id -u)" -ne 0 ]; then
    echo "$0: making Debian roots and entering them (mmdebstrap, chroot, mount) needs root; as root, run: su -c '$0 ${1:-SOURCE_DIR}'" >&2
    exit 2
fi
# The roots' mounts are this run's own, and go when it ends, however it ends.
if [ -z "${POO_EMPTY_DEBIAN_MOUNTS:-}" ]; then
    exec env POO_EMPTY_DEBIAN_MOUNTS=1 unshare --mount --propagation private "$0" "$@"
fi
top="$(cd "$1" && pwd)"
# shellcheck source=tests/support/virtual_screen.sh
. "$top/tests/support/virtual_screen.sh"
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
base="$cache/bookworm-minbase-$key"
archives="$cache/archives"
libraries="$cache/windows-x64"
mkdir -p "$cache" "$libraries"
started=$SECONDS
# The bootstrapped root is made or refreshed under the lock alone; runs that only read it share it.
exec 9>"$cache/.lock"
flock -s 9
if [ ! -d "$base" ] || [ -n "$(find "$base" -maxdepth 0 -mtime +6)" ]; then
    flock 9
    find "$cache" -maxdepth 1 -type d -name 'bookworm-minbase-*' ! -name "${base##*/}" -exec rm -rf {} +
    if [ ! -d "$base" ] || [ -n "$(find "$base" -maxdepth 0 -mtime +6)" ]; then
        rm -rf "$base" "$cache/unfinished"
        mmdebstrap --quiet --variant=minbase --mode=root "${aptopts[@]}" bookworm \
            "$cache/unfinished" - <<<"$sources"
        mv "$cache/unfinished" "$base"
    fi
    flock -s 9
fi

# Each root is a layer of its own over the bootstrapped one, in memory: nothing to remove after.
work="$(mktemp -d /tmp/poo-empty-debian-XXXXXX)"
mount -t tmpfs -o size=16g,mode=755 poo-empty-debian "$work"
xvfb=""
builder=""
finish() {
    [ -n "$builder" ] && kill -- -"$builder" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    umount --recursive --lazy "$work"
    rmdir "$work"
}
trap finish EXIT
fail() {
    echo "FAILED: $*" >&2
    for log in "$work"/*.log; do
        [ -f "$log" ] && { echo "--- $log" >&2; tail -n 30 "$log" >&2; }
    done
    exit 1
}

# A fresh root with the normal user in it, and a copy of the clone that the user owns.
clone="/home/$user/poo"
fresh_root() {
    local root="$work/$1" layer="$work/.layers/$1"
    mkdir -p "$root" "$layer/upper" "$layer/work"
    mount -t overlay overlay -o "lowerdir=$base,upperdir=$layer/upper,workdir=$layer/work" "$root"
    cp -L /etc/resolv.conf /etc/hosts "$root/etc/"
    chroot "$root" useradd --create-home --shell /bin/bash "$user"
    mkdir "$root$clone"
    git -C "$top" ls-files -z | tar -C "$top" --null -T - -cf - | tar -C "$root$clone" -xf -
    chroot "$root" chown -R "$user:" "$clone"
}

# Runs a command line in a root as a user, from a login shell (so with that user's PATH), in a
# namespace of its own that ends with it; apt's downloads go to the cache, a folder for each root,
# where a root's commands that may install take their turn with those of another run beside.
in_root() {
    local root="$work/$1" who="$2" command="$3" turn=()
    mkdir -p "$archives/$1/partial"
    [ "$who" = root ] && turn=(flock "$archives/$1/.installing")
    "${turn[@]}" unshare --mount --pid --fork --kill-child --mount-proc="$root/proc" \
        bash -c 'mount --bind "$1" "$2/var/cache/apt/archives" &&
                 mount -t tmpfs tmpfs "$2/dev/shm" &&
                 if [ -d "$2$7" ]; then mount --bind "$6" "$2$7"; fi &&
                 exec chroot "$2" env DISPLAY="$5" runuser -l "$3" -w DISPLAY -c "$4"' \
        _ "$archives/$1" "$root" "$who" "$command" "$DISPLAY" "$libraries" \
        "/home/$user/.cache/poo/windows-x64"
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

# Without root or sudo a script's set-up says in one line what to run as root, and nothing is
# changed: refused ROOT SCRIPT SETUP_OPTION BUILD_FOLDER
refused() {
    local root="$1" script="$2" option="$3" folder="$work/$1$clone/$4" log="$work/$1-refused-${2##*/}.log"
    local code=0
    in_root "$root" "$user" "cd poo && $script" >"$log" 2>&1 || code=$?
    [ "$code" -eq 2 ] || fail "$script without root: exit code $code"
    [ "$(wc -l <"$log")" -eq 1 ] && grep -q "as root, run: su -c 'tools/setup.sh $option'$" "$log" ||
        fail "$script without root said: $(cat "$log")"
    [ ! -e "$folder" ] || fail "$script without root built something"
}

# The Windows zip and the page, each built by the user after root's set-up, in a root of its own.
# The user's cache of the Windows libraries is kept from run to run.
builds_as_user() {
    fresh_root builds
    chroot "$work/builds" runuser -u "$user" -- mkdir -p "/home/$user/.cache/poo/windows-x64"
    chown "$(stat -c %u "$work/builds/home/$user")" "$libraries"
    local script option
    for script in tools/build-windows.sh tools/build-web.sh; do
        option=--windows
        [ "$script" = tools/build-web.sh ] && option=--web
        refused builds "$script" "$option" "build/${option#--}"
        in_root builds root "cd $clone && tools/setup.sh $option" >"$work/builds-setup$option.log" 2>&1 ||
            fail "tools/setup.sh $option as root"
        in_root builds "$user" "cd poo && $script" >"$work/builds${option}.log" 2>&1 ||
            fail "$script as the user, after root's tools/setup.sh $option"
    done
    compgen -G "$work/builds$clone/dist/poo-*-windows-x64.zip" >/dev/null || fail "tools/build-windows.sh made no zip"
    [ -f "$work/builds$clone/dist/web/index.html" ] || fail "tools/build-web.sh made no page"
}

start_virtual_screen "$work" 1024x768 || fail "Xvfb did not start"
xvfb=$virtual_screen_pid

set -m
builds_as_user &
builder=$!
set +m

fresh_root first
setup_started=$SECONDS
play="$(readme_block '## Set up and play')"
[ "$play" = "tools/play.sh" ] || fail "the README's command to play is now: $play"
refused first "$play" --play build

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
mkdir -p "$work/second/root/build/package"
cp "$deb" "$work/second/root/build/package/"
install="$(grep -o 'apt install ./build/package/poo_[^`]*\.deb' "$top/README.md" | head -n 1)"
[ -n "$install" ] || fail "the README names no apt install of the package"
in_root second root "apt-get update -q && $install -y" >"$work/install.log" 2>&1 || fail "$install"
plays second poo
[ -s "$work/second/home/$user/.local/share/poo/HIGHSCORE.DAT" ] ||
    fail "no table in the user's data folder of the second root"
package_seconds=$((SECONDS - package_started))
wait "$builder" || { echo "FAILED: the user's Windows and web builds (above)" >&2; exit 1; }
builder=""
echo "From an empty Debian: set-up and play $play_seconds s, package and install" \
    "$package_seconds s, the user's Windows and web builds beside them," \
    "$((SECONDS - started)) s in all."
