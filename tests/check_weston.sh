#!/usr/bin/env bash
# The real program on weston, Wayland alone (QT_QPA_PLATFORM=wayland), as a
# user drives it with the mouse and the keys. weston's headless backend has
# no input devices, so weston runs on its x11 backend, nested in an Xvfb of
# this test's own, which xdotool types and clicks into; weston's --debug
# scene graph (weston-debug) tells where every window and popup stands.
#  - A maximise, from Qt's own title bar or weston's Super+Shift+M, on the
#    main menu and on the exit question: the program lives on (weston would
#    cut it off with a protocol error), and the window keeps its place and size.
#  - The field-size list, opened in a window dragged to the bottom of the
#    screen, and both message boxes stand wholly on the screen.
#  - EXITS ends in a row (HIRAMEKI_WESTON_EXITS, else EXITS, else 200), by
#    every way there is: OK to the exit question from each window's 終了, and
#    the frame's close button: each with status 0, none left hanging.
# usage: check_weston.sh PROGRAM [EXITS]
set -uo pipefail
program=$1 exits=${HIRAMEKI_WESTON_EXITS:-${2:-200}}
source "$(dirname "$0")/own_session.sh" "$0" "$@"

passed=0 failed=0
pass() { echo "ok   $*"; passed=$((passed + 1)); }
fail() { echo "FAIL $*"; failed=$((failed + 1)); }
finish() { echo "$passed passed, $failed failed"; [ $failed -eq 0 ]; exit; }
wait_for() {
    local until=$((SECONDS + $1))
    shift
    until "$@"; do
        [ $SECONDS -lt $until ] || return 1
        sleep 0.1
    done
}
run=$XDG_RUNTIME_DIR
pids=()
trap 'kill "${pids[@]}" 2>/dev/null; wait 2>/dev/null' EXIT

# Xvfb picks a display number no server holds, and holds it (-displayfd).
Xvfb -displayfd 3 -screen 0 1400x900x24 -nolisten tcp 3>"$run/display" >"$run/xvfb.log" 2>&1 &
pids+=($!)
wait_for 30 test -s "$run/display" || { cat "$run/xvfb.log"; fail "Xvfb did not start"; finish; }
x=:$(head -n 1 "$run/display")
# weston's own panel at the top, as users have it, but with a launcher that
# starts nothing: the panel's own would start a terminal with a shell, which a
# stray click of the test would open and the test's keys would then type in.
cat >"$run/weston.ini" <<EOF
[core]
idle-time=0
[shell]
background-color=0xff204060
locking=false
[launcher]
icon=/usr/share/weston/terminal.png
path=/bin/true
EOF
socket=hirameki-weston
DISPLAY=$x weston --config="$run/weston.ini" --backend=x11-backend.so --use-pixman --width=1280 --height=800 \
    --socket=$socket --debug >"$run/weston.log" 2>&1 &
pids+=($!)
export WAYLAND_DISPLAY=$socket
scene() { weston-debug scene-graph 2>/dev/null; }
weston_ready() { scene | grep -q 'background for output'; }
wait_for 60 weston_ready || { tail -20 "$run/weston.log"; fail "weston did not start"; finish; }
echo "weston on Xvfb $x, Wayland display $socket"
# weston's window in the Xvfb: where it stands, and a spot outside it. The keys
# go to it whatever the pointer does, as to a window a user has clicked.
weston_window=$(DISPLAY=$x xdotool search --class '^Weston Compositor$' | head -n 1)
eval "$(DISPLAY=$x xdotool getwindowgeometry --shell "$weston_window")"
wx=$X wy=$Y out_x=$WIDTH out_y=$HEIGHT
DISPLAY=$x xdotool windowfocus --sync "$weston_window"

