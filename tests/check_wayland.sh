#!/usr/bin/env bash
# The real program in a Wayland session: GNOME's compositor, headless, with
# XWayland. With no platform chosen it runs on X there, and its main menu is
# centred; a platform the user chooses (wayland) is honoured; with Wayland
# alone, or beside a DISPLAY whose X server is gone, it runs. Then the window
# tests run on Wayland itself.
# usage: check_wayland.sh PROGRAM TOOLWINDOW_TESTS
set -uo pipefail
program=$1 toolwindow_tests=$2
if [ -z "${HIRAMEKI_IN_SESSION:-}" ]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    chmod 700 "$XDG_RUNTIME_DIR"
    export XDG_RUNTIME_DIR HIRAMEKI_IN_SESSION=1
    unset DISPLAY WAYLAND_DISPLAY XAUTHORITY QT_QPA_PLATFORM
    exec dbus-run-session -- bash "$0" "$@"
fi

passed=0 failed=0
pass() { echo "ok   $*"; passed=$((passed + 1)); }
fail() { echo "FAIL $*"; failed=$((failed + 1)); }
log=$XDG_RUNTIME_DIR/mutter.log
mutter --headless --wayland --virtual-monitor 1920x1080 >"$log" 2>&1 &
mutter=$!
trap 'kill $mutter 2>/dev/null; wait 2>/dev/null' EXIT
for _ in $(seq 300); do
    grep -q 'Using public X11 display' "$log" && [ -S "$XDG_RUNTIME_DIR/wayland-0" ] && break
    sleep 0.1
done
x=$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$log" | head -n 1)
auth=$(ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* 2>/dev/null | head -n 1)
[ -n "$x" ] && [ -n "$auth" ] || { cat "$log"; echo "0 passed, 1 failed"; exit 1; }
echo "mutter: Wayland display wayland-0, XWayland $x"
session=(env WAYLAND_DISPLAY=wayland-0 XDG_SESSION_TYPE=wayland DISPLAY="$x" XAUTHORITY="$auth")

# The program's window on XWayland, if there is one.
x_window() { "${session[@]}" wmctrl -lx 2>/dev/null | awk '$3 == "hirameki.Hirameki" {print $1; exit}'; }

# 1. No platform chosen: X, centred by the program.
"${session[@]}" "$program" &
pid=$!
window=""
for _ in $(seq 300); do window=$(x_window); [ -n "$window" ] && break; sleep 0.1; done
if [ -z "$window" ]; then
    fail "with no platform chosen, no window on XWayland"
else
    pass "with no platform chosen the program runs on X"
    if frame=$("${session[@]}" bash "$(dirname "$0")/x_frame_centred.sh" "$window"); then
        pass "its main menu is centred: $frame"
    else
        fail "its main menu is not centred: $frame"
    fi
    "${session[@]}" wmctrl -i -c "$window"
    for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
    if kill -0 $pid 2>/dev/null; then fail "closing its window did not end it"; kill $pid; else
        wait $pid && pass "closed through its frame, it ends with status 0" || fail "exit status $? after closing"
    fi
fi

# 2. to 4. Wayland chosen by the user, Wayland alone, and Wayland with a
# DISPLAY left over from an X server that is gone: it runs there.
for how in "chosen" "alone" "and a dead DISPLAY"; do
    if [ "$how" = chosen ]; then
        "${session[@]}" QT_QPA_PLATFORM=wayland "$program" &
    elif [ "$how" = alone ]; then
        env WAYLAND_DISPLAY=wayland-0 XDG_SESSION_TYPE=wayland "$program" &
    else
        env WAYLAND_DISPLAY=wayland-0 XDG_SESSION_TYPE=wayland DISPLAY=:97 "$program" &
    fi
    pid=$!
    sleep 3
    if ! kill -0 $pid 2>/dev/null; then
        wait $pid
        fail "with Wayland $how it ended at once (status $?)"
    elif [ -n "$(x_window)" ]; then
        fail "with Wayland $how it opened its window on X"
        kill $pid
    else
        pass "with Wayland $how it runs on Wayland"
        kill $pid
    fi
    wait $pid 2>/dev/null
done

# Every function on Wayland itself: the tool window tests, but for those
# driven by keys. A key reaches a control only in the active window, and the
# headless compositor does not reliably activate the test's windows (a user's
# compositor activates the window they type into); the keys have their tests
# on X and offscreen.
keyboard='^(keyboardAlone|returnAndEnterPressTheFocusedButton|returnElsewhereDoesNothing|tabLandsOnTheSelectedOption|focusIsShownWhenOpenedByKeyboard|altHighlightsTheFirstMenuTitle|keyboardReachesTheMenu|optionsShowHideAndEmpty)\(\)$'
tests=()
while read -r f; do
    [[ "$f" =~ $keyboard ]] || tests+=("${f%()}")
done < <(QT_QPA_PLATFORM=offscreen "$toolwindow_tests" -functions 2>/dev/null)
while read -r _ f tag; do
    [ "$f" = optionsShowHideAndEmpty ] && [[ "$tag" != *"by keyboard" ]] && tests+=("$f:$tag")
done < <(QT_QPA_PLATFORM=offscreen "$toolwindow_tests" -datatags 2>/dev/null)
# Under the sanitizers, leaks are not looked for here: Qt's Wayland plugin
# keeps its clipboard's data until it is unloaded at exit, where LeakSanitizer
# can no longer tell whose it was. Every other run looks for leaks.
if WAYLAND_DISPLAY=wayland-0 QT_QPA_PLATFORM=wayland ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    "$toolwindow_tests" "${tests[@]}" >"$XDG_RUNTIME_DIR/tests.log" 2>&1; then
    pass "the tool window tests on Wayland: $(grep Totals "$XDG_RUNTIME_DIR/tests.log")"
else
    grep -E '^(FAIL|   Loc)' "$XDG_RUNTIME_DIR/tests.log" | head -20
    grep -A8 -E 'SUMMARY|Direct leak|ERROR: ' "$XDG_RUNTIME_DIR/tests.log" | head -40
    fail "the tool window tests on Wayland: $(grep Totals "$XDG_RUNTIME_DIR/tests.log")"
fi
echo "$passed passed, $failed failed"
[ $failed -eq 0 ]
