#!/bin/bash
# Starts the real game in a virtual display, and checks each way of starting and ending it. Usage: window.sh GAME
game=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
unset SDL_VIDEODRIVER WAYLAND_DISPLAY
export SDL_AUDIODRIVER=none XDG_RUNTIME_DIR=$data
# The graphics driver is unloaded with the window, and what it kept could no longer be told from a leak of ours.
export ASAN_OPTIONS=detect_leaks=0
failures=0

expect() { # exit code, pattern of the output, command...
    local code=$1 pattern=$2 output
    shift 2
    output=$("$@" 2>&1)
    if [ $? != "$code" ] || ! grep -qE "$pattern" <<<"$output"; then
        echo "FAILED: '$*' should exit with $code and say '$pattern'; it said: $output"
        failures=$((failures + 1))
    fi
}

# Resizes the window once it is there, lets it draw, and sends the signal.
play_until() {
    "$game" --offline --size 640x360 --data-dir "$data" &
    local pid=$! window
    window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Quorvane$') || kill -KILL $pid
    xdotool windowsize "$window" 500 400
    sleep 2
    kill "-$1" $pid
    wait $pid && echo "ended in order"
}

expect 0 '^Quorvane [0-9]' "$game" --version
expect 0 'data-dir' "$game" --help
expect 2 'nonsense' "$game" --nonsense
expect 2 '1280x720' "$game" --size 12by7
expect 2 'does not exist' "$game" --content "$data/missing"
expect 1 '^There is no display' env -u DISPLAY "$game" --data-dir "$data"
expect 1 '^The game needs OpenGL ES 3.1' env SDL_VIDEODRIVER=dummy "$game" --data-dir "$data"
expect 0 '^ended in order' play_until TERM
expect 0 '^ended in order' play_until INT
exit $failures
