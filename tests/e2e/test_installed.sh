#!/usr/bin/env bash
# The installed program: cmake --install into a temporary DESTDIR (a folder name with a space,
# nowhere near the build), then its command line and the calendar on a real desktop: the month
# shows, its libraries load from the private folder (the tray icon appears), a holiday file in
# an XDG data folder is read, and the help opens from share/.
#   test_installed.sh <build folder> <folder for screenshots>
set -u
BUILD=$1
ARTIFACTS=${2:-.}
mkdir -p "$ARTIFACTS"
source "$(dirname "$0")/harness.sh"

DESTROOT=$(mktemp -d "${TMPDIR:-/tmp}/pelnor install.XXXXXX")
trap 'rm -rf "$DESTROOT"' EXIT
if ! DESTDIR=$DESTROOT cmake --install "$BUILD" --prefix /usr --component pelnor \
    >"$DESTROOT/install.log" 2>&1; then
    cat "$DESTROOT/install.log" >&2
    log "FAIL: cmake --install"
    exit 1
fi
PREFIX=$DESTROOT/usr
PELNOR=$PREFIX/bin/pelnor # the command name, a link to bin/Pelnor

# --- The command line, before any display.
check "--version runs the installed program from its tree" \
    grep -qx 'Pelnor [0-9.]*' <<<"$("$PELNOR" --version 2>&1)"

config=$(mktemp -d "$DESTROOT/config.XXXXXX")
"$PELNOR" --frobnicate >"$config/out" 2>"$config/err"
check "an unknown option exits with status 2" test $? -eq 2
check "... saying in one line which options are known" \
    test "$(wc -l <"$config/err") $(wc -c <"$config/out")" = "1 0"
check "... among them --autostart" grep -q -- '--autostart on|off' "$config/err"
XDG_CONFIG_HOME=$config "$PELNOR" --autostart maybe 2>/dev/null
check "--autostart with neither on nor off exits with status 2" test $? -eq 2
check "... and writes nothing" test ! -e "$config/autostart"

entry=$config/autostart/pelnor.desktop
XDG_CONFIG_HOME=$config "$PELNOR" --autostart on >/dev/null
check "--autostart on writes the autostart entry" test $? -eq 0 -a -f "$entry"
# The Exec value as a session would run it: the string's escapes undone, then its quoting.
exec_value=$(sed -n 's/^Exec=//p' "$entry" | sed 's/\\\\/\\/g')
eval "exec_words=($exec_value)"
check "its Exec line names the installed program, quoted (a space in its folder)" \
    test "${#exec_words[@]} ${exec_words[0]}" = "1 $(realpath "$PREFIX/bin/Pelnor")"
check "... which starts" test "$("${exec_words[@]}" --version 2>&1)" = "$("$PELNOR" --version)"
XDG_CONFIG_HOME=$config "$PELNOR" --autostart off >/dev/null
check "--autostart off removes it" test $? -eq 0 -a ! -e "$entry"

# --- The calendar on a desktop, with a holiday file only in a data folder of XDG_DATA_DIRS.
start_desktop || exit 1
trap 'stop_desktop; rm -rf "$DESTROOT"' EXIT
system_data=$E2E_HOME/system-data
mkdir -p "$system_data/pelnor"
for month in $(seq 1 12); do
    for day in $(seq 1 31); do echo "$month,$day,休み"; done
done >"$system_data/pelnor/PelnorHD.Dat"
export XDG_DATA_DIRS=$E2E_HOME/no-data:$system_data:/usr/local/share:/usr/share

start_pelnor || exit 1
check "the month shows" rendered_screenshot "$ARTIFACTS/installed.png"
check "the libraries load: the icon is in the tray" wait_until 10 find_tray_icon
registry=$XDG_DATA_HOME/pelnor/components.ini
check "both libraries are registered from the private folder" \
    test "$(grep -c "^.*Library=$(realpath "$PREFIX/lib")/pelnor/lib\(Plimsa\|Trelvo\)\.so$" \
        "$registry")" -eq 2

# Every day of the month a holiday: each Monday-to-Friday cell but today's is in the holiday
# colour. The built-in list has no month with more than five such days.
HOLIDAY_COLOR="#FF0000"
holiday_weekdays() {
    local cell row col count=0
    for cell in $(seq 7 48); do
        row=$((cell / 7)) col=$((cell % 7))
        [ "$col" -ge 1 ] && [ "$col" -le 5 ] || continue
        [ "$(count_color "$1" "$HOLIDAY_COLOR" "41x25+$((col * 40))+$((30 + row * 24))")" -gt 0 ] &&
            count=$((count + 1))
    done
    echo "$count"
}
shown=$(holiday_weekdays "$ARTIFACTS/installed.png")
log "  $shown weekday cells in the holiday colour"
check "the holiday file in XDG_DATA_DIRS is read" test "$shown" -ge 15

open_menu && xdotool key h
check "the help opens" wait_until 10 help_shown
help_document_found() { ! grep -q 'help document .* is missing' "$E2E_ROOT/pelnor.log"; }
check "... with its document from share/pelnor" help_document_found
stop_pelnor TERM
check "the installed calendar ends normally" test "$PELNOR_STATUS" -eq 0

# An English desktop: the translation installed beside the help is found.
LANG=en_US.UTF-8 start_pelnor || exit 1
wait_until 10 find_tray_icon && open_menu && xdotool key h
english_help_shown() { xdotool search --onlyvisible --name '^Pelnor Help$' >/dev/null 2>&1; }
check "on an English desktop the help opens in English" wait_until 10 english_help_shown
stop_pelnor TERM

finish
