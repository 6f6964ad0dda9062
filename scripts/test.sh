#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: once with warnings as errors, once
# under AddressSanitizer and UndefinedBehaviorSanitizer (with leak checks) together with short
# fuzzing runs.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

scripts/install-deps.sh

jobs=$(nproc)

echo "== formatting"
find platform calendar window dialogs anilabel trayicon tests bench fuzz tools \
    \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format --dry-run -Werror

echo "== build and test (gcc, warnings as errors)"
cmake -S "$root" -B "$root/build-test" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPELNOR_WERROR=ON
cmake --build "$root/build-test" -j"$jobs"
(cd "$root/build-test" && ctest --no-tests=error --output-on-failure -j1)

echo "== build and test (clang, ASan + UBSan + leak checks, fuzzing)"
CXX=clang++ cmake -S "$root" -B "$root/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_COMPILER=clang++ -DPELNOR_WERROR=ON -DPELNOR_SANITIZE=ON -DPELNOR_FUZZ=ON
cmake --build "$root/build-asan" -j"$jobs"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
(cd "$root/build-asan" && ctest --no-tests=error --output-on-failure -j1)
