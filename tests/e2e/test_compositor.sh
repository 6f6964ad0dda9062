#!/usr/bin/env bash
# The calendar where a compositing manager runs (picom on icewm): a translucent window through
# which the desktop shows, live, after every click, key and month change; no black and no old
# month anywhere. picom stopped and started again while it runs: the calendar switches to the
# copy and back, in its place, with its tray icon working, and its text looks the same both ways.
#   test_compositor.sh <path to Pelnor> <folder for screenshots>
set -u
PELNOR=$1
ARTIFACTS=${2:-.}
mkdir -p "$ARTIFACTS"
source "$(dirname "$0")/harness.sh"

command -v picom >/dev/null || { log "picom is not installed"; exit 1; }
start_desktop || exit 1

# wallpaper <png>: the root picture as desktop setters leave it (_XROOTPMAP_ID), which picom
# draws under the windows.
wallpaper() {
    WALLPAPER=$1
    feh --no-fehbg --bg-tile "$1"
}
convert -size 1024x768 -seed 303 plasma:fractal -blur 0x1 "$E2E_ROOT/plasma.png"
convert -size 1024x768 xc:"#E8E4D8" "$E2E_ROOT/light.png"
convert -size 1024x768 xc:"#101820" "$E2E_ROOT/dark.png"
convert -size 1024x768 -seed 404 plasma:fractal -blur 0x1 "$E2E_ROOT/plasma2.png"
wallpaper "$E2E_ROOT/plasma.png"

start_picom() {
    picom --config /dev/null --backend xrender >"$E2E_ROOT/picom.log" 2>&1 &
    PICOM_PID=$!
    E2E_PIDS+=("$PICOM_PID")
}
stop_picom() { kill "$PICOM_PID" && wait "$PICOM_PID" 2>/dev/null; }

window_depth() { xwininfo -id "$PELNOR_WINDOW" 2>/dev/null | awk '/Depth:/ {print $2}'; }
depth_is() { pelnor_window_shown && test "$(window_depth)" = "$1"; }

# under_window <png>: the screen's own picture (what the compositor shows) where the calendar
# stands; the wallpaper's pixels there go to <png>.wall.png.
under_window() {
    local x y w h
    read -r x y w h < <(window_geometry "$PELNOR_WINDOW")
    import -window root -crop "${w}x${h}+${x}+${y}" +repage "$1"
    convert "$WALLPAPER" -crop "${w}x${h}+${x}+${y}" +repage "$1.wall.png"
}
differing() { compare -metric AE -fuzz "${3:-3}%" "$1" "$2" null: 2>&1 | cut -d' ' -f1; }
# The text's edges: Qt blends glyphs over an opaque copy with its text gamma (1.7) and over
# transparent pixels linearly, which the compositor then keeps; an edge pixel differs by up to
# 18% between the two ways. A wrong colour, a dark fringe or a shifted glyph differs by more.
EDGE_FUZZ=20

# The window has 55440 pixels; a month's text differs from the wallpaper in about 3000 to 6000.
# A black backdrop makes nearly all differ; an old month's text left in, thousands more.
TEXT_PIXELS_MIN=500
TEXT_PIXELS_MAX=12000
# shows_through <name>: the wallpaper under the window on the screen, with the month's text.
shows_through() {
    local picture="$E2E_ROOT/$1.png" text black wall_black
    under_window "$picture"
    text=$(differing "$picture" "$picture.wall.png")
    black=$(count_color "$picture" "#000000")
    wall_black=$(count_color "$picture.wall.png" "#000000")
    log "  $1: $text pixels differ from the wallpaper; $black near black (wallpaper $wall_black)"
    [ "${text:-0}" -ge "$TEXT_PIXELS_MIN" ] && [ "${text:-999999}" -lt "$TEXT_PIXELS_MAX" ] &&
        [ "$black" -le $((wall_black + 300)) ]
}
# same_as <reference png> <name>: the screen under the window looks as it did.
same_as() {
    local picture="$E2E_ROOT/$2.png" changed
    under_window "$picture"
    changed=$(differing "$picture" "$1")
    log "  $2: $changed pixels differ from before"
    [ "${changed:-999999}" -lt 60 ]
}
title_now() { grab "$PELNOR_WINDOW" "$E2E_ROOT/title.png" && title_print "$E2E_ROOT/title.png"; }

start_picom
sleep 1 # picom takes the compositing selection (the calendar would follow it later anyway)
start_pelnor || exit 1
check "with a compositor the window has 32 bits (alpha)" wait_until 10 depth_is 32
rendered_screenshot "$ARTIFACTS/compositor-window.png"
check "the wallpaper shows through at start" wait_until 5 shows_through start
cp "$E2E_ROOT/start.png" "$E2E_ROOT/reference.png"
cp "$E2E_ROOT/start.png" "$ARTIFACTS/compositor-start.png"
check "the icon is in the tray" wait_until 10 find_tray_icon

