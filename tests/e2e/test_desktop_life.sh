#!/usr/bin/env bash
# The calendar as part of a real desktop: its background is the desktop under it, wherever it
# stands and whatever moved it; it stays below normal windows and through "show desktop"; a new
# wallpaper shows without a key press; tooltips show while another window has the keyboard.
#   test_desktop_life.sh <path to Pelnor> <folder for screenshots>
set -u
PELNOR=$1
ARTIFACTS=${2:-.}
mkdir -p "$ARTIFACTS"
source "$(dirname "$0")/harness.sh"

start_desktop || exit 1

wallpaper() { # wallpaper <png> <seed>
    make_wallpaper "$1" "$2"
    display -window root "$1"
    # What wallpaper setters announce; the value only has to change.
    xprop -root -f _XROOTPMAP_ID 32x -set _XROOTPMAP_ID "$2"
}
wallpaper "$E2E_ROOT/wallpaper1.png" 101

# A memorial day on the 15th of every month gives a cell with a tooltip whatever today is.
mkdir -p "$(dirname "$(settings_file)")"
printf '[Config]\nMemorial=XXXX/XX/15\nMemorialTip=memo\n' >"$(settings_file)"

start_pelnor || exit 1
rendered_screenshot "$ARTIFACTS/desktop-life-start.png"
check "the window is of the desktop type" \
    grep -q _NET_WM_WINDOW_TYPE_DESKTOP <<<"$(xprop -id "$PELNOR_WINDOW" _NET_WM_WINDOW_TYPE)"
check "on every workspace" grep -q 4294967295 <<<"$(xprop -id "$PELNOR_WINDOW" _NET_WM_DESKTOP)"
check "the backdrop is the desktop under the window" backdrop_matches "$E2E_ROOT/wallpaper1.png"

# --- The arrow keys: the calendar takes the keyboard when clicked; Shift+Right is 20 pixels.
read -r x0 y0 _ _ < <(window_geometry "$PELNOR_WINDOW")
xdotool mousemove $((x0 + 6)) $((y0 + 4)) click 1 # the title's left end: no day label
has_keyboard() { test "$(xdotool getwindowfocus -f)" = "$PELNOR_WINDOW"; }
check "a click gives the calendar the keyboard" wait_until 5 has_keyboard
xdotool key shift+Right
check "Shift+Right moves 20 pixels" wait_until 5 window_at "$PELNOR_WINDOW" $((x0 + 20)) "$y0"
check "the backdrop follows the new place" wait_until 5 backdrop_matches "$E2E_ROOT/wallpaper1.png"
xdotool key ctrl+Down
check "the keyboard stays with the calendar: Ctrl+Down moves 100 pixels" \
    wait_until 5 window_at "$PELNOR_WINDOW" $((x0 + 20)) $((y0 + 100))

# --- Moved by the window manager, then a key: the copy is taken where the window stands now.
xdotool windowmove "$PELNOR_WINDOW" 0 40
wait_until 5 window_at "$PELNOR_WINDOW" 0 40
sleep 0.5 # the program takes in the move (nothing outside shows when it has)
xdotool key --window "$PELNOR_WINDOW" a
check "a key after a move by the window manager copies the new place" \
    wait_until 5 backdrop_matches "$E2E_ROOT/wallpaper1.png"
xdotool key --window "$PELNOR_WINDOW" Left
sleep 0.5
check "Left at Left 0 stays at 0" window_at "$PELNOR_WINDOW" 0 40

# --- Ten moves in a row never photograph the calendar's own text: each copy is taken one
# pixel from the last, so any text caught in one would show beside the text drawn.
for _ in 1 2 3 4 5 6 7 8 9 10; do xdotool key --window "$PELNOR_WINDOW" Right; done
wait_until 5 window_at "$PELNOR_WINDOW" 10 40
check "ten moves in a row leave no text in the backdrop" \
    wait_until 5 backdrop_matches "$E2E_ROOT/wallpaper1.png"

# --- Below every normal window, also after the calendar renders again, and through "show
# desktop".
xmessage -geometry 300x150+10+30 "a normal window" &
E2E_PIDS+=($!)
wait_until 10 test -n "$(xdotool search --onlyvisible --name '^xmessage$' 2>/dev/null)"
OTHER=$(xdotool search --onlyvisible --name '^xmessage$' | head -n1)
check "a normal window opened over it stays above" below "$PELNOR_WINDOW" "$OTHER"
xdotool key --window "$PELNOR_WINDOW" a
sleep 0.5
check "still above after the calendar renders again" below "$PELNOR_WINDOW" "$OTHER"

# --- Tooltips while another window has the keyboard: hover the 15th.
xdotool windowmove "$OTHER" 600 500 # out of the way of the calendar, keeping the keyboard
xdotool windowactivate "$OTHER" 2>/dev/null
first_weekday=$(date +%w -d "$(date +%Y-%m-01)")
cell=$((14 + first_weekday))
read -r x y _ _ < <(window_geometry "$PELNOR_WINDOW")
windows_before=$(xdotool search --onlyvisible --pid "$PELNOR_PID" 2>/dev/null | wc -l)
xdotool mousemove $((x + (cell % 7) * 40 + 20)) $((y + 30 + (cell / 7 + 1) * 24 + 12))
tooltip_shown() {
    [ "$(xdotool search --onlyvisible --pid "$PELNOR_PID" 2>/dev/null | wc -l)" -gt "$windows_before" ]
}
check "a tooltip shows while another window has the keyboard" wait_until 5 tooltip_shown
xdotool mousemove 1000 10

wmctrl -k on
# The window manager has shown the desktop once the normal window is off the screen.
other_hidden() { ! grep -q IsViewable <<<"$(xwininfo -id "$OTHER")"; }
wait_until 5 other_hidden
check "still on the screen after show desktop" \
    grep -q IsViewable <<<"$(xwininfo -id "$PELNOR_WINDOW")"
wmctrl -k off

# --- A new wallpaper shows in the calendar without any key press.
wallpaper "$E2E_ROOT/wallpaper2.png" 202
check "a new wallpaper shows without a key press" \
    wait_until 5 backdrop_matches "$E2E_ROOT/wallpaper2.png"

screenshot "$ARTIFACTS/desktop-life-end.png"
stop_pelnor TERM
check "the program ends normally" test "$PELNOR_STATUS" -eq 0
cat "$E2E_ROOT/pelnor.log" >&2
finish
