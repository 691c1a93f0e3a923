#!/usr/bin/env bash
# Whether an X window's outer frame (the client's place and size with the
# window manager's _NET_FRAME_EXTENTS) is centred on the X screen, within half
# a pixel. Waits up to twenty seconds for the window manager to tell the
# frame and to settle, polling, so that a loaded machine only makes it slower. Prints "frame X,Y WxH on SWxSH"; exit 0 when centred.
# usage: x_frame_centred.sh WINDOW
set -uo pipefail
window=$1
until=$((SECONDS + 20))
while [ $SECONDS -lt $until ]; do
    extents=$(xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null)
    if [[ "$extents" == *=* ]]; then
        read -r left right top bottom < <(sed 's/.*= //; s/,//g' <<<"$extents")
        geometry=$(xwininfo -id "$window")
        x=$(($(awk '/Absolute upper-left X/ {print $4}' <<<"$geometry") - left))
        y=$(($(awk '/Absolute upper-left Y/ {print $4}' <<<"$geometry") - top))
        w=$(($(awk '/Width:/ {print $2}' <<<"$geometry") + left + right))
        h=$(($(awk '/Height:/ {print $2}' <<<"$geometry") + top + bottom))
        read -r sw sh < <(xwininfo -root | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
        if awk -v x=$x -v y=$y -v w=$w -v h=$h -v sw=$sw -v sh=$sh \
            'BEGIN { dx = x - (sw - w) / 2; dy = y - (sh - h) / 2; exit !(dx*dx <= 0.25 && dy*dy <= 0.25) }'; then
            echo "frame $x,$y ${w}x$h on ${sw}x$sh"
            exit 0
        fi
    fi
    sleep 0.1
done
echo "frame ${x:-?},${y:-?} ${w:-?}x${h:-?} on ${sw:-?}x${sh:-?}"
exit 1
