#!/usr/bin/env bash
# Prints the cost of keeping the calendar over the desktop on a private Xvfb desktop with a
# window manager: the backdrop refresh without a compositing manager, then the month change and
# the click to their frames with picom. Builds a release first.
#   bench/backdrop/run_backdrop_bench.sh [samples]
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
cmake -S "$root" -B "$root/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build-release" --target bench_refresh_backdrop >/dev/null
source "$root/tests/e2e/harness.sh"
start_desktop
"$root/build-release/bin/bench_refresh_backdrop" "${1:-30}"
picom --config /dev/null --backend xrender >/dev/null 2>&1 &
E2E_PIDS+=($!)
sleep 1 # picom takes the compositing selection
"$root/build-release/bin/bench_refresh_backdrop" "${1:-30}"
