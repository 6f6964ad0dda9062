#!/usr/bin/env bash
# x_desktop.sh <command...>: runs the command on a private X display (Xvfb) with a window manager
# (icewm), for tests of what only a real X server and a window manager do, such as minimising a
# window. Both are ended, and their files removed, when the command ends.
set -u

for tool in Xvfb icewm xprop xdotool; do
    command -v "$tool" >/dev/null || { echo "x_desktop.sh: $tool is not installed" >&2; exit 1; }
done

root=$(mktemp -d "${TMPDIR:-/tmp}/pelnor-x.XXXXXX")
pids=()
stop() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done
    rm -rf "$root"
}
trap stop EXIT
trap 'exit 143' TERM INT

# wait_until <seconds> command...: polls every 0.1 s.
wait_until() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -ge "$deadline" ] && return 1
        sleep 0.1
    done
}

# Xvfb writes its display number to the descriptor once it accepts clients.
exec 3>"$root/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -dpi 96 -nolisten tcp >"$root/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
wait_until 20 test -s "$root/display" || { echo "x_desktop.sh: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$root/display")"

# The window manager keeps its settings in a home of its own, not the user's.
HOME=$root icewm >"$root/wm.log" 2>&1 &
pids+=($!)
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_until 20 wm_running || { echo "x_desktop.sh: icewm did not start" >&2; exit 1; }

unset QT_QPA_PLATFORM WAYLAND_DISPLAY
"$@"
