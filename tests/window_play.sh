#!/bin/bash
# A new player in a real window, with real keys and clicks: skips the intro, defeats the opening mission's first slimes
# and takes the lessons that follow (shooting, rolling, healing), ends the game and starts it again; the kills are
# still counted, and neither the intro nor the lessons are given again.
# It waits on what the game logs with --verbose, never on pixels. Usage: window_play.sh GAME
game=$1
data=$(mktemp -d)
trap 'kill -KILL $pid 2>/dev/null; rm -rf "$data"' EXIT
unset SDL_VIDEODRIVER WAYLAND_DISPLAY
export SDL_AUDIODRIVER=none XDG_RUNTIME_DIR=$data
export ASAN_OPTIONS=detect_leaks=0 # as in window.sh: what the graphics driver keeps is not ours
readonly Width=800 Height=450 Patience=120

fail() {
    echo "FAILED: $*"
    echo "--- the game's log:"
    tail -40 "$log"
    exit 1
}

# Waits until the log has a line that matches, for at most the seconds given; while waiting, runs the command given.
await() { # pattern, seconds, command...
    local pattern=$1 until=$((SECONDS + $2))
    shift 2
    until grep -qE "$pattern" "$log"; do
        [ $SECONDS -lt $until ] && kill -0 $pid 2>/dev/null || return 1
        "$@"
        sleep 0.25
    done
}

start() { # the log's name
    log=$data/$1.log
    "$game" --offline --verbose --size ${Width}x$Height --data-dir "$data/save" >"$log" 2>&1 &
    pid=$!
    window=$(timeout $Patience xdotool search --sync --onlyvisible --name '^Quorvane$') || fail "no window opened"
}

# A click where the intro's skip button is: the bottom right corner, as laid out for 1280 by 720.
click_skip() {
    xdotool mousemove --window "$window" $((Width * 1176 / 1280)) $((Height * 674 / 720)) click 1
}

kills() {
    grep -oE 'patrol: [0-9]+' "$log" | tail -1 | grep -oE '[0-9]+$' || echo 0
}

walk_to_the_slimes() {
    xdotool keydown w sleep 3 keyup w keydown a keydown s sleep 0.8 keyup a keyup s
}

# Swings until the kills come to the count given, and a few seconds pass without another. A slow machine walks less
# far in the same time, so while nothing has died the hero steps on now and then.
swing() { # the least count of kills
    local until=$((SECONDS + 90)) quiet=0 count last=-1
    while [ $SECONDS -lt $until ]; do
        xdotool key j sleep 0.25
        count=$(kills)
        if [ "$count" != "$last" ]; then last=$count quiet=0; else quiet=$((quiet + 1)); fi
        [ "$count" -ge "$1" ] && [ $quiet -ge 16 ] && return 0
        [ "$count" -lt "$1" ] && [ $((quiet % 24)) = 23 ] && xdotool keydown w sleep 0.5 keyup w
    done
    return 1
}

# One swing; now and then a step towards the slimes that are left.
strikes=0
strike() {
    strikes=$((strikes + 1))
    xdotool key j
    [ $((strikes % 24)) = 0 ] && xdotool keydown a sleep 0.4 keyup a
    return 0
}

# A lesson stops the game until its control is used, and then the next one is shown.
learn() { # key, the lesson that it leads to
    await "Showing ui/tutorial/$2" 30 xdotool key "$1" || fail "pressing $1 did not lead to the $2 lesson"
}

start first
await 'the intro begins' $Patience || fail "the intro did not begin"
await 'mission 0 is ready' $Patience click_skip || fail "the opening mission did not start after the intro"
day=$(date -u +%F)
walk_to_the_slimes
swing 1 || fail "the hero killed nothing"
await 'Showing ui/tutorial/shoot' 60 strike || fail "the shooting lesson did not follow the last of the slimes"
learn k roll
learn space heal
xdotool key h sleep 1
won=$(kills)
echo "the first sitting killed $won"

# With no window manager nothing can ask the window to close; the game ends the same orderly way on a signal.
kill -TERM $pid
wait $pid || fail "the game did not end in order"
[ -s "$data/save/data.dat" ] || fail "nothing was saved"

start again
await 'mission 0 is ready' $Patience || fail "the opening mission did not start again"
! grep -q 'the intro begins' "$log" || fail "the intro was shown again"
! grep -q 'Showing ui/tutorial' "$log" || fail "the lessons were given again"
walk_to_the_slimes
swing 1 || fail "the hero killed nothing after the restart"
next=$(grep -oE 'patrol: [0-9]+' "$log" | head -1 | grep -oE '[0-9]+$')
# The count is a daily quest's, which a new day starts afresh.
expected=$((won + 1))
[ "$(date -u +%F)" = "$day" ] || expected=1
[ "$next" = "$expected" ] || fail "the first kill after the restart was counted as $next, not $expected"
echo "the next sitting went on from $won"
kill -TERM $pid
wait $pid || fail "the game did not end in order the second time"
