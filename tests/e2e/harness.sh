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

start_desktop() {
    E2E_ROOT=$(mktemp -d "${TMPDIR:-/tmp}/pelnor-desktop.XXXXXX")
    trap stop_desktop EXIT
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM
    exec 7> "$E2E_ROOT/displayfd"
    Xvfb -displayfd 7 -screen 0 1024x768x24 -dpi 96 -nolisten tcp >"$E2E_ROOT/xvfb.log" 2>&1 &
    E2E_PIDS+=($!)
    exec 7>&-
    wait_until 20 test -s "$E2E_ROOT/displayfd" || { log "Xvfb did not start"; return 1; }
    export DISPLAY=":$(head -n1 "$E2E_ROOT/displayfd")"
    fresh_home
    icewm >"$E2E_ROOT/wm.log" 2>&1 &
    E2E_PIDS+=($!)
    wait_until 20 wm_running || { log "the window manager did not start"; return 1; }
    xsetroot -solid "$BACKGROUND_COLOR"
    wait_until 20 desktop_settled || { log "the taskbar did not appear"; return 1; }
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
    for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null; done
    for pid in "${E2E_PIDS[@]}"; do wait "$pid" 2>/dev/null; done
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

# stop_pelnor [signal]: ends the program with the signal (TERM by default) and waits for it.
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
menu_shown() { [ "$(other_windows | wc -l)" -ge 2 ]; }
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
