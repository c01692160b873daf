# Sourced by the test scripts that need a real window: a virtual X screen of their own, on the
# first free display. start_virtual_screen FOLDER SIZE starts it (SIZE like 1024x768), waits until
# it answers, exports DISPLAY and leaves Xvfb's process number in virtual_screen_pid. It returns
# 1 when the server did not start within five seconds.
start_virtual_screen() {
    local folder="$1" size="$2"
    : >"$folder/display"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$folder/display" 2>/dev/null &
    virtual_screen_pid=$!
    for _ in $(seq 100); do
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
