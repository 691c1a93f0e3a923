#!/usr/bin/env bash
# Runs a command against a fresh Xvfb server, with openbox as its window
# manager when --wm is given, and takes both down afterwards. --panel makes the
# desktop's work area smaller than the screen, as a panel along the top does.
# usage: run_under_x.sh [--wm] [--panel] command...
set -euo pipefail
wm=0 panel=0
while :; do
    case "${1:-}" in
        --wm) wm=1; shift ;;
        --panel) panel=1; shift ;;
        *) break ;;
    esac
done

fifo=$(mktemp -u) && mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
xvfb=$!
read -r display <"$fifo"
rm -f "$fifo"
export DISPLAY=":$display"
pids=($xvfb)
cleanup() { kill "${pids[@]}" 2>/dev/null || true; wait 2>/dev/null || true; }
trap cleanup EXIT

if [ $wm -eq 1 ]; then
    openbox --sm-disable >/dev/null 2>&1 &
    pids+=($!)
    # Wait until openbox owns the screen.
    for _ in $(seq 50); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break
        sleep 0.1
    done
    # openbox names itself before it manages windows; a window mapped in
    # between may never be exposed. A user's window manager is long running.
    sleep 1
fi
if [ $panel -eq 1 ]; then
    xprop -root -f _NET_WORKAREA 32cccc -set _NET_WORKAREA '0, 48, 1024, 720'
fi
unset QT_QPA_PLATFORM
export QT_QPA_PLATFORM=xcb
"$@"
