# End-to-end harness for the real program: a private X desktop (Xvfb, a window manager with a
# taskbar, a solid background), a private home, and helpers to start, query and photograph the
# calendar. Sourced by the test scripts; every helper works on the desktop started by
# start_desktop and everything is torn down by stop_desktop (installed as an EXIT trap).

E2E_PASSED=0
E2E_FAILED=0
E2E_SKIPPED=0
E2E_PIDS=()
BACKGROUND_COLOR="#203040"

log() { printf '%s\n' "$*" >&2; }

check() { # check "description" command...
    local description=$1
    shift
    if "$@"; then
        E2E_PASSED=$((E2E_PASSED + 1))
        log "PASS: $description"
    else
        E2E_FAILED=$((E2E_FAILED + 1))
        log "FAIL: $description"
    fi
}

skip() { # skip "description" "why"
    E2E_SKIPPED=$((E2E_SKIPPED + 1))
    log "SKIP: $1 ($2)"
}

# Exits 1 on any failure, else E2E_SKIP_STATUS when a check was skipped (ctest's
# SKIP_RETURN_CODE: a run that left checks out must not read as a full pass), else 0.
E2E_SKIP_STATUS=77
finish() {
    printf '%d passed, %d failed, %d skipped\n' "$E2E_PASSED" "$E2E_FAILED" "$E2E_SKIPPED"
    [ "$E2E_FAILED" -eq 0 ] || exit 1
    [ "$E2E_SKIPPED" -eq 0 ] || exit "$E2E_SKIP_STATUS"
    exit 0
}

# wait_until <seconds> command...: polls every 0.05 s.
wait_until() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -ge "$deadline" ] && return 1
        sleep 0.05
    done
}

fresh_home() {
    E2E_HOME=$(mktemp -d "${TMPDIR:-/tmp}/pelnor-e2e.XXXXXX")
    mkdir -p "$E2E_HOME/config" "$E2E_HOME/data" "$E2E_HOME/runtime" "$E2E_HOME/cache"
    chmod 700 "$E2E_HOME/runtime"
    export HOME=$E2E_HOME
    export XDG_CONFIG_HOME=$E2E_HOME/config XDG_DATA_HOME=$E2E_HOME/data
    export XDG_RUNTIME_DIR=$E2E_HOME/runtime XDG_CACHE_HOME=$E2E_HOME/cache
    # The interface's own Japanese texts, which the checks look for, whatever the caller's
    # desktop language.
    export LANG=C.UTF-8
    unset LC_ALL LC_MESSAGES LANGUAGE
}

