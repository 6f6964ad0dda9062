#!/usr/bin/env bash
# The real calendar on a real desktop: size and place, no taskbar entry, one instance, position
# kept across a SIGTERM, and today's date under faketime.
#   test_calendar.sh <path to Pelnor> <folder for screenshots> [sanitized]
# A sanitized build cannot take libfaketime in front of its runtime: the faked dates are then
# skipped (they run in the plain build), as they are where libfaketime is not installed. Exit
# status: 0 all passed, 1 a failure, 77 (E2E_SKIP_STATUS) nothing failed but checks were skipped.
set -u
PELNOR=$1
ARTIFACTS=${2:-.}
SANITIZED=${3:-}
mkdir -p "$ARTIFACTS"
source "$(dirname "$0")/harness.sh"

start_desktop || exit 1

# The pixel counter itself, on a grey ramp 0..255: within 60 of 100 on every channel is 40..160
# (a distance over all channels together would give fewer), within 60 of black is 0..60.
ramp=$E2E_ROOT/ramp.png
convert -size 1x256 gradient:black-white -depth 8 "$ramp"
check "pixel counter: 121 of the ramp near #646464, 61 near black" \
    test "$(count_color "$ramp" "#646464") $(count_color "$ramp" "#000000")" = "121 61"

# Twips to pixels at 96 dpi on the 1024 x 768 screen.
WINDOW_W=280 WINDOW_H=198
CENTRE_X=$(((1024 - WINDOW_W) / 2)) CENTRE_Y=$(((768 - WINDOW_H) / 2))

screenshot "$ARTIFACTS/desktop.png"
cp "$E2E_ROOT/task-pane.png" "$ARTIFACTS/task-pane-empty.png"
EMPTY_TASK_PANE=$E2E_LAST_LOOK # desktop_settled's last look

# --- First start: centred, the designed size, borderless and out of the taskbar.
start_pelnor || exit 1
check "the month shows" rendered_screenshot "$ARTIFACTS/calendar.png"
read -r x y w h < <(window_geometry "$PELNOR_WINDOW")
check "window is 280 x 198 pixels" test "$w x $h" = "$WINDOW_W x $WINDOW_H"
check "window is centred on first start" test "$x $y" = "$CENTRE_X $CENTRE_Y"
states=$(window_states "$PELNOR_WINDOW")
check "no taskbar entry" grep -q _NET_WM_STATE_SKIP_TASKBAR <<<"$states"
screenshot "$ARTIFACTS/screen.png"
# The pane narrows when the tray beside it gets the calendar's icon; task buttons are drawn from
# its left end, so the two pictures are compared over the narrower width.
task_pane_empty() {
    look_at_task_pane "$ARTIFACTS/task-pane.png" >/dev/null || return 1
    local width
    width=$(identify -format '%[fx:min(w,1000)]' "$ARTIFACTS/task-pane.png")
    width=$(convert "$ARTIFACTS/task-pane-empty.png" -format "%[fx:min(w,$width)]" info:)
    test "$(convert "$ARTIFACTS/task-pane.png" -crop "${width}x+0+0" +repage -format '%#' info:)" = \
        "$(convert "$ARTIFACTS/task-pane-empty.png" -crop "${width}x+0+0" +repage -format '%#' info:)"
}
check "no button in the taskbar" task_pane_empty
check "no pager entry" grep -q _NET_WM_STATE_SKIP_PAGER <<<"$states"
check "kept below other windows" grep -q _NET_WM_STATE_BELOW <<<"$states"

# --- A second start ends at once, successfully, without a second window.
timeout 10 "$PELNOR" >/dev/null 2>&1
check "second start exits with status 0" test $? -eq 0
check "still exactly one calendar window" \
    test "$(xdotool search --onlyvisible --name '^Pelnor Main$' | wc -l)" -eq 1

# --- SIGTERM writes the position; a restart puts the window exactly there.
stop_pelnor TERM
check "SIGTERM ends the program normally" test "$PELNOR_STATUS" -eq 0
check "Left written" grep -qx 'Left=5580' "$(settings_file)"
check "Top written" grep -qx 'Top=4275' "$(settings_file)"
sed -i -e 's/^Left=.*/Left=1500/' -e 's/^Top=.*/Top=3015/' "$(settings_file)"
start_pelnor || exit 1
wait_until 5 window_at "$PELNOR_WINDOW" 100 201
read -r x y w h < <(window_geometry "$PELNOR_WINDOW")
check "restart puts the window at the stored place" test "$x $y" = "100 201"
stop_pelnor INT
check "SIGINT ends the program normally" test "$PELNOR_STATUS" -eq 0
check "position kept after SIGINT" grep -qx 'Left=1500' "$(settings_file)"

# --- The end of the session (SIGHUP) after the window was moved: its new place is written.
start_pelnor || exit 1
rendered_screenshot "$ARTIFACTS/before-move.png" # loaded and idle: no geometry of its own pending
moved_to_50_60() {
    xdotool windowmove "$PELNOR_WINDOW" 50 60
    wait_until 1 window_at "$PELNOR_WINDOW" 50 60
}
check "window moved to (50, 60)" wait_until 10 moved_to_50_60
sleep 1 # the program sees the move before the signal
stop_pelnor HUP
check "SIGHUP ends the program normally" test "$PELNOR_STATUS" -eq 0
check "moved place written" grep -qx 'Left=750' "$(settings_file)"
check "moved place written (top)" grep -qx 'Top=900' "$(settings_file)"
rm -f "$(settings_file)"

# --- Under faketime: today's bold cell (the only one in today's colour) is the faked day, and
# the title follows the faked month. The pictures are of the window alone.
FAKED_DAYS=(2024-05-03 2024-05-20 2026-02-28)
if [ -n "$SANITIZED" ]; then
    no_faking="libfaketime cannot go in front of the sanitizers' runtime"
elif [ -z "$FAKETIME_LIBRARY" ]; then
    no_faking="libfaketime is not installed"
fi
if [ -n "${no_faking:-}" ]; then
    for day in "${FAKED_DAYS[@]}"; do skip "today's cell on $day" "$no_faking"; done
    skip "same month, same title" "$no_faking"
    skip "another month, another title" "$no_faking"
    finish
fi
log "libfaketime: $FAKETIME_LIBRARY"
for day in "${FAKED_DAYS[@]}"; do
    start_pelnor "$day 12:00:00" || exit 1
    rendered_screenshot "$ARTIFACTS/$day.png"
    stop_pelnor TERM
    check "$day: the program ends normally" test "$PELNOR_STATUS" -eq 0
    check "today's cell on $day" today_cell_shows "$ARTIFACTS/$day.png" "$day"
done
check "same month, same title" \
    test "$(title_print "$ARTIFACTS/2024-05-03.png")" = "$(title_print "$ARTIFACTS/2024-05-20.png")"
check "another month, another title" \
    test "$(title_print "$ARTIFACTS/2024-05-03.png")" != "$(title_print "$ARTIFACTS/2026-02-28.png")"

finish
