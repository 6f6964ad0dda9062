#!/usr/bin/env bash
# The calendar's commands through its icon in a real tray (icewm's): the icon is there with
# its tooltip, a right press on it opens the menu at the pointer, the months move, help opens,
# quit takes the icon down and writes the place; the day changes at midnight.
#   test_tray_menu.sh <path to Pelnor> <folder for screenshots> [sanitized]
set -u
PELNOR=$1
ARTIFACTS=${2:-.}
SANITIZED=${3:-}
mkdir -p "$ARTIFACTS"
source "$(dirname "$0")/harness.sh"

start_desktop || exit 1

title_now() { grab "$PELNOR_WINDOW" "$E2E_ROOT/title.png" && title_print "$E2E_ROOT/title.png"; }

start_pelnor || exit 1
rendered_screenshot "$ARTIFACTS/tray-start.png"
check "the icon is in the tray" wait_until 10 find_tray_icon
first_title=$(title_now)

# The window's own right button does nothing while there is a tray.
read -r x y _ _ < <(window_geometry "$PELNOR_WINDOW")
xdotool mousemove $((x + 140)) $((y + 100)) click 3
sleep 0.5
check "a right press on the calendar itself opens nothing" test "$(other_windows | wc -l)" -eq 1

check "a right press on the icon opens the menu" open_menu
xdotool key n
check "翌月 shows another month" wait_until 5 test "$(title_now)" != "$first_title"
open_menu && xdotool key p
check "前月 brings the month back" wait_until 5 test "$(title_now)" = "$first_title"

open_menu && xdotool key h
check "ヘルプ opens the help" wait_until 10 help_shown
check "the caption is the calendar's own again" \
    test "$(xdotool getwindowname "$PELNOR_WINDOW")" = "Pelnor Main"
HELP=$(xdotool search --onlyvisible --name 'Pelnor ヘルプ' | head -n1)
wmctrl -i -c "$(printf '0x%x' "$HELP")"
check "the help closes" wait_until 5 eval '! help_shown'
check "closing the help leaves the calendar running" kill -0 "$PELNOR_PID"

# --- Customise from the menu: the title in Japanese, OK; the title changes on the screen.
open_menu && xdotool key c
dialog_shown() { xdotool search --onlyvisible --name 'カレンダーのカスタマイズ' >/dev/null 2>&1; }
check "カスタマイズ opens the customisation dialog" wait_until 10 dialog_shown
DIALOG=$(xdotool search --onlyvisible --name 'カレンダーのカスタマイズ' | head -n1)
xdotool windowactivate --sync "$DIALOG" 2>/dev/null
# To the third tab (表記), into its first list (年・月), up to 日本語, and OK by Enter.
xdotool key --delay 150 ctrl+Tab ctrl+Tab Tab Up Return
check "OK closes the dialog" wait_until 10 eval '! dialog_shown'
check "the title changes on the screen" wait_until 5 test "$(title_now)" != "$first_title"
check "the choice is stored" grep -qx 'JP\\ENG1=True' "$(settings_file)"
sleep 0.5 # the dialog's close and the redraw settled
japanese_title=$(title_now)

open_menu && xdotool key q
quit_done() { ! kill -0 "$PELNOR_PID" 2>/dev/null; }
check "終了 ends the program" wait_until 10 quit_done
wait "$PELNOR_PID" 2>/dev/null
status=$?
check "it ended normally (status $status)" test "$status" -eq 0
check "the place is written" grep -qx 'Left=5580' "$(settings_file)"
icon_gone() { ! xwininfo -id "$TRAY_ICON" >/dev/null 2>&1; }
check "the icon is gone from the tray" icon_gone

start_pelnor || exit 1
rendered_screenshot "$ARTIFACTS/tray-restart.png"
check "the Japanese title again after a restart" test "$(title_now)" = "$japanese_title"
stop_pelnor TERM
check "the restarted program ends normally" test "$PELNOR_STATUS" -eq 0

# --- Across midnight (faked clock) the bold day moves within a couple of seconds.
if [ -n "$SANITIZED" ] || [ -z "$FAKETIME_LIBRARY" ]; then
    skip "the day changes at midnight" "no libfaketime in front of this build"
else
    start_pelnor "2024-05-03 23:59:58" || exit 1
    rendered_screenshot "$ARTIFACTS/before-midnight.png"
    next_day_shown() {
        grab "$PELNOR_WINDOW" "$ARTIFACTS/after-midnight.png" &&
            today_cell_shows "$ARTIFACTS/after-midnight.png" 2024-05-04
    }
    check "the day changes at midnight" wait_until 6 next_day_shown
    stop_pelnor TERM
    check "past midnight the program ends normally" test "$PELNOR_STATUS" -eq 0
fi

finish
