#!/bin/bash
# The test player keeps its save in a folder of its own only when it is given none, and leaves no such folder behind,
# even when it is killed. Usage: autoplay_scratch.sh AUTOPLAY
autoplay=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export TMPDIR=$scratch/tmp
mkdir "$TMPDIR" "$scratch/data"
failures=0

fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}

eventually() { # condition, within 20 s
    for _ in $(seq 200); do
        eval "$1" && return 0
        sleep 0.1
    done
    return 1
}

# The data folder holds the run's lock once the run has started.
"$autoplay" --data-dir "$scratch/data" --missions 0 >/dev/null 2>&1 &
player=$!
eventually '[ -n "$(ls -A "$scratch/data")" ]' || fail "the run with --data-dir never started"
[ -z "$(ls -A "$TMPDIR")" ] || fail "a run with --data-dir made $(ls "$TMPDIR")"
kill -KILL $player
wait $player 2>/dev/null

"$autoplay" --missions 0 >/dev/null 2>&1 &
player=$!
eventually '[ -n "$(ls -A "$TMPDIR")" ]' || fail "the run without --data-dir made no folder"
kill -KILL $player
wait $player 2>/dev/null
eventually '[ -z "$(ls -A "$TMPDIR")" ]' || fail "a killed run left $(ls "$TMPDIR") behind"

exit $((failures > 0))