# start_x_server [Xvfb screen arguments]: a private display (one 1024 x 768 screen unless told)
# and a private home; everything is torn down on exit.
start_x_server() {
    new_desktop_root
    local screens=("$@")
    [ ${#screens[@]} -gt 0 ] || screens=(-screen 0 1024x768x24)
    exec 7> "$E2E_ROOT/displayfd"
    Xvfb -displayfd 7 "${screens[@]}" -dpi 96 -nolisten tcp >"$E2E_ROOT/xvfb.log" 2>&1 &
    E2E_PIDS+=($!)
    exec 7>&-
    wait_until 20 test -s "$E2E_ROOT/displayfd" || { log "Xvfb did not start"; return 1; }
    export DISPLAY=":$(head -n1 "$E2E_ROOT/displayfd")"
    fresh_home
}

new_desktop_root() {
    E2E_ROOT=$(mktemp -d "${TMPDIR:-/tmp}/pelnor-desktop.XXXXXX")
    trap stop_desktop EXIT
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM
}

# start_two_monitors: an X server (Xorg with its dummy video driver, which has outputs that
# RandR can switch) with two monitors side by side: DUMMY0, 1024 x 768 at the origin, and
# DUMMY1, 800 x 600 to its right. Fails where Xorg may not run.
start_two_monitors() {
    new_desktop_root
    cat >"$E2E_ROOT/xorg.conf" <<'CONF'
Section "ServerFlags"
    Option "AutoAddDevices" "false"
    Option "DontVTSwitch" "true"
EndSection
Section "Device"
    Identifier "dummy"
    Driver "dummy"
    VideoRam 32768
EndSection
Section "Monitor"
    Identifier "monitor"
    HorizSync 5.0-1000.0
    VertRefresh 5.0-200.0
EndSection
Section "Screen"
    Identifier "screen"
    Device "dummy"
    Monitor "monitor"
    DefaultDepth 24
    SubSection "Display"
        Depth 24
        Virtual 1824 768
    EndSubSection
EndSection
CONF
    mkdir -p "$E2E_ROOT/xorg.conf.d"
    exec 7> "$E2E_ROOT/displayfd"
    Xorg -config "$E2E_ROOT/xorg.conf" -configdir "$E2E_ROOT/xorg.conf.d" -noreset -nolisten tcp \
        -displayfd 7 -logfile "$E2E_ROOT/xorg.log" -novtswitch -sharevts >"$E2E_ROOT/xorg.out" 2>&1 &
    E2E_PIDS+=($!)
    exec 7>&-
    wait_until 20 test -s "$E2E_ROOT/displayfd" || { log "Xorg did not start"; return 1; }
    export DISPLAY=":$(head -n1 "$E2E_ROOT/displayfd")"
    fresh_home
    plug_second_monitor
}
plug_second_monitor() {
    xrandr --addmode DUMMY1 800x600 2>/dev/null
    xrandr --output DUMMY0 --mode 1024x768 --output DUMMY1 --mode 800x600 --right-of DUMMY0
}
unplug_second_monitor() { xrandr --output DUMMY1 --off; }

# The desktop of most tests: icewm with its taskbar and tray, a solid background; with
# E2E_NO_TRAY set, without a tray.
start_desktop() {
    start_x_server || return 1
    if [ -n "${E2E_NO_TRAY:-}" ]; then # a desktop without a notification area
        mkdir -p "$HOME/.icewm"
        echo 'TaskBarEnableSystemTray=0' >"$HOME/.icewm/preferences"
    fi
    icewm >"$E2E_ROOT/wm.log" 2>&1 &
    E2E_PIDS+=($!)
    wait_until 20 wm_running || { log "the window manager did not start"; return 1; }
    xsetroot -solid "$BACKGROUND_COLOR"
    wait_until 20 desktop_settled || { log "the taskbar did not appear"; return 1; }
}

# A session bus of the test's own, as a desktop session has one.
start_session_bus() {
    dbus-daemon --session --fork --nopidfile --print-address=8 --print-pid=9 \
        8>"$E2E_ROOT/bus-address" 9>"$E2E_ROOT/bus-pid" || return 1
    E2E_PIDS+=("$(head -n1 "$E2E_ROOT/bus-pid")")
    export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$E2E_ROOT/bus-address")
}

# start_window_manager <command...>: a window manager without a taskbar, on the display started.
start_window_manager() {
    "$@" >"$E2E_ROOT/wm.log" 2>&1 &
    E2E_PIDS+=($!)
    wait_until 20 wm_running || { log "$1 did not start"; cat "$E2E_ROOT/wm.log" >&2; return 1; }
}

# find_desktop_manager: sets MANAGER_WINDOW to another program's window of the desktop type.
find_desktop_manager() {
    local window
    for window in $(xprop -root _NET_CLIENT_LIST | grep -o '0x[0-9a-f]*'); do
        [ "$((window))" -eq "$((${PELNOR_WINDOW:-0}))" ] && continue
        if xprop -id "$window" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_DESKTOP &&
            grep -q IsViewable <<<"$(xwininfo -id "$window")"; then
            MANAGER_WINDOW=$window
            return 0
        fi
    done
    return 1
}

# start_desktop_manager <pcmanfm-qt|xfdesktop> <wallpaper png>: the desktop manager drawing the
# picture stretched over the screen; waits until its window is up and painted.
start_desktop_manager() {
    case $1 in
    pcmanfm-qt)
        mkdir -p "$XDG_CONFIG_HOME/pcmanfm-qt/default"
        printf '[Desktop]\nWallpaper=%s\nWallpaperMode=stretch\n' "$2" \
            >"$XDG_CONFIG_HOME/pcmanfm-qt/default/settings.conf"
        pcmanfm-qt --desktop >"$E2E_ROOT/desktop-manager.log" 2>&1 &
        ;;
    xfdesktop)
        set_xfce_wallpaper "$2"
        xfdesktop >"$E2E_ROOT/desktop-manager.log" 2>&1 &
        ;;
    esac
    E2E_PIDS+=($!)
    wait_until 30 find_desktop_manager || {
        log "$1 shows no desktop"
        cat "$E2E_ROOT/desktop-manager.log" >&2
        return 1
    }
    sleep 1 # its first picture
}

