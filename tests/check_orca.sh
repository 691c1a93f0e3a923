#!/usr/bin/env bash
# What a blind user hears: the real program driven by keys with the screen
# reader orca running, read from orca's debug log (orca needs no speech
# server for that: it logs each SPEECH OUTPUT it would send). The version
# window's texts as it opens, the field size list by its label, the option
# groups by theirs, and the message box as an alert. (A field size chosen
# and a new pick are not said: with Qt 6.4 orca hears of neither while the
# focus stays where it is.)
# usage: check_orca.sh PROGRAM   (inside run_under_x.sh --wm, which gives the display)
set -uo pipefail
if [ -z "${HIRAMEKI_AT_SESSION:-}" ]; then
    HIRAMEKI_AT_SESSION=1 exec dbus-run-session -- bash "$0" "$@" 2> >(grep -v 'Failed to set fd limit' >&2)
fi
program=$1
work=$(mktemp -d)
log=$work/orca.log
pids=()
# orca ends on SIGTERM in its own time, and never once the program it reads
# has crashed: a few seconds, then it is killed.
settle() { for _ in $(seq 30); do kill -0 "${pids[@]}" 2>/dev/null || break; sleep 0.1; done; kill -9 "${pids[@]}" 2>/dev/null; wait 2>/dev/null; }
trap 'kill "${pids[@]}" 2>/dev/null; settle; [ -n "${ORCA_LOG_COPY:-}" ] && cp "$log" "$ORCA_LOG_COPY"; rm -rf "$work"' EXIT
passed=0 failed=0
pass() { echo "PASS: $*"; passed=$((passed + 1)); }
fail() { echo "FAIL: $*"; failed=$((failed + 1)); }

spoken() { [ -f "$log" ] && sed -n "s/^.* - SPEECH OUTPUT: '\(.*\)'\s*{.*$/\1/p" "$log"; }
mark=0
# Waits (up to TENTHS tenths of a second, 50 unless given) until orca has
# said a line matching PATTERN (an extended regular expression for the whole
# line) since the last key; prints it.
said() {
    for _ in $(seq "${2:-50}"); do
        if since_mark | grep -m1 -xE "$1"; then return 0; fi
        sleep 0.1
    done
    return 1
}
# No key for a program that has ended: the check stops there, at once.
running() { kill -0 "$pid" 2>/dev/null || { echo "FAIL: the program ended (status $(wait "$pid"; echo $?)) before: $*"; exit 1; }; }
key() { running key "$@"; mark=$(spoken | wc -l); xdotool key "$@"; }
# Alt pressed and let go as a hand does: the menu bar takes it on the release.
alt() { running Alt; mark=$(spoken | wc -l); xdotool keydown alt; sleep 0.2; xdotool keyup alt; }
since_mark() { spoken | tail -n +$((mark + 1)); }

# orca writes its debug log through a buffer of its own; here it writes
# each line as it comes, so that the check can wait for what orca says.
mkdir "$work/site"
cat >"$work/site/sitecustomize.py" <<PY
import builtins
_open = builtins.open
def _line_buffered_log(file, mode="r", buffering=-1, *args, **kwargs):
    if file == "$log":
        buffering = 1
    return _open(file, mode, buffering, *args, **kwargs)
builtins.open = _line_buffered_log
PY
# No speech server: one spawned where there is no sound device keeps orca's
# start waiting. Its settings stay in the run's own directory.
PYTHONPATH=$work/site SPEECHD_CMD=/bin/false orca -u "$work/prefs" --debug-file="$log" >"$work/orca.out" 2>&1 &
pids+=($!)
said 'Screen reader on\.' 300 >/dev/null || { echo "FAIL: orca did not start"; cat "$work/orca.out"; exit 1; }

"$program" &
pid=$!
pids+=($pid)
said 'ひづめっこ push button\.' 100 >/dev/null || { echo "FAIL: orca said nothing of the main menu: $(spoken | tr '\n' '|')"; exit 1; }

heard() {  # WHAT PATTERN: pass when orca said a matching line since the last key
    local line
    if line=$(said "$2"); then pass "$1: \"$line\""; else running "$1"; fail "$1 not heard; orca said: $(since_mark | tr '\n' '|')"; fi
}

# The version window's texts as it opens (ヘルプ, バージョン情報), and back.
alt
said '.*メニュー.*' >/dev/null || fail "Alt did not reach the menu bar: $(since_mark | tr '\n' '|')"
key Right
said '.*ヘルプ.*' >/dev/null || fail "Right did not reach ヘルプ: $(since_mark | tr '\n' '|')"
key Down
said '.*バージョン情報.*' >/dev/null || fail "Down did not open ヘルプ: $(since_mark | tr '\n' '|')"
key Return
heard "the version window's title" 'バージョン情報 dialog.*'
heard "the product name" '.*ひらめきトリオ.*for Windows.*'
heard "the credit" '.*Presented by kumogiri.*'
heard "the version" 'Ver 0\.0\.1\.'
key Return
said 'ひづめっこ push button\.' >/dev/null || fail "ふ～ん did not lead back to the main menu: $(since_mark | tr '\n' '|')"

# ひづめっこ: the field size list by its label, the options by their group's.
key Return
heard "ひづめっこ's field size list" '何頭立て？ combo box.*'
key Tab
heard "三連単 with its group 種類は？" '種類は？'
# The group's name also where Tab lands once the other option is chosen.
key Right
said '馬単\.' >/dev/null || fail "Right did not choose 馬単: $(since_mark | tr '\n' '|')"
key shift+Tab
said '何頭立て？ combo box.*' >/dev/null || fail "Shift+Tab did not go back to the field size: $(since_mark | tr '\n' '|')"
key Tab
heard "馬単 with its group 種類は？" '種類は？'
# 選択！ with no field size: the message, read as an alert.
for _ in 1 2 3 4; do
    key Tab
    said '.*(read only text|push button)\.' >/dev/null
    since_mark | grep -qx '選択！ push button\.' && break
done
key space
heard "the message" '.*頭数選択しぃやｺﾞﾙｧ!.*'
key Return
heard "the field size list after the message" '何頭立て？ combo box.*'

# くじらん through the menu bar: its options by their group 種類：.
alt
said '.*メニュー.*' >/dev/null || fail "Alt did not reach the menu bar: $(since_mark | tr '\n' '|')"
key Down
said '.*くじらん.*' >/dev/null || fail "Down did not open メニュー on くじらん: $(since_mark | tr '\n' '|')"
key Return
heard "くじらん's ロト6 with its group 種類：" '.*種類：.*'

kill -0 "$pid" 2>/dev/null || fail "the program ended"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
