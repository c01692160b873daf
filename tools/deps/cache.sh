# Sourced by the library builders: a target's recipe from tools/deps/targets/, and the cache
# folder of one build for it, held under a lock so that two builds never share a folder.
#   find_recipe TOOL TARGET   sets recipe, or ends the script with exit code 2 naming the target
#   enter_cache TARGET NAME   sets prefix to ${POO_CACHE:-$HOME/.cache/poo}/TARGET/NAME, takes the
#                             lock, and ends the script printing the folder when it is built
find_recipe() {
    recipe="$top/tools/deps/targets/$2.sh"
    if [ ! -f "$recipe" ]; then
        echo "$1: no recipe for the target '$2' in tools/deps/targets/" >&2
        exit 2
    fi
}

enter_cache() {
    local cache="${POO_CACHE:-$HOME/.cache/poo}/$1"
    prefix="$cache/$2"
    mkdir -p "$cache"
    exec 9>"$cache/.lock"
    flock 9
    if [ -e "$prefix/.complete" ]; then
        echo "$prefix"
        exit 0
    fi
}