# set_xfce_wallpaper <png>: xfdesktop's wallpaper of the first workspace, stretched.
set_xfce_wallpaper() {
    local base=/backdrop/screen0/monitorscreen/workspace0
    xfconf-query -c xfce4-desktop -p $base/image-style -n -t int -s 3 &&
        xfconf-query -c xfce4-desktop -p $base/last-image -n -t string -s "$1"
}

# icewm's pane of task buttons inside its taskbar (a child window of that name): every window
# in the taskbar gets its button drawn there.
find_task_pane() {
    TASK_PANE=$(xwininfo -root -tree | awk '$2 == "\"TaskPane\":" { print $1; exit }')
    [ -n "$TASK_PANE" ]
}

# look_at_task_pane <png>: keeps the pane's picture and prints its pixel signature.
look_at_task_pane() { grab "$TASK_PANE" +write "$1" -format '%#' info:; }

# The taskbar is drawn (no background shows through the task pane) and the pane looks the same
# twice in a row: the reference look for "no button in the taskbar".
desktop_settled() {
    [ -n "${TASK_PANE:-}" ] || find_task_pane || return 1
    local look
    look=$(look_at_task_pane "$E2E_ROOT/task-pane.png") || return 1
    [ "$(count_color "$E2E_ROOT/task-pane.png" "$BACKGROUND_COLOR")" -eq 0 ] &&
        [ "$look" = "${E2E_LAST_LOOK:-}" ]
    local settled=$?
    E2E_LAST_LOOK=$look
    return $settled
}

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

stop_desktop() {
    local pid
    # A part that already ended is no failure of the script that stops the desktop (under set -e).
    for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${E2E_PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$E2E_ROOT" "$E2E_HOME"
}

# libfaketime.so.1 for this machine's architecture, wherever the distribution put it; prints
# nothing when it is not installed.
find_faketime_library() {
    local found
    found=$(dpkg -L "libfaketime:$(dpkg --print-architecture 2>/dev/null)" 2>/dev/null |
        grep -m1 '/libfaketime\.so\.1$')
    [ -n "$found" ] || found=$(find /usr/lib* /usr/local/lib* -name libfaketime.so.1 2>/dev/null |
        grep -m1 "/$(gcc -print-multiarch 2>/dev/null)")
    [ -f "$found" ] && printf '%s\n' "$found"
}
FAKETIME_LIBRARY=$(find_faketime_library)

# start_pelnor ["yyyy-mm-dd hh:mm:ss" to fake the clock]: starts the program and waits for
# its window; sets PELNOR_PID and PELNOR_WINDOW.
start_pelnor() {
    if [ -n "${1:-}" ]; then
        # libfaketime straight into the program (the faketime command would stand between the
        # test and the program's pid, and eat its signals).
        LD_PRELOAD=$FAKETIME_LIBRARY FAKETIME="@$1" FAKETIME_DONT_FAKE_MONOTONIC=1 \
            "$PELNOR" >"$E2E_ROOT/pelnor.log" 2>&1 &
    else
        "$PELNOR" >"$E2E_ROOT/pelnor.log" 2>&1 &
    fi
    PELNOR_PID=$!
    PELNOR_WINDOW=""
    wait_until 30 pelnor_window_shown || { log "no calendar window"; cat "$E2E_ROOT/pelnor.log" >&2; return 1; }
}

pelnor_window_shown() {
    PELNOR_WINDOW=$(xdotool search --onlyvisible --name '^Pelnor Main$' 2>/dev/null | head -n1)
    [ -n "$PELNOR_WINDOW" ]
}

# stop_pelnor [signal]: ends the program with the signal (TERM by default) and waits for it;
# its exit status is in PELNOR_STATUS, for the script to check: 0 for a signal the program
# handles, anything else for a crash or a sanitizer's report at exit.
stop_pelnor() {
    kill -"${1:-TERM}" "$PELNOR_PID" 2>/dev/null
    wait "$PELNOR_PID" 2>/dev/null
    PELNOR_STATUS=$?
}

# The program's other visible windows: the tray icon, the menu, the help viewer, tooltips.
other_windows() {
    xdotool search --onlyvisible --pid "$PELNOR_PID" 2>/dev/null | grep -vx "$((PELNOR_WINDOW))"
}
# find_tray_icon: sets TRAY_ICON to the calendar's icon docked in the taskbar's tray.
find_tray_icon() {
    local window
    for window in $(other_windows); do
        read -r _ y w h < <(window_geometry "$window")
        # Docked in the taskbar at the bottom of the screen, icon-sized.
        if [ "$y" -ge 700 ] && [ "$w" -le 48 ] && [ "$h" -le 48 ]; then
            TRAY_ICON=$window
            return 0
        fi
    done
    return 1
}
# menu_shown: one of the program's windows is a popup menu: a window the window manager leaves
# alone (override-redirect, as menus, tooltips and the tray's icon are) that is neither a
# tooltip nor the icon.
menu_shown() {
    local window
    for window in $(other_windows); do
        [ "$window" = "${TRAY_ICON:-}" ] && continue
        xwininfo -id "$window" 2>/dev/null | grep -q 'Override Redirect State: yes' &&
            ! xprop -id "$window" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q TOOLTIP &&
            return 0
    done
    return 1
}
# open_menu: a right press on the tray icon, then waits for the menu.
open_menu() {
    local x y w h
    read -r x y w h < <(window_geometry "$TRAY_ICON")
    xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 3
    wait_until 5 menu_shown
}
help_shown() { xdotool search --onlyvisible --name 'Pelnor ヘルプ' >/dev/null 2>&1; }

# Absolute geometry of a window as "X Y W H".
window_geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
                             /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}'
}

