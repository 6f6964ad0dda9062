#!/usr/bin/env bash
# The calendar on two monitors: on the second one (not at the origin) its backdrop is the
# desktop under it, copied from the screen or read from the wallpaper; when that monitor goes,
# the calendar comes onto the first, and its stored place stays for the monitor's return.
#   test_two_monitors.sh <path to Pelnor> <folder for screenshots>
set -u
PELNOR=$1
ARTIFACTS=${2:-.}
mkdir -p "$ARTIFACTS"
source "$(dirname "$0")/harness.sh"

if ! command -v Xorg >/dev/null || ! start_two_monitors; then
    skip "two monitors" "no Xorg with the dummy video driver to run here"
    finish
fi
start_window_manager openbox || exit 1

# A wallpaper over both monitors, drawn on the root without a published pixmap: the calendar
# copies the screen.
make_wallpaper "$E2E_ROOT/wallpaper1.png" 101 1824x768
make_wallpaper "$E2E_ROOT/wallpaper2.png" 202 1824x768
display -window root "$E2E_ROOT/wallpaper1.png"

# 300 pixels into the second monitor, 100 down.
mkdir -p "$(dirname "$(settings_file)")"
printf '[WindowPos]\nLeft=19860\nTop=1500\n' >"$(settings_file)"
start_pelnor || exit 1
rendered_screenshot "$ARTIFACTS/two-monitors-start.png"
check "at its stored place on the second monitor" wait_until 5 window_at "$PELNOR_WINDOW" 1324 100
check "the screen's copy on the second monitor is the desktop under the calendar" \
    backdrop_matches "$E2E_ROOT/wallpaper1.png"
read -r x y _ _ < <(window_geometry "$PELNOR_WINDOW")
xdotool mousemove $((x + 3 * 40 + 20)) $((y + 30 + 3 * 24 + 12)) click 1 # a day: a new copy
sleep 0.5
check "a new copy there after a click on a day" backdrop_matches "$E2E_ROOT/wallpaper1.png"
feh --no-fehbg --bg-tile "$E2E_ROOT/wallpaper2.png"
check "the published wallpaper read for the second monitor" \
    wait_until 5 backdrop_matches "$E2E_ROOT/wallpaper2.png"

# --- The second monitor goes: the calendar comes onto the first, at the same height.
unplug_second_monitor
check "with the monitor gone, on the first monitor's right edge" \
    wait_until 5 window_at "$PELNOR_WINDOW" 744 100
check "and the month shows there" wait_until 5 month_visible
stop_pelnor TERM
check "the program ends normally" test "$PELNOR_STATUS" -eq 0
check "the stored place is kept" grep -qx 'Left=19860' "$(settings_file)"

# --- Started without it, then the monitor comes back: so does the calendar.
start_pelnor || exit 1
check "started without the monitor: on the first" wait_until 5 window_at "$PELNOR_WINDOW" 744 100
plug_second_monitor
check "the monitor back: at its stored place again" \
    wait_until 5 window_at "$PELNOR_WINDOW" 1324 100
stop_pelnor TERM
check "the restarted program ends normally" test "$PELNOR_STATUS" -eq 0
check "the stored place is still kept" grep -qx 'Left=19860' "$(settings_file)"
cat "$E2E_ROOT/pelnor.log" >&2
finish
