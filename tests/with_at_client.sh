#!/usr/bin/env bash
# Runs a command in a D-Bus session of its own with the accessibility bus up
# and a client listening on it as a screen reader does (atspi_listener.py).
# Fails when the command fails, and when the client heard nothing of the
# program: then the run would not have tried what it is for. The window
# tests wait, before their first test, until Qt has found the client. The
# command finds what the client heard in HIRAMEKI_AT_LOG.
# usage: with_at_client.sh command...   (inside run_under_x.sh, which gives the display)
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${HIRAMEKI_AT_SESSION:-}" ]; then
    # dbus-daemon warns that it may not raise its file limit; nothing to act on.
    HIRAMEKI_AT_SESSION=1 exec dbus-run-session -- bash "$0" "$@" 2> >(grep -v 'Failed to set fd limit' >&2)
fi
log=$(mktemp)
trap 'kill "$listener" 2>/dev/null; wait 2>/dev/null; rm -f "$log"' EXIT
/usr/bin/python3 "$here/atspi_listener.py" "$log" &
listener=$!
for _ in $(seq 100); do
    grep -q '^listening' "$log" && break
    kill -0 "$listener" 2>/dev/null || { echo "FAIL: the AT-SPI client did not start"; exit 1; }
    sleep 0.1
done
grep -q '^listening' "$log" || { echo "FAIL: the AT-SPI client did not start listening"; exit 1; }
HIRAMEKI_AT_CLIENT=1 HIRAMEKI_AT_LOG=$log "$@"
rc=$?
heard=$(grep -vc '^listening' "$log")
if [ "$rc" -ne 0 ]; then
    echo "FAIL: exit status $rc with an AT-SPI client listening ($heard events heard)"
    exit "$rc"
fi
[ "$heard" -gt 0 ] || { echo "FAIL: the AT-SPI client heard no event: Qt did not talk to it"; exit 1; }
echo "PASS: with an AT-SPI client listening ($heard events heard)"
