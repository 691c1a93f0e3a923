#!/usr/bin/env bash
# What a blind user hears: the real program driven by keys with the screen
# reader orca running, read from orca's debug log (orca needs no speech
# server for that: it logs each SPEECH OUTPUT it would send). The version
# window's texts as it opens, the field size list by its label, the option
# groups by theirs, the message box as an alert, and each new pick and field
# size as a notification, said once, with the focus left where it was and
# nothing on the screen changed but the boxes' numbers.
# usage: check_orca.sh PROGRAM   (inside run_under_x.sh --wm, which gives the display)
set -uo pipefail
# orca will not start while another orca runs anywhere on the machine, and
# its --replace would end that one: here it runs in a process namespace of
# its own, where it sees only this check's processes (which all end with it).
# (Where it may not make one, as an unprivileged user or in a container
# without the right, it makes a user namespace first.)
if [ -z "${HIRAMEKI_ORCA_NAMESPACE:-}" ]; then
    namespace=(unshare --pid --fork --kill-child --mount-proc)
    "${namespace[@]}" true 2>/dev/null || namespace=(unshare --user --map-root-user "${namespace[@]:1}")
    "${namespace[@]}" true 2>/dev/null || { echo "FAIL: no process namespace for orca: ${namespace[*]} failed"; exit 1; }
    HIRAMEKI_ORCA_NAMESPACE=1 exec "${namespace[@]}" bash "$0" "$@"
fi
if [ -z "${HIRAMEKI_AT_SESSION:-}" ]; then
    HIRAMEKI_AT_SESSION=1 exec dbus-run-session -- bash "$0" "$@" 2> >(grep -v 'Failed to set fd limit' >&2)
fi
program=$1
work=$(mktemp -d)
log=$work/orca.log
# orca and the program keep their settings and caches in the run's own home.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share \
       XDG_CACHE_HOME=$work/home/.cache XDG_STATE_HOME=$work/home/.local/state XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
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
key() { running key "$@"; marks; xdotool key "$@"; }
# Alt pressed and let go as a hand does: the menu bar takes it on the release.
alt() { running Alt; marks; xdotool keydown alt; sleep 0.2; xdotool keyup alt; }
since_mark() { spoken | tail -n +$((mark + 1)); }
# What orca showed on a braille display since the last key.
logmark=0
marks() { mark=$(spoken | wc -l); logmark=$(wc -l <"$log"); }
brailled() { tail -n +$((logmark + 1)) "$log" | sed -n "s/^.* - BRAILLE LINE:  '\(.*\)'$/\1/p"; }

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

# expect PATTERN WHAT: a step on the way; fails saying WHAT did not happen
# when orca has not said a matching line since the last key.
expect() { said "$1" >/dev/null || fail "$2: $(since_mark | tr '\n' '|')"; }
heard() {  # WHAT PATTERN: pass when orca said a matching line since the last key
    local line
    if line=$(said "$2"); then pass "$1: \"$line\""; else running "$1"; fail "$1 not heard; orca said: $(since_mark | tr '\n' '|')"; fi
}

# The version window's texts as it opens (ヘルプ, バージョン情報), and back.
alt
expect '.*メニュー.*' "Alt did not reach the menu bar"
key Right
expect '.*ヘルプ.*' "Right did not reach ヘルプ"
key Down
expect '.*バージョン情報.*' "Down did not open ヘルプ"
key Return
heard "the version window's title" 'バージョン情報 dialog.*'
# The title without the run of spaces that only breaks its line: said, and
# shown on a braille display.
heard "the product name" '.*ひらめきトリオ　for Windows .*'
if brailled | grep -q 'ひらめきトリオ　for Windows '; then
    pass "the title on a braille display without its run of spaces"
else
    fail "the title not brailled as 「ひらめきトリオ　for Windows」: $(brailled | tr '\n' '|')"
fi
heard "the credit" '.*Presented by kumogiri.*'
heard "the version" 'Ver 0\.0\.1\.'
key Return
expect 'ひづめっこ push button\.' "ふ～ん did not lead back to the main menu"

# ひづめっこ: the field size list by its label, the options by their group's.
key Return
heard "ひづめっこ's field size list" '何頭立て？ combo box.*'
key Tab
heard "三連単 with its group 種類は？" '種類は？'
# The group's name also where Tab lands once the other option is chosen.
key Right
expect '馬単\.' "Right did not choose 馬単"
key shift+Tab
expect '何頭立て？ combo box.*' "Shift+Tab did not go back to the field size"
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

