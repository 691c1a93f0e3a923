#!/usr/bin/env bash
# The real program in a Wayland session: GNOME's compositor, headless, with
# XWayland. With no platform chosen it runs on X there, and its main menu is
# centred; a platform the user chooses (wayland) is honoured; with Wayland
# alone, or beside a DISPLAY whose X server is gone, it runs, and its
# window's app id is the installed desktop entry's name. Then the window
# tests run on Wayland itself. Every wait polls for what it waits on, with a
# generous bound, so that a loaded machine only makes it slower.
# usage: check_wayland.sh PROGRAM TOOLWINDOW_TESTS APP_ID SHELL_TESTS
set -uo pipefail
program=$1 toolwindow_tests=$2 app_id=$3 shell_tests=$4
source "$(dirname "$0")/own_session.sh" "$0" "$@"

passed=0 failed=0
pass() { echo "ok   $*"; passed=$((passed + 1)); }
fail() { echo "FAIL $*"; failed=$((failed + 1)); }
# wait_for SECONDS COMMAND...: true as soon as COMMAND is, false after SECONDS.
wait_for() {
    local until=$((SECONDS + $1))
    shift
    until "$@"; do
        [ $SECONDS -lt $until ] || return 1
        sleep 0.1
    done
}
log=$XDG_RUNTIME_DIR/mutter.log
mutter --headless --wayland --virtual-monitor 1920x1080 >"$log" 2>&1 &
mutter=$!
# The DISPLAY "left over from an X server that is gone": a number no server
# has, held so that none takes it while the program is sent there.
source "$(dirname "$0")/dead_display.sh"
hold_dead_display || { echo "0 passed, 1 failed"; kill $mutter; exit 1; }
trap 'kill $mutter 2>/dev/null; wait 2>/dev/null; release_dead_display' EXIT
mutter_ready() { grep -q 'Using public X11 display' "$log" && [ -S "$XDG_RUNTIME_DIR/wayland-0" ]; }
wait_for 60 mutter_ready
x=$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$log" | head -n 1)
auth=$(ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* 2>/dev/null | head -n 1)
[ -n "$x" ] && [ -n "$auth" ] || { cat "$log"; echo "0 passed, 1 failed"; exit 1; }
echo "mutter: Wayland display wayland-0, XWayland $x"
session=(env WAYLAND_DISPLAY=wayland-0 XDG_SESSION_TYPE=wayland DISPLAY="$x" XAUTHORITY="$auth")

# The program's window on XWayland, if there is one.
x_window() { "${session[@]}" wmctrl -lx 2>/dev/null | awk '$3 == "hirameki.Hirameki" {print $1; exit}'; }
has_x_window() { window=$(x_window); [ -n "$window" ]; }
ended() { ! kill -0 "$pid" 2>/dev/null; }

# 1. No platform chosen: X, centred by the program.
"${session[@]}" "$program" &
pid=$!
window=""
if ! wait_for 60 has_x_window; then
    fail "with no platform chosen, no window on XWayland"
else
    pass "with no platform chosen the program runs on X"
    if frame=$("${session[@]}" bash "$(dirname "$0")/x_frame_centred.sh" "$window"); then
        pass "its main menu is centred: $frame"
    else
        fail "its main menu is not centred: $frame"
    fi
    "${session[@]}" wmctrl -i -c "$window"
    if ! wait_for 30 ended; then fail "closing its window did not end it"; kill $pid; else
        wait $pid && pass "closed through its frame, it ends with status 0" || fail "exit status $? after closing"
    fi
fi

