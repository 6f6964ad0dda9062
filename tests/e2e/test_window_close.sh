#!/usr/bin/env bash
# The window manager's close on the calendar's window (WM_DELETE_WINDOW, as a user's close
# shortcut or a taskbar's close sends it) ends the calendar as the quit command does: the
# position is written, the tray icon goes, the process ends with status 0.
#   test_window_close.sh <path to Pelnor> <folder for screenshots>
set -u
PELNOR=$1
ARTIFACTS=${2:-.}
mkdir -p "$ARTIFACTS"
source "$(dirname "$0")/harness.sh"

start_desktop || exit 1
start_pelnor || exit 1
check "the tray icon is docked" wait_until 20 find_tray_icon
check "nothing is written before the close" test ! -e "$(settings_file)"
read -r x y _ < <(window_geometry "$PELNOR_WINDOW")

# wmctrl asks the window manager (_NET_CLOSE_WINDOW), which sends WM_DELETE_WINDOW.
wmctrl -i -c "$PELNOR_WINDOW"
pelnor_ended() { # gone, or a zombie waiting for this shell
    local state
    state=$(ps -o stat= -p "$PELNOR_PID")
    [ -z "$state" ] || [ "${state:0:1}" = Z ]
}
check "the close ends the process" wait_until 20 pelnor_ended
pelnor_ended || kill -KILL "$PELNOR_PID"
wait "$PELNOR_PID" 2>/dev/null
status=$?
check "... with status 0 (got $status)" test "$status" -eq 0
cat "$E2E_ROOT/pelnor.log" >&2
check "Left is written: the window's place in twips" \
    grep -qx "Left=$((x * 15))" "$(settings_file)"
check "Top is written" grep -qx "Top=$((y * 15))" "$(settings_file)"
window_gone() { ! xwininfo -id "$1" >/dev/null 2>&1; }
check "the window is gone" window_gone "$PELNOR_WINDOW"
check "the tray icon window is gone" window_gone "$TRAY_ICON"
finish