window_at() { test "$(window_geometry "$1" | cut -d' ' -f1-2)" = "$2 $3"; } # window_at <id> X Y

window_states() { xprop -id "$1" _NET_WM_STATE; }

screenshot() { import -window root "$1"; }

# grab <window id> [convert operators...]: one ImageMagick run on the window's own pixels.
# ImageMagick waits for a mouse click when the window is gone, hence the timeout.
grab() {
    local window=$1
    shift
    timeout 10 convert "x:$window" -alpha off "$@" 2>/dev/null
}

# ImageMagick operators that print, through info:, how many pixels are within 60 of the colour
# on every channel (text is antialiased, so few pixels carry the exact colour): the difference
# to the colour, each channel thresholded on its own at 60.5 of 255 = 23.72549% (whole 8-bit
# values, so exactly "more than 60"), the largest channel kept: black means inside on all three.
# (-fuzz measures one distance over all channels together, a different test.)
count_operators() { # count_operators <#RRGGBB>: sets COUNT_OPERATORS
    COUNT_OPERATORS=(\( +clone -fill "$1" -colorize 100 \) -compose difference -composite
        -channel RGB -threshold 23.72549% +channel -separate -evaluate-sequence max
        -format '%[fx:round((1-mean)*w*h)]' info:)
}

# count_color <png> <#RRGGBB> [WxH+X+Y]: pixels near the colour, in the area or the whole picture.
count_color() {
    count_operators "$2"
    convert "$1" -alpha off ${3:+-crop "$3" +repage} "${COUNT_OPERATORS[@]}"
}

# rendered_screenshot <png>: waits (up to 20 s) until the month's title shows in the calendar
# window and keeps that picture of the window. One grab and count per look.
TITLE_COLOR="#00FFFF"
rendered_screenshot() {
    count_operators "$TITLE_COLOR"
    local deadline=$((SECONDS + 20)) count
    while [ "$SECONDS" -lt "$deadline" ]; do
        count=$(grab "$PELNOR_WINDOW" +write "$1" "${COUNT_OPERATORS[@]}")
        [ "${count:-0}" -gt 20 ] && return 0
        sleep 0.05
    done
    return 1
}

# make_wallpaper <png> <seed> [WxH]: a picture without repeats, so a copy taken at the wrong
# place does not match by chance.
make_wallpaper() { convert -size "${3:-1024x768}" -seed "$2" plasma:fractal -blur 0x1 "$1"; }

