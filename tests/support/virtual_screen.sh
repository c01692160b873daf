# Sourced by the test scripts that need a real window: a virtual X screen of their own, on the
# first free display. start_virtual_screen FOLDER SIZE [OPTION...] starts it (SIZE like 1024x768,
# the options Xvfb's own; it never resets, so a keyboard layout outlives its last client),
# waits until it answers, exports DISPLAY and leaves Xvfb's process number in virtual_screen_pid.
# It returns 1 when the server did not start within twenty seconds (a machine busy with other tests
# can take more than five).
start_virtual_screen() {
    local folder="$1" size="$2"
    shift 2
    : >"$folder/display"
    # -noreset: a server that resets as its last client leaves refuses the next one for a moment.
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset "$@" 3>"$folder/display" 2>/dev/null &
    virtual_screen_pid=$!
    for _ in $(seq 400); do
        [ -s "$folder/display" ] && break
        sleep 0.05
    done
    [ -s "$folder/display" ] || return 1
    export DISPLAY=":$(cat "$folder/display")"
}

# screen_shows FOLDER PICTURE waits up to thirty seconds for the screen to show the picture (as
# tests/support/game_files.py shows judges it); when it never does, it prints the last likeness
# and returns 1.
screen_shows() {
    local folder="$1" picture="$2" judge
    judge="$(dirname "${BASH_SOURCE[0]}")/game_files.py"
    for _ in $(seq 60); do
        xwd -root -silent >"$folder/screen.xwd"
        python3 "$judge" shows "$folder/screen.xwd" "$picture" >"$folder/likeness" && return 0
        sleep 0.5
    done
    cat "$folder/likeness"
    return 1
}

# start_window_manager starts openbox on the screen and waits until it manages windows, leaving
# its process number in window_manager_pid. An openbox that ends before then is started again,
# twice at the most, and what it said goes to standard error. It returns 1 when openbox never got
# there or took more than twenty seconds.
start_window_manager() {
    local tries=0 own
    own="$(mktemp -d)"
    # Openbox runs its startup command once it has taken the screen and looked at the windows on
    # it. A window mapped before then, while openbox names its own window on the root already, may
    # never be shown: openbox keeps the request unread until the server tells it something else,
    # and the program waits for its window.
    openbox --startup "touch $own/ready" >/dev/null 2>"$own/said" &
    window_manager_pid=$!
    for _ in $(seq 400); do
        if [ -e "$own/ready" ]; then
            rm -rf "$own"
            return 0
        fi
        if ! kill -0 "$window_manager_pid" 2>/dev/null && [ "$tries" -lt 2 ]; then
            tries=$((tries + 1))
            sed 's/^/  openbox: /' "$own/said" >&2
            openbox --startup "touch $own/ready" >/dev/null 2>"$own/said" &
            window_manager_pid=$!
        fi
        sleep 0.05
    done
    sed 's/^/  openbox: /' "$own/said" >&2
    rm -rf "$own"
    return 1
}

# game_window PID prints the id of the program's window once it has one; it returns 1 when it has
# none after thirty seconds (a machine busy with other tests can take more than ten).
game_window() {
    local window=""
    for _ in $(seq 300); do
        window="$(xdotool search --pid "$1" 2>/dev/null | head -1)"
        [ -n "$window" ] && echo "$window" && return 0
        sleep 0.1
    done
    return 1
}

# A script puts each process it starts into started_pids; stop_started FOLDER, its trap on exit,
# stops them all and removes its folder.
started_pids=()
stop_started() {
    local pid
    for pid in "${started_pids[@]}"; do
        kill "$pid" 2>/dev/null
    done
    wait 2>/dev/null
    rm -rf "$1"
}
