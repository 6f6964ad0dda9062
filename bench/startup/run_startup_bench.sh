#!/usr/bin/env bash
# Prints the calendar's start time and resident memory beside a minimal Qt program's, on a
# private Xvfb desktop. Builds a release first.
#   bench/startup/run_startup_bench.sh [runs]
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
cmake -S "$root" -B "$root/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build-release" --target Pelnor minimal_label startup_meter >/dev/null
bin=$root/build-release/bin
PELNOR=$bin/Pelnor
source "$root/tests/e2e/harness.sh"
start_desktop
"$bin/startup_meter" "${1:-15}" "$bin/Pelnor" "$bin/minimal_label"
