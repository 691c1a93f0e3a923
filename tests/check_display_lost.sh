#!/usr/bin/env bash
# The real program whose X server lets it go while it runs (its connection is
# closed, as when the server goes down): Qt's own reason appears on stderr,
# not held back until an exit that never comes, and the program ends with
# status 1, not as a start that failed. Run it through run_under_x.sh.
# usage: check_display_lost.sh PROGRAM
set -uo pipefail
program=$1
work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; echo "it said:"; sed 's/^/   /' "$work/stderr"; exit 1; }

mkdir -m 700 "$work/home" "$work/runtime"
HOME=$work/home XDG_RUNTIME_DIR=$work/runtime "$program" 2>"$work/stderr" &
pid=$!

window=""
for _ in $(seq 100); do
    window=$(xdotool search --classname '^hirameki$' 2>/dev/null | head -n 1)
    [ -n "$window" ] && break
    kill -0 "$pid" 2>/dev/null || fail "the program ended before it showed a window"
    sleep 0.1
done
[ -n "$window" ] || fail "no window of the program appeared"

# The server closes the program's connection.
xdotool windowkill "$window"
for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the program still runs ten seconds after losing its X server"
wait "$pid"
status=$?
pid=""
echo "exit status $status; it said:"
sed 's/^/   /' "$work/stderr"
[ $status -eq 1 ] || fail "exit status $status, expected 1 (above 128 is a signal)"
grep -q 'X11 connection broke' "$work/stderr" || fail "Qt's own reason, the broken X11 connection, is missing"
grep -q '起動できません\|画面を開けません' "$work/stderr" && fail "a lost connection is reported as a failed start"
echo "PASS: the lost X server is reported as Qt says it"
