#!/usr/bin/env bash
# Installs what is missing, builds Pelnor (release) and starts the calendar.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

scripts/install-deps.sh
cmake -S "$root" -B "$root/build-run" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPELNOR_WERROR=OFF
cmake --build "$root/build-run" -j"$(nproc)"
exec "$root/build-run/bin/Pelnor"