# 2. to 4. Wayland chosen by the user, Wayland alone, and Wayland with a
# DISPLAY left over from an X server that is gone: it runs there, and its
# window's app id names the installed desktop entry. Its own protocol log
# shows when the compositor has configured its window.
for how in "chosen" "alone" "and a dead DISPLAY"; do
    wl_log=$XDG_RUNTIME_DIR/wayland-${how// /-}.log
    if [ "$how" = chosen ]; then
        "${session[@]}" QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 "$program" 2>"$wl_log" &
    elif [ "$how" = alone ]; then
        env WAYLAND_DISPLAY=wayland-0 XDG_SESSION_TYPE=wayland WAYLAND_DEBUG=1 "$program" 2>"$wl_log" &
    else
        env WAYLAND_DISPLAY=wayland-0 XDG_SESSION_TYPE=wayland DISPLAY="$dead_display" WAYLAND_DEBUG=1 "$program" 2>"$wl_log" &
    fi
    pid=$!
    configured() { grep -q 'xdg_surface@[0-9]*\.ack_configure(' "$wl_log"; }
    if ! wait_for 60 configured; then
        if ended; then
            wait $pid
            fail "with Wayland $how it ended at once (status $?)"
        else
            fail "with Wayland $how no window of it was configured"
            kill $pid
        fi
    elif ended; then
        wait $pid
        fail "with Wayland $how it ended after showing its window (status $?)"
    elif [ -n "$(x_window)" ]; then
        fail "with Wayland $how it opened its window on X"
        kill $pid
    else
        pass "with Wayland $how it runs on Wayland"
        ids=$(sed -n 's/.*xdg_toplevel@[0-9]*\.set_app_id("\([^"]*\)").*/\1/p' "$wl_log" | sort -u | tr '\n' ' ')
        if [ "$ids" = "$app_id " ]; then
            pass "its window's app id is $app_id, the installed entry's name"
        else
            fail "its window's app id is '${ids% }', not the installed entry's name $app_id"
        fi
        kill $pid
    fi
    wait $pid 2>/dev/null
done

# A Qt Test program on Wayland, its output in LOG, judged by what it says.
# Qt 6.4's Wayland client may hang for good as it shuts down, after the last
# test (~QWaylandDisplay waits for its event thread, which waits in
# wl_display_read_events for the frame queue's reader, which waits for an
# event that never comes; a loaded machine showed it a few times in a
# hundred runs). The test programs now end as the program does, before that
# teardown; should one still hang, it has ten seconds once it has said it
# finished, and is then ended and judged by its own totals, the hang told.
# usage: qt_tests_on_wayland LOG SECONDS PROGRAM [ARGUMENT...]
qt_tests_on_wayland() {
    local log=$1 seconds=$2 pid until finished_at=""
    shift 2
    WAYLAND_DISPLAY=wayland-0 QT_QPA_PLATFORM=wayland ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
        "$@" >"$log" 2>&1 &
    pid=$!
    until=$((SECONDS + seconds))
    while kill -0 $pid 2>/dev/null; do
        if [ -z "$finished_at" ] && grep -q '^\*\*\*\*\*\*\*\*\* Finished testing of' "$log"; then
            finished_at=$SECONDS
        fi
        if [ -n "$finished_at" ] && [ $SECONDS -ge $((finished_at + 10)) ]; then
            kill -KILL $pid 2>/dev/null
            wait $pid 2>/dev/null
            echo "note: $(basename "$1") finished its tests and hung as Qt's Wayland client shut down; ended"
            grep -q '^Totals: [0-9]* passed, 0 failed' "$log"
            return
        fi
        if [ $SECONDS -ge $until ]; then
            kill -KILL $pid 2>/dev/null
            wait $pid 2>/dev/null
            echo "$(basename "$1") did not finish within $seconds seconds"
            return 1
        fi
        sleep 0.2
    done
    wait $pid
}

# Every function on Wayland itself: the tool window tests (those driven by
# keys that need the active window skip themselves there).
# Under the sanitizers, leaks are not looked for here: Qt's Wayland plugin
# keeps its clipboard's data until it is unloaded at exit, where LeakSanitizer
# can no longer tell whose it was. Every other run looks for leaks.
if qt_tests_on_wayland "$XDG_RUNTIME_DIR/tests.log" 240 "$toolwindow_tests"; then
    pass "the tool window tests on Wayland: $(grep Totals "$XDG_RUNTIME_DIR/tests.log")"
else
    grep -E '^(FAIL|   Loc)' "$XDG_RUNTIME_DIR/tests.log" | head -20
    grep -A8 -E 'SUMMARY|Direct leak|ERROR: ' "$XDG_RUNTIME_DIR/tests.log" | head -40
    fail "the tool window tests on Wayland: $(grep Totals "$XDG_RUNTIME_DIR/tests.log")"
fi
# Qt's own title bar draws a maximise button on every window there: pressed,
# the window takes it back and keeps its size.
if qt_tests_on_wayland "$XDG_RUNTIME_DIR/maximise.log" 120 "$shell_tests" maximiseIsTakenBack; then
    pass "on Wayland every window takes a maximise back: $(grep Totals "$XDG_RUNTIME_DIR/maximise.log")"
else
    grep -E '^(FAIL|   Loc)' "$XDG_RUNTIME_DIR/maximise.log" | head -20
    fail "on Wayland a window stays maximised: $(grep Totals "$XDG_RUNTIME_DIR/maximise.log")"
fi
echo "$passed passed, $failed failed"
[ $failed -eq 0 ]
