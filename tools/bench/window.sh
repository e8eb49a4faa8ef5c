#!/bin/bash
# Measures the game in a real window on a virtual display: the time from launch to the first screen that takes input,
# the missions' loads, the frame rate of a fight and the peak memory. Run it on the release build:
#   tools/bench/window.sh build/release/bin [WIDTHxHEIGHT]
# It plays with keys and clicks as a player would: a new player skips the intro and fights the opening mission's first
# enemies; a player who has won the opening (a save made by the test player) goes from the camp into the next mission
# and fights there. Then the test player plays a first sitting from a new save in a window, with sound, as a player
# would (`quorvane-autoplay --window --sitting`): two missions won, the quests claimed, a third left, the map opened
# three times; it prints the memory at each return to the camp. The frame rate is the graphics driver's own count, a
# second at a time. A mission's load is timed from when it is asked for to when the player can act, so it includes the
# curtain and any cutscene that opens the mission.
# With MEMORY_TRACE=FILE it also writes the resident memory every 50 ms, and each click, to FILE.
set -euo pipefail
bin=$(readlink -f "$1")
size=${2:-1280x720}
if [ -z "${DISPLAY:-}" ]; then exec xvfb-run -a -s "-screen 0 ${size}x24" "$0" "$@"; fi

width=${size%x*} height=${size#*x}
pid=
work=$(mktemp -d)
# A game that has already quit cannot be killed; that must neither fail the run nor keep the folder.
trap 'if [ -n "$pid" ]; then kill -KILL "$pid" 2>/dev/null || true; fi; rm -rf "$work"' EXIT
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy GALLIUM_HUD=simple,fps GALLIUM_HUD_PERIOD=1

now() { date +%s.%N; }
since() { echo "$(now) - $1" | bc -l | xargs printf '%.2f'; }

await() { # pattern, command to run while waiting...
    local pattern=$1
    shift
    for _ in $(seq 600); do
        grep -qE "$pattern" "$log" && return 0
        "$@"
        sleep 0.1
    done
    echo "waited in vain for '$pattern'" >&2
    exit 1
}

start() { # name, save folder
    log=$work/$1.log
    frames=$work/$1.hud/fps
    mkdir -p "$work/$1.hud"
    started=$(now)
    GALLIUM_HUD_DUMP_DIR=$work/$1.hud "$bin/quorvane" --offline --verbose --size "$size" --data-dir "$2" >"$log" 2>&1 &
    pid=$!
    if [ -n "${MEMORY_TRACE:-}" ]; then trace_memory "$1" & fi
}

trace_memory() { # name
    while kill -0 $pid 2>/dev/null; do
        awk -v at="$(since $started)" -v name="$1" '/VmRSS/ {printf "%s %s %.0f MB\n", name, at, $2 / 1024}' \
            /proc/$pid/status 2>/dev/null >>"$MEMORY_TRACE" || true
        sleep 0.05
    done
}

# At 1280 by 720 units, as the screens are laid out.
click() {
    xdotool mousemove $((width * $1 / 1280)) $((height * $2 / 720)) click 1
    if [ -n "${MEMORY_TRACE:-}" ]; then echo "click $(since $started) at $1 $2" >>"$MEMORY_TRACE"; fi
}
skip_intro() { click 1176 674; }

fight() { # seconds, then the keys that lead to the enemies...
    local seconds=$1
    shift
    xdotool "$@"
    fightFrom=$(($(wc -l <"$frames" 2>/dev/null || echo 0) + 1))
    for _ in $(seq $((seconds * 4))); do xdotool key j sleep 0.25; done
}

peak() { awk '/VmHWM/ {printf "%.0f MB", $2 / 1024}' /proc/$pid/status; }

clicks() {
    for place in "$@"; do
        sleep 1.3
        click $place
    done
}

# The camp's first lesson leads into the bag and to a piece of gear; then out, onto the map, and into the mission.
into_mission() {
    clicks "180 648" "926 232" "640 400" "56 47" "1095 645" "1015 567"
    await 'mission 1 is ready'
}

report() {
    echo "  peak memory: $(peak)"
    echo "  loaded: $(grep -oE 'mission -?[0-9]+ is ready, [0-9]+ ms' "$log" | sed 's/ is ready,/ in/' | paste -sd, -)"
    tail -n +$fightFrom "$frames" | sort -n | awk '{ v[NR] = $1 } END { printf "  frames a second in the fight: median %.1f, slowest second %.1f\n", v[int((NR + 1) / 2)], v[1] }'
    kill -TERM $pid
    wait $pid
}

echo "A new player, the opening mission ($size):"
start new "$work/new"
await 'loader is completed'
echo "  launch to the end of loading: $(since $started) s"
await 'the intro begins'
echo "  launch to the intro: $(since $started) s"
await 'mission 0 is ready' skip_intro
fight 15 keydown w sleep 3 keyup w keydown a keydown s sleep 0.8 keyup a keyup s
echo "  kills: $(grep -c 'patrol:' "$log")"
report

echo "A player who has won the opening, from the camp into the next mission ($size):"
SDL_VIDEODRIVER=offscreen "$bin/quorvane-autoplay" --missions 0 --data-dir "$work/won" >/dev/null
start won "$work/won"
await 'loader is completed'
echo "  launch to the end of loading: $(since $started) s"
await 'mission -1 is ready'
echo "  launch to the camp, behind the title's bar and the curtain: $(since $started) s"
into_mission
fight 20 keydown d sleep 4 keyup d
report

echo "A player's first sitting, played by the test player in a window with sound: the opening won, the camp and its"
echo "lessons, the map, the next mission won, the camp and its quests claimed, the map, the abbey left by the pause menu,"
echo "the camp, and the map (1280x720):"
SDL_AUDIODRIVER=dummy "$bin/quorvane-autoplay" --window --sitting --data-dir "$work/sitting" >"$work/sitting.log" 2>&1 &
pid=$!
if [ -n "${MEMORY_TRACE:-}" ]; then
    started=$(now)
    trace_memory sitting &
fi
status=0
wait $pid || status=$?
pid=
sed -nE 's/^\{"sitting": "([^"]+)", "resident_mb": ([0-9.]+), "peak_mb": ([0-9.]+)\}$/  \1: \2 MB, at a peak of \3 MB/p' \
    "$work/sitting.log"
grep -oE '"mission": [0-9]+|"fps": [0-9.]+|"load_ms": [0-9.]+' "$work/sitting.log" | paste -sd' ' | sed 's/^/  /'
[ $status -eq 0 ] || { grep -v '^{' "$work/sitting.log" >&2; exit 1; }
