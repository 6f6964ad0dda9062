#!/usr/bin/env bash
# Prints what the running calendar costs while nothing happens, beside a minimal Qt program
# with a one-second timer: CPU seconds and wake-ups (voluntary context switches of all threads)
# over a while, on a private Xvfb desktop with a tray; and the time from a right press on the
# tray icon to the menu on the screen. Builds a release first.
#   bench/idle/run_idle_bench.sh [seconds]
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
seconds=${1:-60}
cmake -S "$root" -B "$root/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build-release" --target Pelnor Plimsa Trelvo ticking_label >/dev/null
bin=$root/build-release/bin
PELNOR=$bin/Pelnor
source "$root/tests/e2e/harness.sh"
start_desktop

wakeups() { # all threads' voluntary context switches
    cat /proc/"$1"/task/*/status | awk '/^voluntary_ctxt_switches/ {n += $2} END {print n}'
}
cpu_ticks() { awk '{print $14 + $15}' /proc/"$1"/stat; }

start_pelnor
rendered_screenshot "$E2E_ROOT/shown.png" >/dev/null
"$bin/ticking_label" >/dev/null 2>&1 &
ticker=$!
E2E_PIDS+=("$ticker")
sleep 3 # both settled
declare -A w0 c0
for pid in "$PELNOR_PID" "$ticker"; do w0[$pid]=$(wakeups "$pid") c0[$pid]=$(cpu_ticks "$pid"); done
sleep "$seconds"
hz=$(getconf CLK_TCK)
for pair in "calendar:$PELNOR_PID" "ticking label:$ticker"; do
    name=${pair%%:*} pid=${pair##*:}
    awk -v name="$name" -v w="$(($(wakeups "$pid") - ${w0[$pid]}))" \
        -v c="$(($(cpu_ticks "$pid") - ${c0[$pid]}))" -v hz="$hz" -v s="$seconds" 'BEGIN {
        printf "%-14s %6.2f wake-ups/s   %6.3f %% CPU   over %d s\n", name, w / s, 100 * c / hz / s, s
    }'
done

# Right press on the tray icon to the menu mapped, a few times.
wait_until 20 find_tray_icon || { echo "no tray icon" >&2; exit 1; }
read -r x y w h < <(window_geometry "$TRAY_ICON")
for run in 1 2 3 4 5; do
    # Counting windows is the lightest look, and only the menu comes and goes here.
    before=$(other_windows | wc -l)
    start=$(date +%s%N)
    xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 3
    until [ "$(other_windows | wc -l)" -gt "$before" ]; do :; done
    echo "right press to menu shown: $((($(date +%s%N) - start) / 1000000)) ms"
    menu_shown || echo "the new window is no menu" >&2
    xdotool key Escape
    wait_until 5 eval '! menu_shown'
done
