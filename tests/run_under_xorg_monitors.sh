#!/usr/bin/env bash
# Runs a command on a real X server (Xorg with Debian's dummy video driver)
# whose desktop has two monitors: a 1920x1080 one at the left and, primary,
# a smaller 1366x768 one to its right, as `xrandr --setmonitor` defines them.
# Xorg wants root, as CI has.
# usage: run_under_xorg_monitors.sh command...
set -euo pipefail
work=$(mktemp -d)
cat >"$work/xorg.conf" <<'CONF'
Section "Device"
    Identifier "dummy"
    Driver "dummy"
    VideoRam 128000
EndSection
Section "Monitor"
    Identifier "monitor"
    HorizSync 5.0-1000.0
    VertRefresh 5.0-200.0
    Modeline "3286x1080" 300.0 3286 3290 3294 3298 1080 1081 1082 1083
EndSection
Section "Screen"
    Identifier "screen"
    Device "dummy"
    Monitor "monitor"
    DefaultDepth 24
    SubSection "Display"
        Depth 24
        Modes "3286x1080"
        Virtual 3286 1080
    EndSubSection
EndSection
Section "ServerFlags"
    Option "AutoAddDevices" "false"
    Option "AutoEnableDevices" "false"
EndSection
CONF
fifo="$work/displayfd" && mkfifo "$fifo"
Xorg -displayfd 3 -config "$work/xorg.conf" -noreset -nolisten tcp -novtswitch -sharevts \
    -logfile "$work/xorg.log" 3>"$fifo" >/dev/null 2>&1 &
xorg=$!
cleanup() { kill $xorg 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
read -r display <"$fifo"
export DISPLAY=":$display"
# The dummy output's own monitor becomes the primary one at the right; a
# second monitor without an output stands at the left.
xrandr --setmonitor '*right' 1366/361x768/203+1920+0 DUMMY0 >/dev/null
xrandr --setmonitor left 1920/508x1080/286+0+0 none >/dev/null
xrandr --listmonitors
unset QT_QPA_PLATFORM
export QT_QPA_PLATFORM=xcb
"$@"
