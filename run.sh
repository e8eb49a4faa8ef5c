#!/usr/bin/env bash
# Builds the game and starts it. Options go to the game: ./run.sh --help
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

"$root/scripts/build.sh" release quorvane >&2
exec "$root/build/release/bin/quorvane" "$@"
