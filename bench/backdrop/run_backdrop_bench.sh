#!/usr/bin/env bash
# Prints the median time of one backdrop refresh on a private Xvfb desktop with a window
# manager. Builds a release first.
#   bench/backdrop/run_backdrop_bench.sh [samples]
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
cmake -S "$root" -B "$root/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build-release" --target bench_refresh_backdrop >/dev/null
source "$root/tests/e2e/harness.sh"
start_desktop
"$root/build-release/bin/bench_refresh_backdrop" "${1:-30}"
