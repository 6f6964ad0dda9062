#!/usr/bin/env bash
# The calendar on a desktop without a notification area (icewm with its tray turned off): a
# right press anywhere on the calendar opens the menu; a left press on a day still takes a new
# backdrop and opens nothing; the middle button does neither.
#   test_no_tray.sh <path to Pelnor> <folder for screenshots>
set -u
PELNOR=$1
ARTIFACTS=${2:-.}
mkdir -p "$ARTIFACTS"
source "$(dirname "$0")/harness.sh"

E2E_NO_TRAY=1 start_desktop || exit 1

menu_open() { menu_shown; }
menu_closed() { ! menu_shown; }
window_picture() { grab "$PELNOR_WINDOW" "$E2E_ROOT/window.png"; }
# backdrop_is <#RRGGBB>: most of the window's background is the colour (the copy holds it).
backdrop_is() { window_picture && test "$(count_color "$E2E_ROOT/window.png" "$1")" -gt 40000; }
title_now() { window_picture && title_print "$E2E_ROOT/window.png"; }

start_pelnor || exit 1
rendered_screenshot "$ARTIFACTS/no-tray-start.png"
check "no icon: the program shows no other window" test "$(other_windows | wc -l)" -eq 0
check "the backdrop is the desktop" backdrop_is "$BACKGROUND_COLOR"

# The desktop's colour changes without a word to the calendar: only a new copy shows it.
xsetroot -solid "#806040"
read -r x y _ _ < <(window_geometry "$PELNOR_WINDOW")
cell_centre() { echo $((x + ($1 % 7) * 40 + 20)) $((y + 30 + ($1 / 7) * 24 + 12)); }

xdotool mousemove $(cell_centre 24) click 2
sleep 0.5
check "a middle press on a day opens nothing" menu_closed
check "and takes no new backdrop" backdrop_is "$BACKGROUND_COLOR"

# A day (cell 24 is in every month), a header, an empty cell (48 never holds a day), the title,
# the strip between the title and the grid.
opened=0
for place in "$(cell_centre 24)" "$(cell_centre 3)" "$(cell_centre 48)" \
    "$((x + 140)) $((y + 10))" "$((x + 140)) $((y + 27))"; do
    xdotool mousemove $place click 3
    if wait_until 5 menu_open; then
        opened=$((opened + 1))
    else
        log "  no menu for a right press at $place"
    fi
    xdotool key Escape
    wait_until 5 menu_closed
done
check "right presses on a day, a header, an empty cell, the title and the empty area each open the menu" \
    test "$opened" -eq 5
check "a right press takes no new backdrop" backdrop_is "$BACKGROUND_COLOR"

xdotool mousemove $(cell_centre 24) click 1
check "a left press on a day takes a new backdrop" wait_until 5 backdrop_is "#806040"
check "and opens no menu" menu_closed

# The menu's commands work from there.
first_title=$(title_now)
xdotool mousemove $(cell_centre 24) click 3
wait_until 5 menu_open && xdotool key n
check "翌月 from the calendar's own menu shows another month" \
    wait_until 5 test "$(title_now)" != "$first_title"

stop_pelnor TERM
check "the program ends normally" test "$PELNOR_STATUS" -eq 0
cat "$E2E_ROOT/pelnor.log" >&2
finish
