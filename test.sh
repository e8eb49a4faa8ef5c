#!/usr/bin/env bash
# Builds everything and runs the tests, which need no display, sound device or network.
# Options go to ctest. PRESET=sanitize ./test.sh tests another build.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
preset=${PRESET:-release}

scripts/build.sh "$preset"
exec ctest --test-dir "build/$preset" --output-on-failure --no-tests=error --parallel "$(nproc)" "$@"
