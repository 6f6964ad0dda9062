#!/usr/bin/env bash
# The calendar in a Wayland session (headless mutter with Xwayland), started the way a session
# starts programs: WAYLAND_DISPLAY, DISPLAY and XDG_SESSION_TYPE=wayland set, no QT_QPA_PLATFORM.
# It runs through Xwayland as a translucent window below the others, and mutter's own picture of
# the screen shows the month over mutter's background, not a black box.
#   test_wayland_session.sh <path to Pelnor> <folder for screenshots>
set -u
PELNOR=$1
ARTIFACTS=${2:-.}
mkdir -p "$ARTIFACTS"
source "$(dirname "$0")/harness.sh"
SCREENSHOT="/usr/bin/python3 $(cd "$(dirname "$0")/../support" && pwd)/mutter_screenshot.py"

for tool in mutter Xwayland pipewire wireplumber gst-launch-1.0 dbus-daemon; do
    command -v "$tool" >/dev/null || { log "$tool is not installed"; exit 1; }
done

E2E_ROOT=$(mktemp -d "${TMPDIR:-/tmp}/pelnor-wayland.XXXXXX")
trap stop_desktop EXIT
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XAUTHORITY
fresh_home

dbus-daemon --session --nofork --address="unix:path=$XDG_RUNTIME_DIR/bus" >/dev/null 2>&1 &
E2E_PIDS+=($!)
export DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/bus"
wait_until 10 test -S "$XDG_RUNTIME_DIR/bus" || { log "no session bus"; exit 1; }
mutter --wayland --headless --virtual-monitor 1280x800 --wayland-display wayland-pelnor \
    >"$E2E_ROOT/mutter.log" 2>&1 &
E2E_PIDS+=($!)
pipewire >"$E2E_ROOT/pipewire.log" 2>&1 &
E2E_PIDS+=($!)
wireplumber >"$E2E_ROOT/wireplumber.log" 2>&1 &
E2E_PIDS+=($!)
# mutter names the display of its Xwayland in its log, and keeps its cookie in the runtime folder.
xwayland_display() { sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$E2E_ROOT/mutter.log"; }
xwayland_named() { test -n "$(xwayland_display)"; }
wait_until 30 xwayland_named || { log "mutter started no Xwayland"; cat "$E2E_ROOT/mutter.log" >&2; exit 1; }
export DISPLAY WAYLAND_DISPLAY=wayland-pelnor XDG_SESSION_TYPE=wayland
DISPLAY=$(xwayland_display)
XAUTHORITY=$(ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* 2>/dev/null | head -n1)
export XAUTHORITY
wait_until 20 xprop -root _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1 || { log "Xwayland does not answer"; exit 1; }

check "mutter's picture of the screen before the calendar" \
    $SCREENSHOT "$E2E_ROOT/background.png"

start_pelnor || exit 1
rendered_screenshot "$ARTIFACTS/wayland-window.png"
info=$(xwininfo -id "$PELNOR_WINDOW")
check "an X11 window through Xwayland, of 32 bits (translucent)" grep -q 'Depth: 32' <<<"$info"
check "mapped" grep -q IsViewable <<<"$info"
check "of the desktop type" \
    grep -q _NET_WM_WINDOW_TYPE_DESKTOP <<<"$(xprop -id "$PELNOR_WINDOW" _NET_WM_WINDOW_TYPE)"

# --- mutter's own picture: the month's text over mutter's background, nothing black.
sleep 0.5 # mutter draws the mapped window in its next frame
check "mutter's picture of the screen with the calendar" $SCREENSHOT "$E2E_ROOT/screen.png"
cp "$E2E_ROOT/screen.png" "$ARTIFACTS/wayland-screen.png" 2>/dev/null
read -r x y w h < <(window_geometry "$PELNOR_WINDOW")
area="${w}x${h}+${x}+${y}"
convert "$E2E_ROOT/screen.png" -alpha off -crop "$area" +repage "$E2E_ROOT/under.png"
convert "$E2E_ROOT/background.png" -alpha off -crop "$area" +repage "$E2E_ROOT/under-before.png"
text=$(compare -metric AE -fuzz 3% "$E2E_ROOT/under.png" "$E2E_ROOT/under-before.png" null: 2>&1 |
    cut -d' ' -f1)
black=$(count_color "$E2E_ROOT/under.png" "#000000")
log "  $text pixels differ from the background there; $black near black"
check "the month shows" test "$(count_color "$E2E_ROOT/under.png" "$TITLE_COLOR")" -gt 20
check "the background shows through around the text" \
    test "${text:-999999}" -ge 500 -a "${text:-999999}" -lt 12000
check "not a black box" test "$black" -lt 500

# --- A normal X11 window opened later stays above it.
xmessage -geometry 300x150 "a normal window" &
E2E_PIDS+=($!)
xmessage_shown() { test -n "$(xdotool search --onlyvisible --name '^xmessage$' 2>/dev/null)"; }
wait_until 10 xmessage_shown
OTHER=$(xdotool search --onlyvisible --name '^xmessage$' | head -n1)
stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g')
below_other() {
    local id position=0 at_ours=-1 at_other=-1
    for id in $stacking; do
        [ $((id)) -eq $((PELNOR_WINDOW)) ] && at_ours=$position
        [ $((id)) -eq $((OTHER)) ] && at_other=$position
        position=$((position + 1))
    done
    [ "$at_ours" -ge 0 ] && [ "$at_other" -gt "$at_ours" ]
}
check "below a normal window" below_other

stop_pelnor TERM
check "the program ends normally" test "$PELNOR_STATUS" -eq 0
cat "$E2E_ROOT/pelnor.log" >&2
finish
