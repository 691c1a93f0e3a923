#!/usr/bin/env bash
# The real program on a real X server with a window manager, as a user starts
# it: its main menu appears, found by its window class and title, centred on
# the screen on its outer frame; the keyboard leads into the tool windows;
# closed through the frame, the program ends with status 0. Run it through
# run_under_x.sh --wm.
# usage: check_real_program.sh PROGRAM
set -uo pipefail
program=$1
fail() { echo "FAIL: $*"; kill "$pid" 2>/dev/null; exit 1; }

"$program" &
pid=$!

# The window of the program's class with that title.
titled() { wmctrl -lx 2>/dev/null | awk -v t="$1" '$3 == "hirameki.Hirameki" && $0 ~ (" " t "$") {print $1; exit}'; }

# The window whose class is the program's and whose title is ひらめきトリオ.
window=""
for _ in $(seq 100); do
    window=$(titled ひらめきトリオ)
    [ -n "$window" ] && break
    kill -0 "$pid" 2>/dev/null || fail "the program ended before it showed a window"
    sleep 0.1
done
[ -n "$window" ] || fail "no window of class hirameki.Hirameki titled ひらめきトリオ; there are: $(wmctrl -lx)"
echo "found window $window: $(wmctrl -lx | grep "^$window")"

# Centred on its outer frame.
frame=$(bash "$(dirname "$0")/x_frame_centred.sh" "$window") || fail "the main menu is not centred: $frame"
echo "main menu: $frame"

# Its frame offers minimise and close, not maximise (Motif hints), and its
# size is fixed (the same minimum and maximum size).
read -r flags functions decorations _ < <(xprop -id "$window" _MOTIF_WM_HINTS | sed 's/.*= //; s/,/ /g')
[ $((functions & 0x38)) -eq $((0x28)) ] && [ $((decorations & 0x60)) -eq $((0x20)) ] ||
    fail "the main menu's frame offers maximise or lacks minimise or close (functions $functions, decorations $decorations)"
sizes=$(xprop -id "$window" WM_NORMAL_HINTS | sed -n 's/.*program specified \(minimum\|maximum\) size: //p' | sort -u)
[ -n "$sizes" ] && [ "$(wc -l <<<"$sizes")" -eq 1 ] || fail "the main menu's size is not fixed: $sizes"
echo "main menu: fixed at $sizes, minimise and close but no maximise"

# The exit question by the keyboard (Tab to 終了, Return): it asks the window
# manager for neither minimise nor maximise (Motif hints, which most window
# managers follow; openbox keeps its minimise button regardless), and Esc
# answers Cancel.
xdotool windowactivate --sync "$window" 2>/dev/null || true
xdotool key Tab Tab Tab Return
box=""
for _ in $(seq 50); do
    box=$(wmctrl -lx | awk -v main="$window" '$3 == "hirameki.Hirameki" && $1 != main && $0 ~ /ひらめきトリオ$/ {print $1; exit}')
    [ -n "$box" ] && break
    sleep 0.1
done
[ -n "$box" ] || fail "Tab, Tab, Tab, Return brought no exit question"
sleep 0.5
[ -n "${SCREENSHOT:-}" ] && import -window root "$SCREENSHOT" 2>/dev/null
read -r flags functions decorations _ < <(xprop -id "$box" _MOTIF_WM_HINTS | sed 's/.*= //; s/,/ /g')
echo "the exit question's Motif hints: flags $flags, functions $functions, decorations $decorations"
[ $((flags & 1)) -eq 1 ] || fail "the exit question states no functions"
[ $((functions & 0x18)) -eq 0 ] || fail "the exit question offers minimise or maximise ($functions)"
[ $((decorations & 0x60)) -eq 0 ] || fail "the exit question asks for minimise or maximise buttons ($decorations)"
echo "the window manager allows: $(xprop -id "$box" _NET_WM_ALLOWED_ACTIONS | sed 's/.*= //')"
box_width=$(xwininfo -id "$box" | awk '/Width:/ {print $2}')
echo "the exit question is $box_width px wide"
xdotool key Escape
for _ in $(seq 30); do
    wmctrl -lx | grep -q "^$box" || break
    sleep 0.1
done
wmctrl -lx | grep -q "^$box" && fail "Esc did not close the exit question"
kill -0 "$pid" 2>/dev/null || fail "Esc on the exit question ended the program"

# From the keyboard alone into a tool window and, through its menu bar, on to
# another: Tab (from 終了 round to ひづめっこ) and Return open ひづめっこ with the
# focus in it; Alt, Down (the menu opens on its first item that can be
# chosen) and Return choose くじらん in メニュー, which opens
# with the focus in it while ひづめっこ goes. An assistive technology's traffic
# while a window goes once crashed the program here.
wait_active() {  # TITLE: the window of that title exists and has the focus
    local w=""
    for _ in $(seq 50); do
        w=$(titled "$1")
        [ -n "$w" ] && [ "$(printf '0x%08x' "$(xdotool getactivewindow 2>/dev/null || echo 0)")" = "$w" ] && return 0
        kill -0 "$pid" 2>/dev/null || fail "the program ended (status $(wait "$pid"; echo $?)) on the way to $1"
        sleep 0.1
    done
    fail "no window $1 with the focus; there are: $(wmctrl -lx)"
}
# Alt alone gives the menu bar the focus, on its release. With a client
# listening, Qt holds each key until the registry has passed it on, and hands
# a held press on again when the registry answers; a press handed on after
# the release turns the menu bar's keyboard mode off again. So Alt is let go
# once the client has heard it pressed, as a hand holds a key, and Down waits
# until the client hears the menu bar take the focus.
alt_to_menu_bar() {
    if [ -z "${HIRAMEKI_AT_LOG:-}" ]; then
        xdotool key alt
        sleep 0.3  # Alt is taken on its release; Down then opens the menu
        return
    fi
    local mark
    mark=$(wc -l <"$HIRAMEKI_AT_LOG")
    since() { tail -n +$((mark + 1)) "$HIRAMEKI_AT_LOG"; }
    xdotool keydown alt
    for _ in $(seq 100); do
        since | grep -q '^key: press' && break
        sleep 0.05
    done
    xdotool keyup alt
    for _ in $(seq 100); do
        since | grep -q "^focus: menu item 'メニュー'" && return 0
        sleep 0.05
    done
    fail "Alt on ひづめっこ: the client never heard the menu bar take the focus"
}
xdotool key Tab Return
wait_active ひづめっこ
echo "PASS: Tab, Return on the main menu opened ひづめっこ with the focus"
alt_to_menu_bar
xdotool key Down Return
wait_active くじらん
for _ in $(seq 30); do
    [ -z "$(titled ひづめっこ)" ] && break
    sleep 0.1
done
[ -z "$(titled ひづめっこ)" ] || fail "ひづめっこ is still there after くじらん opened"
sleep 1  # the deferred delete of ひづめっこ and the traffic it causes
kill -0 "$pid" 2>/dev/null || fail "the program ended (status $(wait "$pid"; echo $?)) after ひづめっこ went"
echo "PASS: Alt, Down, Return on ひづめっこ opened くじらん; ひづめっこ is gone, the program runs"
window=$(titled くじらん)

# Close it through the frame, as the title bar's close button does.
wmctrl -i -c "$window"
for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the program did not end when its window was closed"
wait "$pid"
rc=$?
[ $rc -eq 0 ] || fail "exit status $rc after closing the window"
echo "1 passed, 0 failed"