# The output's size, and the program's views: "ROLE X1 Y1 X2 Y2 TITLE" for
# the program's process, topmost first.
read -r screen_w screen_h < <(scene | sed -n 's/^\tposition: (0, 0) -> (\([0-9]*\), \([0-9]*\)).*/\1 \2/p' | head -n 1)
views() {
    scene | awk -v pid="$pid" '
        /^\tView [0-9]+ \(role / {
            keep = index($0, "PID " pid ",") > 0 && ($0 ~ /role xdg_toplevel/ || $0 ~ /role xdg_popup/)
            role = ($0 ~ /xdg_popup/) ? "popup" : "window"
            n = split($0, quoted, "\047")
            title = n >= 3 ? quoted[2] : ""
            next
        }
        keep && /position:/ {
            gsub(/[(),]/, " "); print role, $2, $3, $5, $6, title; keep = 0
        }'
}
view_of() { views | awk -v t="$1" '$1 == "window" && $6 == t { print; exit }'; }
has_view() { [ -n "$(view_of "$1")" ]; }
has_popup() { views | grep -q '^popup'; }
windows() { views | grep -c '^window'; }
key() { DISPLAY=$x xdotool key "$@"; }
# weston's x11 backend takes the pointer's place only as the X pointer enters
# its window; after that it adds up the moves from where it thinks the
# pointer was. An enter it missed (the X pointer already inside when the
# window came up) leaves weston's pointer elsewhere, and clamped at the
# output's edges the two drift further apart: clicks land where nobody aimed.
# So each time the pointer goes out of weston's window and comes back in at
# the spot, and the test waits until weston's cursor stands there.
cursor_at() { # X Y: the cursor's picture covers the spot
    scene | awk -v px="$1" -v py="$2" '
        /^\tView [0-9]+ \(role / { cur = ($0 ~ /role wl_pointer-cursor/); next }
        cur && /position:/ { gsub(/[(),]/, " "); if ($2 <= px && px < $5 && $3 <= py && py < $6) found = 1; cur = 0 }
        END { exit !found }'
}
point() { # X Y in weston's output
    local try
    for ((try = 0; try < 3; try++)); do
        DISPLAY=$x xdotool mousemove $((wx + out_x)) $((wy + out_y)) mousemove $((wx + $1)) $((wy + $2))
        wait_for 2 cursor_at "$1" "$2" && return
    done
    echo "weston's cursor did not come to $1,$2"
}
click() { point "$1" "$2"; DISPLAY=$x xdotool click 1; }
ended() { ! kill -0 "$pid" 2>/dev/null; }
# weston cuts a client off with a protocol error; Qt may take a while to end.
cut_off() { grep -q 'Protocol error\|xdg_wm_base@[0-9]*: error' "$run/program.log"; }
inside_screen() { # X1 Y1 X2 Y2
    [ "$1" -ge 0 ] && [ "$2" -ge 0 ] && [ "$3" -le "$screen_w" ] && [ "$4" -le "$screen_h" ]
}
start() {
    "$program" >"$run/program.log" 2>&1 &
    pid=$!
    wait_for 30 has_view ひらめきトリオ
}
stop() { kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; }
# Opens the window's メニュー with F10 and picks its item N places down from
# the first (or the last, with "up"), once the menu is there to take keys.
menu_pick() {
    key F10
    wait_for 10 has_popup || return 1
    # Shown is not yet ready for keys: the menu marks its first item a moment later.
    sleep 0.3
    if [ "$1" = up ]; then key Up; else for ((d = 0; d < $1; d++)); do key Down; sleep 0.1; done; fi
    sleep 0.1
    key Return
}
# What became of the program, for a failure's message.
fate() { if ended; then echo "the program had ended: $(grep -m1 -i error "$run/program.log")"; else echo "the program runs"; fi; }
# Qt's own title bar, as its decoration draws it: 30 pixels high, the close
# button 17 pixels from the right, maximise 40.
title_y() { echo $(($2 + 15)); }

export QT_QPA_PLATFORM=wayland

# 1. Maximise: the main menu, then the exit question.
if ! start; then
    fail "the main menu did not appear: $(tail -3 "$run/program.log")"
else
    before=$(view_of ひらめきトリオ)
    read -r _ x1 y1 x2 y2 _ <<<"$before"
    for how in "title bar" "Super+Shift+M" "title bar" "Super+Shift+M"; do
        if [ "$how" = "title bar" ]; then click $((x2 - 40)) "$(title_y $x1 $y1)"; else key super+shift+m; fi
        sleep 1
        # The focus to the next button and back: the window draws itself
        # anew, and weston judges each new frame.
        key Tab
        sleep 0.3
        key shift+Tab
        # weston's word may take a moment to come.
        wait_for 3 cut_off
        now=$(view_of ひらめきトリオ)
        if ended || cut_off; then
            fail "a maximise by the $how ended the main menu: $(grep -m1 -i error "$run/program.log")"
            break
        elif [ "$now" != "$before" ]; then
            fail "after a maximise by the $how the main menu stands at '$now', not '$before'"
            break
        fi
    done
    ended || cut_off || [ "$now" != "$before" ] || pass "the main menu lives on two maximises by its title bar and two by Super+Shift+M, where it was, at its size"
    if ! ended && ! cut_off; then
        asked() { [ "$(windows)" -eq 2 ]; }
        # Once more, the menu closed, if a loaded machine lost a key.
        for ((try = 0; try < 3; try++)); do
            menu_pick up
            wait_for 10 asked && break
            key Escape Escape
        done
        if ! asked; then
            fail "終了 did not ask: $(fate)"
        else
            box=$(views | awk '$1 == "window" { print; exit }')
            read -r _ bx1 by1 bx2 by2 _ <<<"$box"
            if inside_screen $bx1 $by1 $bx2 $by2; then pass "the exit question stands on the screen: $bx1,$by1 to $bx2,$by2"
            else fail "the exit question stands off the screen: $bx1,$by1 to $bx2,$by2 on ${screen_w}x$screen_h"; fi
            click $((bx2 - 40)) "$(title_y $bx1 $by1)"
            sleep 1
            key super+shift+m
            sleep 1
            point $(((bx1 + bx2) / 2)) $(((by1 + by2) / 2))
            key Tab
            sleep 0.3
            key shift+Tab
            wait_for 3 cut_off
            now=$(views | awk '$1 == "window" { print; exit }')
            if ended || cut_off; then
                fail "a maximise ended the exit question: $(grep -m1 -i error "$run/program.log")"
            elif [ "$now" != "$box" ]; then
                fail "after a maximise the exit question stands at '$now', not '$box'"
            else
                pass "the exit question lives on a maximise by its title bar and one by Super+Shift+M, where it was, at its size"
                key Return
                wait_for 10 ended
                wait "$pid" && pass "OK to it ends the program with status 0" || fail "OK to it: status $?"
            fi
        fi
    fi
    stop
fi

# 2. The field-size list in ひづめっこ dragged to the bottom of the screen,
# and the message it gives when 選択！ is pressed without a field size.
if ! start; then
    fail "the main menu did not appear: $(tail -3 "$run/program.log")"
else
    key space
    if ! wait_for 20 has_view ひづめっこ; then
        fail "ひづめっこ did not open"
    else
        read -r _ x1 y1 x2 y2 _ <<<"$(view_of ひづめっこ)"
        # By its title, to a few pixels above the bottom of the screen: the
        # press, a first step that starts the move, then the rest in steps;
        # again if a loaded machine lost the start.
        to=$((screen_h - 5 - (y2 - y1)))
        for ((try = 0; try < 3 && y1 < to - 20; try++)); do
            ty=$(title_y $x1 $y1)
            point $((x1 + 40)) $ty
            DISPLAY=$x xdotool mousedown 1 sleep 0.3 mousemove $((wx + x1 + 40)) $((wy + ty + 5)) sleep 0.5
            for ((step = 1; step <= 10; step++)); do
                DISPLAY=$x xdotool mousemove $((wx + x1 + 40)) $((wy + ty + 5 + (to - y1 - 5) * step / 10)) sleep 0.05
            done
            DISPLAY=$x xdotool mouseup 1
            sleep 1
            read -r _ x1 y1 x2 y2 _ <<<"$(view_of ひづめっこ)"
        done
        echo "ひづめっこ stands at $x1,$y1 to $x2,$y2"
        # Once more if a loaded machine lost the key; said, so it shows.
        key F4
        wait_for 5 has_popup || { echo "F4 once more"; key F4; }
        if ! wait_for 10 has_popup; then
            fail "F4 opened no field-size list"
        else
            read -r _ px1 py1 px2 py2 _ <<<"$(views | grep -m1 '^popup')"
            if inside_screen $px1 $py1 $px2 $py2; then pass "the field-size list stands on the screen: $px1,$py1 to $px2,$py2"
            else fail "the field-size list runs off the screen: $px1,$py1 to $px2,$py2 on ${screen_w}x$screen_h"; fi
            key Escape
        fi
        # 選択！ at the window's bottom right.
        click $((x2 - 33)) $((y2 - 23))
        told() { [ "$(windows)" -eq 2 ]; }
        if ! wait_for 10 told; then
            fail "選択！ with no field size gave no message: $(fate)"
        else
            read -r _ bx1 by1 bx2 by2 _ <<<"$(views | awk '$1 == "window" { print; exit }')"
            if inside_screen $bx1 $by1 $bx2 $by2; then pass "the field-size message stands on the screen: $bx1,$by1 to $bx2,$by2"
            else fail "the field-size message stands off the screen: $bx1,$by1 to $bx2,$by2 on ${screen_w}x$screen_h"; fi
            key Return
        fi
    fi
    stop
fi

# 3. Ends in a row, by every way: 終了 and OK from each window (the tool
# windows opened from the main menu's メニュー), and the frame's close.
ways=("終了 in the main menu" "close of the main menu" "終了 in ひづめっこ" "終了 in くじらん" "終了 in かぞえっこ"
      "close of くじらん")
hung=0 bad=0 slow=0 slowest=0 done_=0
for ((i = 0; i < exits; i++)); do
    way=${ways[i % ${#ways[@]}]}
    if ! start; then
        fail "exit $((i + 1)) ($way): the main menu did not appear"
        stop
        break
    fi
    title=ひらめきトリオ
    case $way in
        *ひづめっこ*) title=ひづめっこ downs=0 ;;
        *くじらん*) title=くじらん downs=1 ;;
        *かぞえっこ*) title=かぞえっこ downs=2 ;;
    esac
    if [ $title != ひらめきトリオ ]; then
        gone_menu() { has_view $title && ! has_view ひらめきトリオ; }
        # Once more, the menu closed, if a loaded machine lost a key.
        for ((try = 0; try < 3; try++)); do
            menu_pick $downs
            wait_for 10 gone_menu && break
            key Escape Escape
        done
        gone_menu || { fail "exit $((i + 1)) ($way): $title did not open"; stop; break; }
    fi
    case $way in
        close*)
            read -r _ x1 y1 x2 y2 _ <<<"$(view_of $title)"
            from=$(date +%s%N)
            click $((x2 - 17)) "$(title_y $x1 $y1)"
            ;;
        *)
            asked() { [ "$(windows)" -eq 2 ]; }
            for ((try = 0; try < 3; try++)); do
                menu_pick up
                wait_for 10 asked && break
                key Escape Escape
            done
            asked || { fail "exit $((i + 1)) ($way): no exit question: $(fate)"; stop; break; }
            # The pointer over the box, where a user's is: as the windows
            # go, weston tells the program where the pointer now is.
            read -r _ bx1 by1 bx2 by2 _ <<<"$(views | awk '$1 == "window" { print; exit }')"
            point $(((bx1 + bx2) / 2)) $(((by1 + by2) / 2))
            sleep 0.2
            from=$(date +%s%N)
            key Return
            ;;
    esac
    if ! wait_for 10 ended; then
        hung=$((hung + 1))
        stop
        continue
    fi
    took=$((($(date +%s%N) - from) / 1000000))
    [ $took -gt $slowest ] && slowest=$took
    [ $took -gt 1000 ] && slow=$((slow + 1))
    wait "$pid" || bad=$((bad + 1))
    done_=$((done_ + 1))
done
if [ $hung -eq 0 ] && [ $bad -eq 0 ] && [ $done_ -eq "$exits" ]; then
    pass "$exits ends in a row, each with status 0 (slowest ${slowest} ms, $slow over a second)"
else
    fail "of $exits ends, $hung were left hanging and $bad ended with a status other than 0 ($done_ ended)"
fi
finish
