#!/usr/bin/env bash
# The calendar on a desktop whose wallpaper a desktop manager draws in a window of its own:
# visible over that window, below a normal window, through "show desktop", the keyboard on a
# click, clicks that bake nothing into the backdrop, and a new wallpaper shown. Before the
# desktop manager starts, on the bare window manager, a window over the calendar while the
# wallpaper changes leaves no trace once it is closed.
#   test_desktop_managers.sh <path to Pelnor> <folder for screenshots> <openbox|xfce|xfce-composited>
set -u
PELNOR=$1
ARTIFACTS=${2:-.}
DESKTOP=${3:-openbox}
mkdir -p "$ARTIFACTS"
source "$(dirname "$0")/harness.sh"

case $DESKTOP in
openbox)
    start_x_server || exit 1
    start_session_bus || exit 1
    start_window_manager openbox || exit 1
    MANAGER=pcmanfm-qt
    new_manager_wallpaper() { pcmanfm-qt --set-wallpaper "$1" --wallpaper-mode stretch; }
    ;;
xfce)
    start_x_server || exit 1
    start_session_bus || exit 1
    start_window_manager xfwm4 --compositor=off || exit 1
    MANAGER=xfdesktop
    new_manager_wallpaper() { set_xfce_wallpaper "$1"; }
    ;;
xfce-composited)
    # Xfce as it comes: xfwm4's own compositor on, so the calendar is translucent and its
    # backdrop is what the compositor shows under it.
    start_x_server || exit 1
    start_session_bus || exit 1
    start_window_manager xfwm4 --compositor=on || exit 1
    MANAGER=xfdesktop
    new_manager_wallpaper() { set_xfce_wallpaper "$1"; }
    BACKDROP_FROM_SCREEN=1
    ;;
*)
    log "unknown desktop $DESKTOP"
    exit 1
    ;;
esac
for seed in 1 2 3 4; do make_wallpaper "$E2E_ROOT/wallpaper$seed.png" "$((seed * 101))"; done

# --- Bare window manager: the wallpaper of a setter, a window over the calendar while it
# changes. The picture is screen-sized, so tiling it repeats nothing.
feh --no-fehbg --bg-tile "$E2E_ROOT/wallpaper1.png"
start_pelnor || exit 1
rendered_screenshot "$ARTIFACTS/$DESKTOP-start.png"
check "$DESKTOP: the backdrop is the wallpaper" backdrop_matches "$E2E_ROOT/wallpaper1.png"
if [ -n "${BACKDROP_FROM_SCREEN:-}" ]; then
    check "$DESKTOP: translucent (32 bits) under the compositor" \
        grep -q 'Depth: 32' <<<"$(xwininfo -id "$PELNOR_WINDOW")"
fi
read -r x y _ _ < <(window_geometry "$PELNOR_WINDOW")
open_normal_window "$x" "$y" || exit 1
feh --no-fehbg --bg-tile "$E2E_ROOT/wallpaper2.png"
sleep 1 # the program takes its new picture while the window still covers it
close_normal_window
check "$DESKTOP: a window over the calendar while the wallpaper changed leaves no trace" \
    wait_until 5 backdrop_matches "$E2E_ROOT/wallpaper2.png"

# --- The desktop manager starts after the calendar, with a wallpaper of its own.
start_desktop_manager "$MANAGER" "$E2E_ROOT/wallpaper3.png" || exit 1
check "$DESKTOP: above $MANAGER's window" wait_until 5 below "$MANAGER_WINDOW" "$PELNOR_WINDOW"
check "$DESKTOP: the month shows over $MANAGER's desktop" wait_until 5 month_visible
check "$DESKTOP: the backdrop is $MANAGER's wallpaper" \
    wait_until 5 backdrop_matches "$E2E_ROOT/wallpaper3.png"
screenshot "$ARTIFACTS/$DESKTOP-$MANAGER.png"

# --- A click on the desktop beside it, which may raise the desktop manager's window.
xdotool mousemove 1000 740 click 1
sleep 0.5
check "$DESKTOP: still above $MANAGER's window after a click on the desktop" \
    wait_until 5 below "$MANAGER_WINDOW" "$PELNOR_WINDOW"
check "$DESKTOP: the month shows after a click on the desktop" wait_until 5 month_visible

# --- A click gives it the keyboard; clicks on days bake nothing in and keep it in its place.
read -r x y _ _ < <(window_geometry "$PELNOR_WINDOW")
xdotool mousemove $((x + 6)) $((y + 4)) click 1 # the title's left end: no day label
has_keyboard() { test "$(xdotool getwindowfocus -f)" = "$PELNOR_WINDOW"; }
check "$DESKTOP: a click gives the calendar the keyboard" wait_until 5 has_keyboard
for column in 1 3 5; do
    xdotool mousemove $((x + column * 40 + 20)) $((y + 30 + 3 * 24 + 12)) click 1
    sleep 0.3
done
check "$DESKTOP: three clicks on days bake nothing into the backdrop" \
    backdrop_matches "$E2E_ROOT/wallpaper3.png"
check "$DESKTOP: still above $MANAGER's window after the clicks" \
    below "$MANAGER_WINDOW" "$PELNOR_WINDOW"
check "$DESKTOP: the month still shows after the clicks" month_visible

# --- Below a normal window, also after the calendar renders again.
open_normal_window $((x + 40)) $((y + 40)) || exit 1
check "$DESKTOP: a normal window opened over it stays above" below "$PELNOR_WINDOW" "$OTHER"
xdotool key --window "$PELNOR_WINDOW" a
sleep 0.5
check "$DESKTOP: still below the normal window after a refresh" below "$PELNOR_WINDOW" "$OTHER"

# --- Out of the taskbar and the pager, and on every workspace.
states=$(window_states "$PELNOR_WINDOW")
check "$DESKTOP: no taskbar or pager entry" \
    grep -q '_NET_WM_STATE_SKIP_TASKBAR.*_NET_WM_STATE_SKIP_PAGER\|_NET_WM_STATE_SKIP_PAGER.*_NET_WM_STATE_SKIP_TASKBAR' <<<"$states"
wmctrl -s 1
check "$DESKTOP: the month shows on another workspace" wait_until 5 month_visible
wmctrl -s 0

# --- Show desktop: the calendar stays, over the desktop manager's window.
wmctrl -k on
sleep 1
check "$DESKTOP: the month shows with the desktop shown" month_visible
wmctrl -k off
close_normal_window

# --- The desktop manager's wallpaper changes: the calendar shows the new one by itself.
new_manager_wallpaper "$E2E_ROOT/wallpaper4.png"
check "$DESKTOP: $MANAGER's new wallpaper shows without a key press" \
    wait_until 10 backdrop_matches "$E2E_ROOT/wallpaper4.png"

screenshot "$ARTIFACTS/$DESKTOP-end.png"
stop_pelnor TERM
check "$DESKTOP: the program ends normally" test "$PELNOR_STATUS" -eq 0
cat "$E2E_ROOT/pelnor.log" >&2
finish