# The notifications orca said since the last key.
notified() { since_mark | grep -E '^notification ' || true; }
# once WHAT PATTERN: orca said one notification since the last key, and it
# matches; what it said after "notification " is left in $told.
told=""
once() {
    local line
    said "notification .*" >/dev/null
    sleep 0.5  # time for a second one to come
    line=$(notified)
    told=$(sed 's/^notification //; s/\.$//' <<<"$line")
    if [ "$(grep -c . <<<"$line")" -eq 1 ] && grep -qxE "notification $2" <<<"$line"; then
        pass "$1: \"$line\""
    else
        fail "$1: not said once as expected; orca said: $(since_mark | tr '\n' '|')"
    fi
}
# Each field size as it is chosen, and the focus stays on the list: the next
# Down chooses the next size.
key Down
once "the field size chosen with Down" '5頭立て\.'
key Down
once "the next field size with Down, the focus still on the list" '6頭立て\.'
key Up
once "the field size chosen with Up" '5頭立て\.'
key Down
once "the field size chosen again" '6頭立て\.'
# The size chosen, as the list takes the focus: after orca has named the list.
key Tab
expect '種類は？' "Tab did not go on to the options"
key shift+Tab
expect '何頭立て？ combo box.*' "Shift+Tab did not go back to the list"
once "the chosen size as the list takes the focus" '6頭立て\.'
since_mark | grep -A1000 -m1 '何頭立て？ combo box' | grep -q '^notification ' ||
    fail "the size was said before orca named the list: $(since_mark | tr '\n' '|')"

# 選択！ (馬単 is chosen): the runners in finishing order, each once, from
# the field of 6; the focus stays on 選択！, so Space picks again.
for _ in 1 2 3 4; do
    key Tab
    said '.*(read only text|push button)\.' >/dev/null
    since_mark | grep -qx '選択！ push button\.' && break
done
window=$(xdotool search --onlyvisible --name '^ひづめっこ$' | head -n 1)
import -window "$window" "$work/before.png"
key space
once "ひづめっこ's pick" '1着 [1-6]番、2着 [1-6]番\.'
read -r winner second < <(sed -n 's/^1着 \([0-9]*\)番、2着 \([0-9]*\)番$/\1 \2/p' <<<"$told")
[ -n "${winner:-}" ] && [ "$winner" != "${second:-}" ] || fail "the runners are not two different ones: \"$told\""
import -window "$window" "$work/after.png"
# What changed on the screen: no more than the row of boxes (at 96 dpi, 18
# pixels high and 153 wide from the first box's left edge, 24 pixels in).
changed=$(convert "$work/before.png" "$work/after.png" -compose difference -composite -format '%@' info: 2>/dev/null)
if [[ $changed =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] &&
    [ "${BASH_REMATCH[2]}" -le 18 ] && [ "${BASH_REMATCH[3]}" -ge 24 ] &&
    [ $((BASH_REMATCH[3] + BASH_REMATCH[1])) -le 177 ]; then
    pass "only the boxes changed on the screen: $changed"
else
    fail "the window changed beyond its boxes: $changed"
fi
key space
once "the next pick, the focus still on 選択！" '1着 [1-6]番、2着 [1-6]番\.'
since_mark | grep -q 'push button' && fail "orca named a button again: the focus moved: $(since_mark | tr '\n' '|')"
# Another window comes to the front and goes, and the window is minimised
# and brought back: no pick is said again.
xmessage -title other other &
other=$!
timeout 10 xdotool search --sync --name '^other$' windowactivate --sync >/dev/null 2>&1 ||
    fail "the other window did not come to the front"
marks
kill "$other"
wait "$other" 2>/dev/null
xdotool windowactivate --sync "$window" 2>/dev/null
xdotool windowminimize --sync "$window" 2>/dev/null
xdotool windowactivate --sync "$window" 2>/dev/null
# orca has taken the window's coming back (whether it names 選択！ again
# depends on whether it had seen the focus go), and a moment more.
for _ in $(seq 50); do
    tail -n +$((logmark + 1)) "$log" | grep 'OBJECT EVENT: window:activate' >/dev/null && break
    sleep 0.1
done
tail -n +$((logmark + 1)) "$log" | grep 'OBJECT EVENT: window:activate' >/dev/null || fail "orca did not see ひづめっこ come back"
sleep 1
if [ -z "$(notified)" ]; then
    pass "after another window and back, the pick is not said again"
else
    fail "said again after another window and back: $(notified | tr '\n' '|')"
fi

# くじらん through the menu bar: its options by their group 種類：.
alt
expect '.*メニュー.*' "Alt did not reach the menu bar"
key Down
expect '.*くじらん.*' "Down did not open メニュー on くじらん"
key Return
heard "くじらん's ロト6 with its group 種類：" '.*種類：.*'
key Tab
expect '選択！ push button\.' "Tab did not reach 選択！ on くじらん"
key space
once "くじらん's pick: six numbers without leading zeros" '([1-9]|[1-3][0-9]|4[0-3])(、([1-9]|[1-3][0-9]|4[0-3])){5}\.'
sed 's/、/\n/g' <<<"$told" | sort -n -c -u 2>/dev/null || fail "くじらん's numbers do not ascend: \"$told\""

# かぞえっこ: four digits, digit by digit.
alt
expect '.*メニュー.*' "Alt did not reach the menu bar"
key Down
expect '.*ひづめっこ.*' "Down did not open メニュー on かぞえっこ"
key Down
expect '.*かぞえっこ.*' "Down did not reach かぞえっこ"
key Return
expect '.*ﾅﾝﾊﾞｰｽﾞ4.*' "かぞえっこ did not open on ﾅﾝﾊﾞｰｽﾞ4"
key Tab
expect '選択！ push button\.' "Tab did not reach 選択！ on かぞえっこ"
key space
once "かぞえっこ's pick: four digits" '[0-9](、[0-9]){3}\.'

kill -0 "$pid" 2>/dev/null || fail "the program ended"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