# --- Clicks on days, headers and empty cells: nothing on the screen changes, never black.
read -r x0 y0 _ _ < <(window_geometry "$PELNOR_WINDOW")
clean=0
for cell in 0 3 6 7 15 23 31 40 48 20 27 34; do
    xdotool mousemove $((x0 + (cell % 7) * 40 + 20)) $((y0 + 30 + (cell / 7) * 24 + 12)) click 1
    sleep 0.2
    same_as "$E2E_ROOT/reference.png" "click-$cell" && clean=$((clean + 1))
done
check "12 clicks on the grid: the same clean picture each time" test "$clean" -eq 12

# --- Arrow keys: each place shows the wallpaper under it; back home, the same picture.
has_keyboard() { test "$(xdotool getwindowfocus -f)" = "$PELNOR_WINDOW"; }
check "a click gives the calendar the keyboard" wait_until 5 has_keyboard
clean=0
for key in shift+Right shift+Down ctrl+Left Right; do
    read -r x y _ _ < <(window_geometry "$PELNOR_WINDOW")
    xdotool key "$key"
    wait_until 5 eval '! window_at "$PELNOR_WINDOW" $x $y'
    sleep 0.2
    shows_through "key-${key/+/-}" && clean=$((clean + 1))
done
check "4 moves by the keys: the wallpaper under each new place" test "$clean" -eq 4
xdotool windowmove "$PELNOR_WINDOW" "$x0" "$y0"
wait_until 5 window_at "$PELNOR_WINDOW" "$x0" "$y0"
check "back at its place: the same picture as before" wait_until 3 same_as "$E2E_ROOT/reference.png" home

# --- Month changes through the tray's menu: the new month over the wallpaper, and back.
first_title=$(title_now)
clean=0
for round in 1 2 3; do
    open_menu && xdotool key n
    wait_until 5 test "$(title_now)" != "$first_title"
    sleep 0.2
    shows_through "next-$round" && clean=$((clean + 1))
    open_menu && xdotool key p
    wait_until 5 test "$(title_now)" = "$first_title"
    wait_until 3 same_as "$E2E_ROOT/reference.png" "back-$round" && clean=$((clean + 1))
done
check "3 months forward and back: clean, no old month left" test "$clean" -eq 6

# --- A new wallpaper shows at once, with nothing copied.
wallpaper "$E2E_ROOT/plasma2.png"
check "a new wallpaper shows through" wait_until 5 shows_through new-wallpaper

# --- The compositor stops and starts again: copy and back, text alike on light and dark.
wallpaper "$E2E_ROOT/light.png"
wait_until 5 shows_through light-composited
stop_picom
check "picom gone: the window is made again without alpha" wait_until 10 depth_is 24
check "in the same place" window_at "$PELNOR_WINDOW" "$x0" "$y0"
check "the copy shows the wallpaper" wait_until 5 shows_through light-copied
light_change=$(differing "$E2E_ROOT/light-copied.png" "$E2E_ROOT/light-composited.png" $EDGE_FUZZ)
log "  light wallpaper: $light_change pixels differ between the two ways"
check "text on a light wallpaper looks the same both ways" test "${light_change:-999999}" -lt 60
wallpaper "$E2E_ROOT/dark.png"
check "the copy follows a dark wallpaper" wait_until 5 shows_through dark-copied
check "the tray's menu still opens after the window was made again" open_menu
xdotool key Escape
start_picom
check "picom back: the window has alpha again" wait_until 10 depth_is 32
check "still in the same place" window_at "$PELNOR_WINDOW" "$x0" "$y0"
check "the wallpaper shows through again" wait_until 5 shows_through dark-composited
dark_change=$(differing "$E2E_ROOT/dark-copied.png" "$E2E_ROOT/dark-composited.png" $EDGE_FUZZ)
log "  dark wallpaper: $dark_change pixels differ between the two ways"
check "text on a dark wallpaper looks the same both ways" test "${dark_change:-999999}" -lt 60
cp "$E2E_ROOT/light-copied.png" "$E2E_ROOT/light-composited.png" "$E2E_ROOT/dark-copied.png" \
    "$E2E_ROOT/dark-composited.png" "$ARTIFACTS/" 2>/dev/null
check "the tray's menu opens once more" open_menu
xdotool key n
check "and its command is carried out" wait_until 5 test "$(title_now)" != "$first_title"

stop_pelnor TERM
check "the program ends normally" test "$PELNOR_STATUS" -eq 0
cat "$E2E_ROOT/pelnor.log" >&2
finish
