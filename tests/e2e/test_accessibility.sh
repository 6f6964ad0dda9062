#!/usr/bin/env bash
# The calendar as a screen reader reads it through AT-SPI: the window named by the month, today,
# a holiday and a Saturday told by their cells, the title taking the focus on a click, and the
# month designation and customisation dialogs' fields named.
#   test_accessibility.sh <path to Pelnor> <folder for artifacts>
set -u
PELNOR=$1
ARTIFACTS=${2:-.}
mkdir -p "$ARTIFACTS"
HERE=$(dirname "$0")
source "$HERE/harness.sh"

start_desktop || exit 1
# A private session bus, started inside the private home: the accessibility bus and registry it
# starts on demand keep their sockets there, apart from every other test's.
dbus-daemon --session --fork --print-address=1 --print-pid=1 >"$E2E_ROOT/bus" ||
    { log "no session bus"; exit 1; }
{ read -r DBUS_SESSION_BUS_ADDRESS && read -r bus_pid; } <"$E2E_ROOT/bus"
export DBUS_SESSION_BUS_ADDRESS
E2E_PIDS+=("$bus_pid")
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# A day off of this month from the holiday file, away from today.
read -r year month day < <(date +'%Y %-m %-d')
holiday=$((day == 1 ? 2 : 1))
mkdir -p "$XDG_DATA_HOME/pelnor"
printf '%d,%d,試験の休日\r\n' "$month" "$holiday" >"$XDG_DATA_HOME/pelnor/PelnorHD.Dat"

start_pelnor || exit 1
rendered_screenshot "$ARTIFACTS/accessibility.png"

TREE=$E2E_ROOT/tree.txt
# Debian's own Python, which python3-pyatspi installs into (not whatever python3 is first on PATH).
read_tree() { timeout 30 /usr/bin/python3 "$HERE/accessible_tree.py" Pelnor >"$TREE" 2>"$E2E_ROOT/tree.err"; }
# has <role> <name> <description pattern>: an object of the tree (the description a grep -E
# pattern over the whole description).
has() { grep -qE "^$1\|$(sed 's/[][\.*^$(){}+?|]/\\&/g' <<<"$2")\|$3\|" "$TREE"; }
day_name() { LC_ALL=C date -d "$year-$month-$1" +'%A %-d %B %Y'; } # the default English notation

check "the calendar is on the accessibility bus" wait_until 20 read_tree
cp "$TREE" "$ARTIFACTS/accessible-tree.txt"
month_name=$(LC_ALL=C date +'%B %Y')
check "the window is a frame named by the month ($month_name)" has frame "$month_name" ""
check "today's cell says so ($(day_name "$day"))" has label "$(day_name "$day")" "today(, .*)?"
check "the holiday's cell names it" has label "$(day_name "$holiday")" "holiday \(試験の休日\)(, .*)?"
for d in $(seq 1 28); do
    [ "$d" -ne "$day" ] && [ "$d" -ne "$holiday" ] && [ "$(date -d "$year-$month-$d" +%u)" = 6 ] && break
done
check "a Saturday's cell says Saturday ($(day_name "$d"))" has label "$(day_name "$d")" \
    "(.*, )?Saturday"

# A click gives the calendar the keyboard and its title, the month, the focus.
read -r x y _ _ < <(window_geometry "$PELNOR_WINDOW")
xdotool mousemove $((x + 140)) $((y + 10)) click 1
title_focused() { read_tree && grep -qE "^label\|$month_name\|\|focused\|" "$TREE"; }
check "a click puts the focus on the month" wait_until 10 title_focused

# The dialogs from the tray menu: each field named, the masked ones saying what they take.
wait_until 10 find_tray_icon
open_menu && xdotool key t
desig_read() { read_tree && grep -q "^dialog|表示する月の指定|" "$TREE"; }
check "the month designation dialog is read" wait_until 10 desig_read
check "its year field" has text 年 "西暦の年、4桁まで"
check "its month field" has text 月 "1から12の月、2桁まで"
xdotool key Escape
open_menu && xdotool key c
config_read() { read_tree && grep -q "^dialog|カレンダーのカスタマイズ|" "$TREE"; }
check "the customisation dialog is read" wait_until 10 config_read
cp "$TREE" "$ARTIFACTS/accessible-dialogs.txt"
check "its colour lists are labelled by their captions" grep -qE '^combo box\|.*\|土曜日$' "$TREE"
check "its memorial day field" has text 日 "1から31の日、2桁まで"
check "its tip field" has text Tipテキスト ""

stop_pelnor
check "the calendar ends normally (a sanitized build: without a leak)" test "$PELNOR_STATUS" -eq 0
finish
