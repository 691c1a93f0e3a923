#!/usr/bin/env bash
# Started where it cannot come up, the program exits with status 1 of its own:
# no crash, no core dump. Where there is no display it says so in one line;
# any other failure of the window system (an unknown platform, a Qt without
# its platform plugins) shows Qt's own message and then the program's line.
# usage: check_no_display.sh PROGRAM
set -uo pipefail
program=$1
passed=0 failed=0
work=$(mktemp -d)
source "$(dirname "$0")/dead_display.sh"
hold_dead_display || exit 1
trap 'rm -rf "$work"; release_dead_display' EXIT

# run NAME EXPECTED_LINE MUST_ALSO_SAY COMMAND...
run() {
    local name=$1 line=$2 also=$3
    shift 3
    local err rc
    err=$("$@" 2>&1 >/dev/null)
    rc=$?
    echo "-- $name: exit status $rc; it said:"
    printf '%s\n' "$err" | sed 's/^/   /'
    local why=""
    [ $rc -eq 1 ] || why="exit status $rc, expected 1 (above 128 is a signal)"
    grep -q "$line" <<<"$err" || why="no line saying '$line'"
    if [ -z "$also" ]; then
        [ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] || why="not exactly one line"
    else
        grep -q "$also" <<<"$err" || why="Qt's own message '$also' is missing"
        grep -q '画面を開けません' <<<"$err" && why="it claims there is no display"
    fi
    if [ -z "$why" ]; then passed=$((passed + 1)); else echo "FAIL $name: $why"; failed=$((failed + 1)); fi
}

run "no display" 'cannot open a display' "" \
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program"
run "unknown platform" '起動できません' 'Could not find the Qt platform plugin "bogus"' \
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" -platform bogus

# A Qt installation whose plugins are not where it looks: qt.conf beside a
# copy of the program points them at an empty folder.
mkdir -p "$work/app" "$work/no-plugins"
cp "$program" "$work/app/"
printf '[Paths]\nPlugins = %s\n' "$work/no-plugins" >"$work/app/qt.conf"
run "no platform plugins" '起動できません' 'no Qt platform plugin could be initialized' \
    env -u WAYLAND_DISPLAY -u QT_PLUGIN_PATH -u QT_QPA_PLATFORM_PLUGIN_PATH DISPLAY="$dead_display" QT_QPA_PLATFORM=xcb \
    "$work/app/$(basename "$program")"

echo "$passed passed, $failed failed"
[ $failed -eq 0 ]
