#!/usr/bin/env bash
# The real program's keyboard paths under sway (a tiling Wayland compositor;
# the program runs on its XWayland), headless, with an AT-SPI client
# listening: Return opens ひづめっこ, Alt and Down open its メニュー, Return on
# くじらん switches, and on くじらん the menu's 終了 asks the exit question,
# which Esc answers. sway refuses to run as root; as root, the whole check
# runs as nobody.
# usage: check_sway.sh PROGRAM
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "$1")
if [ "$(id -u)" -eq 0 ]; then
    # nobody runs a copy of the program and of these scripts from a folder
    # of its own, with a home there: the checkout and the build may be in a
    # folder only their owner can enter (mktemp -d makes one, and Debian 12
    # makes home folders so).
    own=$(mktemp -d /tmp/hirameki-sway.XXXXXX)
    trap 'rm -rf "$own"' EXIT
    mkdir -p "$own/home/.config" "$own/home/.local/share" "$own/home/.local/state" "$own/home/.cache" \
        "$own/runtime" "$own/tmp"
    chmod 700 "$own/runtime"
    cp "$program" "$here/check_sway.sh" "$here/with_at_client.sh" "$here/atspi_listener.py" "$own/"
    # The sanitizers' suppressions, where the run names them, go along too.
    if [[ "${LSAN_OPTIONS:-}" =~ suppressions=([^:]*) ]]; then
        cp "${BASH_REMATCH[1]}" "$own/lsan.supp"
        LSAN_OPTIONS=${LSAN_OPTIONS/suppressions=${BASH_REMATCH[1]}/suppressions=$own/lsan.supp}
    fi
    chown -R nobody:nogroup "$own"
    home=$own/home
    setpriv --reuid=nobody --regid=nogroup --clear-groups \
        env HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
        XDG_STATE_HOME="$home/.local/state" XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$own/runtime" \
        TMPDIR="$own/tmp" LSAN_OPTIONS="${LSAN_OPTIONS:-}" \
        bash "$own/check_sway.sh" "$own/$(basename "$program")"
    exit
fi
if [ -z "${HIRAMEKI_SWAY_CHECK:-}" ]; then
    HIRAMEKI_SWAY_CHECK=1 HIRAMEKI_AT_KEYS=1 exec bash "$here/with_at_client.sh" bash "$0" "$program"
fi
export XDG_RUNTIME_DIR=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null; wait 2>/dev/null; rm -rf "$XDG_RUNTIME_DIR"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

printf 'xwayland force\noutput HEADLESS-1 resolution 1024x768\n' >"$XDG_RUNTIME_DIR/config"
WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    sway -c "$XDG_RUNTIME_DIR/config" >"$XDG_RUNTIME_DIR/sway.log" 2>&1 &
pids+=($!)
# sway tells its XWayland's display to the programs it starts.
for _ in $(seq 100); do
    SWAYSOCK=$(ls "$XDG_RUNTIME_DIR"/sway-ipc.*.sock 2>/dev/null | head -1)
    if [ -n "$SWAYSOCK" ] && [ ! -s "$XDG_RUNTIME_DIR/display" ]; then
        SWAYSOCK=$SWAYSOCK swaymsg exec "echo \$DISPLAY >$XDG_RUNTIME_DIR/display" >/dev/null 2>&1
    fi
    DISPLAY=$(cat "$XDG_RUNTIME_DIR/display" 2>/dev/null)
    [ -n "$DISPLAY" ] && DISPLAY=$DISPLAY xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
done
[ -n "${DISPLAY:-}" ] || fail "sway and its XWayland did not start: $(tail -3 "$XDG_RUNTIME_DIR/sway.log")"
export SWAYSOCK DISPLAY WAYLAND_DISPLAY=$(basename "$(ls "$XDG_RUNTIME_DIR"/wayland-? | head -1)")
unset QT_QPA_PLATFORM

# The title of the window sway has focused.
focused() {
    swaymsg -t get_tree | /usr/bin/python3 -c '
import json, sys
def walk(n):
    if n.get("focused"):
        print(n.get("name") or "")
    for c in n.get("nodes", []) + n.get("floating_nodes", []):
        walk(c)
walk(json.load(sys.stdin))'
}
wait_focused() {  # TITLE STEP
    for _ in $(seq 50); do
        [ "$(focused)" = "$1" ] && { echo "PASS: $2"; return 0; }
        kill -0 "$pid" 2>/dev/null || fail "the program ended (status $(wait "$pid"; echo $?)) at: $2"
        sleep 0.1
    done
    fail "$2: sway's focus is on \"$(focused)\", not $1"
}

# Alt, as a user presses it, then waits until the menu bar has the focus
# (the client hears it), as a user waits to hear or see it before the next
# key, and checks that it keeps the focus. (With the client listening, Qt
# holds every key until the registry has seen it, so a key sent a fixed time
# after Alt may come before the menu bar has taken it.) Alt is let go once
# the client has heard it pressed, as a hand holds a key longer than the
# registry takes to pass it on: Qt 6.4 hands the held press on to the
# program again when the registry answers, and a press handed on after the
# release turns the menu bar's keyboard mode off again at once.
alt_to_menu_bar() {  # WHERE
    local mark
    mark=$(wc -l <"$HIRAMEKI_AT_LOG")
    since() { tail -n +$((mark + 1)) "$HIRAMEKI_AT_LOG"; }
    xdotool keydown alt
    for _ in $(seq 100); do
        since | grep -q '^key: press' && break
        sleep 0.05
    done
    since | grep -q '^key: press' || { xdotool keyup alt; fail "Alt $1: the client never heard it pressed"; }
    xdotool keyup alt
    for _ in $(seq 50); do
        if since | grep -q "^focus: menu item 'メニュー'"; then
            sleep 0.3
            since | sed -n "/^focus: menu item 'メニュー'/,\$p" | tail -n +2 | grep -q '^focus:' \
                && fail "Alt $1: the menu bar took the focus and gave it back: $(since | grep '^focus:' | tr '\n' '|')"
            echo "PASS: Alt $1 gave the menu bar the focus"
            return 0
        fi
        sleep 0.1
    done
    fail "Alt $1 did not give the menu bar the focus: $(since | grep focus | tr '\n' '|')"
}
"$program" &
pid=$!
pids+=($pid)
wait_focused ひらめきトリオ "the main menu opened with the focus"
xdotool key Return
wait_focused ひづめっこ "Return opened ひづめっこ"
alt_to_menu_bar "on ひづめっこ"
xdotool key Down Return
wait_focused くじらん "Alt, Down, Return chose くじらん"
# ひづめっこ goes, and sway may focus くじらん once more meanwhile: Alt
# pressed before that traffic has passed loses the menu bar to it, as it
# would for a user. Wait until the client has heard nothing for half a
# second (at most ten), as a user waits until the screen is still.
quiet_for=0
for _ in $(seq 100); do
    size=$(wc -l <"$HIRAMEKI_AT_LOG")
    sleep 0.1
    if [ "$(wc -l <"$HIRAMEKI_AT_LOG")" = "$size" ]; then
        quiet_for=$((quiet_for + 1))
        [ $quiet_for -ge 5 ] && break
    else
        quiet_for=0
    fi
done
kill -0 "$pid" 2>/dev/null || fail "the program ended (status $(wait "$pid"; echo $?)) after ひづめっこ went"
alt_to_menu_bar "on くじらん"
xdotool key Down Down Down Return
wait_focused ひらめきトリオ "メニュー's 終了 asked the exit question"
xdotool key Escape
wait_focused くじらん "Esc answered the exit question with Cancel"
echo "PASS: the keyboard paths under sway"
