#!/usr/bin/env bash
# Prints the calendar's start time, resident and private memory beside a minimal Qt program's,
# started in turn on a private Xvfb desktop with a tray (minimum beside median, and the median of
# each pair's ratio), then where the calendar's memory goes: after its last start, and stage by
# stage (month only, tray, dialogs loaded, dialogs opened). Builds a release first.
#   bench/startup/run_startup_bench.sh [runs]
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
cmake -S "$root" -B "$root/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build-release" --target Pelnor Plimsa Trelvo minimal_label startup_meter \
    memory_stages >/dev/null
bin=$root/build-release/bin
PELNOR=$bin/Pelnor
source "$root/tests/e2e/harness.sh"
start_desktop
"$bin/startup_meter" --breakdown "${1:-41}" "$bin/Pelnor" "$bin/minimal_label"
echo
"$bin/memory_stages" 10
