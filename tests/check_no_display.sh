#!/usr/bin/env bash
# Started where no display can be opened, the program prints one clear line
# and exits with a non-zero status of its own: no crash, no core dump.
# usage: check_no_display.sh PROGRAM
set -uo pipefail
err=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$1" 2>&1 >/dev/null)
rc=$?
echo "exit status $rc; it said: $err"
[ $rc -eq 1 ] || { echo "FAIL: exit status $rc, expected 1 (above 128 is a signal)"; exit 1; }
[ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] || { echo "FAIL: not exactly one line"; exit 1; }
grep -q 'cannot open a display' <<<"$err" || { echo "FAIL: the line does not say so"; exit 1; }
echo "1 passed, 0 failed"
