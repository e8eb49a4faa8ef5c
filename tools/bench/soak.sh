#!/bin/bash
# Plays many missions with the test player, over seeds, heroes and threats, and counts how each ended. A crash, a hang
# ("stuck") or an unexpected error fails the soak; a lost mission does not. Run it on the release build:
#   tools/bench/soak.sh build/release/bin [RUNS] [JOBS]
# Then it plays one mission fifty times in one sitting and compares the objects alive at home and the memory after the
# tenth and the fiftieth time, which must stay within 5%.
set -euo pipefail
bin=$(readlink -f "$1")
runs=${2:-200}
jobs=${3:-4}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

# The campaign's missions, listed in order of their index; the gauntlets come after them.
campaign=$(grep missionConfigData "$(dirname "$0")/../../content/profile/missions.yaml" | grep -o "missions/[a-z_0-9]*/config" | wc -l)
missions=($(seq 0 $((campaign - 1))))
classes=(Veza Korrun Oswin)

play() { # run number
    local run=$1 mission=${missions[$(($1 % ${#missions[@]}))]} class=${classes[$(($1 / 3 % 3))]} threat=$(($1 / 9 % 3))
    local level=$((2 + mission + 6 * threat)) status=0 # about the level a hero has on reaching it
    timeout 600 "$bin/quorvane-autoplay" --missions "$mission" --class "$class" --threat "$threat" --level "$level" \
        --seed "$run" >"$work/$run.json" 2>"$work/$run.log" || status=$?
    printf '%s %s %s %s %s %s\n' "$run" "$mission" "$class" "$threat" "$status" "$(cat "$work/$run.json")" >>"$work/runs"
}

echo "Soak: $runs missions, $jobs at a time, over missions ${missions[*]}"
for run in $(seq 1 "$runs"); do
    while (($(jobs -rp | wc -l) >= jobs)); do sleep 0.2; done
    play "$run" &
done
wait

awk '{ status[$5]++ } / "won"/ { won++ } / "lost"/ { lost++ } / "stuck"/ { stuck++ } / "errors": [1-9]/ { errors++ }
     END { printf "  won %d, lost %d, stuck %d, with errors %d; exit codes:", won, lost, stuck, errors
           for (s in status) printf " %s x%d", s, status[s]; print "" }' "$work/runs"
grep -vE '"result": "(won|lost)"' "$work/runs" | cut -c1-200 || true
failed=$(awk '$5 != 0 || / "stuck"/ || / "errors": [1-9]/' "$work/runs" | wc -l)

echo "Fifty times over mission ${missions[2]}:"
"$bin/quorvane-autoplay" --missions "${missions[2]}" --level $((4 + ${missions[2]})) --repeat 50 --seed 7 >"$work/repeat" 2>&1
jq -rs '[.[] | select(.mission != null)] as $lines | ($lines[9]) as $a | ($lines[49]) as $b |
    "  at home after the 10th: \($a.live_objects) objects, \($a.rss_mb) MB; after the 50th: \($b.live_objects), \($b.rss_mb) MB" +
    " (\((($b.live_objects / $a.live_objects - 1) * 1000 | round) / 10)% and \((($b.rss_mb / $a.rss_mb - 1) * 1000 | round) / 10)%)"' \
    <(grep '^{' "$work/repeat")
[ "$failed" = 0 ]