# backdrop_differs <wallpaper png>: pixels of the calendar window that differ from the wallpaper
# under it. Only the text differs when the backdrop is right (a few hundred pixels); a copy from
# another place, or one holding the calendar's own text or another window, makes thousands
# differ.
# With BACKDROP_FROM_SCREEN set (a compositing manager draws the desktop under a translucent
# window) the screen's own picture where the calendar stands is compared.
backdrop_differs() {
    local x y w h
    read -r x y w h < <(window_geometry "$PELNOR_WINDOW")
    if [ -n "${BACKDROP_FROM_SCREEN:-}" ]; then
        screenshot "$E2E_ROOT/screen.png" || return 1
        convert "$E2E_ROOT/screen.png" -crop "${w}x${h}+${x}+${y}" +repage "$E2E_ROOT/window.png"
    else
        grab "$PELNOR_WINDOW" "$E2E_ROOT/window.png" || return 1
    fi
    convert "$1" -crop "${w}x${h}+${x}+${y}" +repage "$E2E_ROOT/under.png"
    compare -metric AE -fuzz 3% "$E2E_ROOT/window.png" "$E2E_ROOT/under.png" null: 2>&1 |
        cut -d' ' -f1
}
backdrop_matches() { # backdrop_matches <wallpaper png>
    local differing
    differing=$(backdrop_differs "$1")
    log "  $differing pixels differ from the desktop under the window"
    [ "${differing:-999999}" -lt "$TEXT_PIXELS_LIMIT" ]
}
# The window has 55440 pixels; a month's text takes about 6000 of them, a copy four pixels off
# makes about 29000 differ.
TEXT_PIXELS_LIMIT=12000

# The month's title shows on the screen itself where the calendar stands: nothing covers it.
month_visible() {
    local x y w h
    read -r x y w h < <(window_geometry "$PELNOR_WINDOW")
    screenshot "$E2E_ROOT/screen.png"
    [ "$(count_color "$E2E_ROOT/screen.png" "$TITLE_COLOR" "${w}x30+${x}+${y}")" -gt 20 ]
}

stack_order() { xprop -root _NET_CLIENT_LIST_STACKING | grep -o '0x[0-9a-f]*'; }
below() { # below <window> <other window>: the first comes earlier (lower) in the stacking order
    local order first=$(($1)) second=$(($2)) position=0 at_first=-1 at_second=-1 id
    order=$(stack_order)
    for id in $order; do
        [ $((id)) -eq "$first" ] && at_first=$position
        [ $((id)) -eq "$second" ] && at_second=$position
        position=$((position + 1))
    done
    [ "$at_first" -ge 0 ] && [ "$at_second" -ge 0 ] && [ "$at_first" -lt "$at_second" ]
}

# open_normal_window <X> <Y>: a small normal window of another program there; sets OTHER.
open_normal_window() {
    OTHER_TITLE="other window $RANDOM"
    xmessage -title "$OTHER_TITLE" -geometry "300x150+$1+$2" "a normal window" &
    OTHER_PID=$!
    E2E_PIDS+=($OTHER_PID)
    wait_until 10 normal_window_shown
}
normal_window_shown() {
    OTHER=$(xdotool search --onlyvisible --name "^$OTHER_TITLE\$" 2>/dev/null | head -n1)
    [ -n "$OTHER" ]
}
close_normal_window() { kill "$OTHER_PID" 2>/dev/null; wait "$OTHER_PID" 2>/dev/null; }

settings_file() { echo "$XDG_CONFIG_HOME/PelnorVantu/PelnorVantu.ini"; }

# today_cell_shows <picture of the window> <yyyy-mm-dd>: the day's cell is the only one in
# today's colour.
TODAY_COLOR="#00FF00"
today_cell_shows() { # <picture of the window> <yyyy-mm-dd>
    local first day cell row col inside total
    first=$(date -d "${2:0:8}01" +%w)
    day=$((10#${2:8:2}))
    cell=$((day - 1 + first))
    row=$((cell / 7 + 1)) col=$((cell % 7))
    inside=$(count_color "$1" "$TODAY_COLOR" "41x25+$((col * 40))+$((30 + row * 24))")
    total=$(count_color "$1" "$TODAY_COLOR")
    log "  today $2: $inside of $total today-coloured pixels in cell $((cell + 7))"
    [ "$inside" -gt 0 ] && [ "$inside" -eq "$total" ]
}
# title_print <picture of the window>: a signature of the title's pixels.
title_print() { convert "$1" -crop "280x24+0+0" +repage -format '%#' info:; }
