#!/usr/bin/env bash
# The real Hirameki.exe read on Wine as a Windows screen reader's client reads
# it through UI Automation, driven by keys: each window's tree (control
# types, names, values, selection, focus and keys, in the order a client
# navigates them), and every notification and focus change each key raises.
# Wine's own UI Automation reads no further than the top window and tells
# Qt that no client listens, so the program here loads a stand-in of
# uiautomationcore.dll (tests/uia_standin.cpp, in a Wine prefix of this
# check's own and for Hirameki.exe alone) that takes what Qt hands a core,
# reads the tree on the program's own thread when a client asks for a
# window's root, and writes down every event Qt raises.
# usage: check_windows_uia.sh WINDOWS_BUILD_DIR   (on an X display with a
# window manager: scripts/windows-on-wine.sh, or tests/run_under_x.sh --wm)
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(realpath "$1")
work=$build/uia-check
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
export WINEPREFIX=$work/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=d"
log=$work/uia.log
passed=0 failed=0
pass() { echo "PASS: $*"; passed=$((passed + 1)); }
fail() { echo "FAIL: $*"; failed=$((failed + 1)); }

rm -rf "$work" && mkdir -p "$work"
# Built without optimisation: MinGW-w64 GCC 12's -O2 build of it crashed in its first
# walk of Qt's tree (a call to 0x200000000), not looked into further; a
# reader's speed does not matter.
x86_64-w64-mingw32-g++ -std=c++20 -O0 -Wall -Wextra -Werror -shared -static -o "$work/uiautomationcore.dll" \
    "$here/uia_standin.cpp" -loleaut32 -lole32 || { echo "FAIL: the stand-in uiautomationcore.dll did not build"; exit 1; }
"$wine" wineboot --init >"$work/wineboot.log" 2>&1
timeout 120 "$wineserver" -w
# Where Qt loads it from, and native for Hirameki.exe only: every other
# program of the prefix keeps Wine's own.
cp "$work/uiautomationcore.dll" "$WINEPREFIX/drive_c/windows/system32/uiautomationcore.dll"
"$wine" reg add 'HKCU\Software\Wine\AppDefaults\Hirameki.exe\DllOverrides' /v uiautomationcore /t REG_SZ /d native /f \
    >/dev/null 2>&1

: >"$log"
HIRAMEKI_UIA_LOG=$log "$wine" "$build/Hirameki.exe" >"$work/program.log" 2>&1 &
pid=$!
# The prefix (1.3 GB) goes with the check; its logs stay in $work.
trap '"$wineserver" -k 2>/dev/null; wait 2>/dev/null; timeout 30 "$wineserver" -w 2>/dev/null; rm -rf "$WINEPREFIX"' EXIT
stop() { echo "FAIL: $*"; echo "$passed passed, $((failed + 1)) failed; the stand-in's log: $log"; exit 1; }

mark=0
since_mark() { tail -n +$((mark + 1)) "$log"; }
# Waits until the active window is titled TITLE (10 s at most).
active() {
    for _ in $(seq 100); do
        [ "$(xdotool getactivewindow getwindowname 2>/dev/null)" = "$1" ] && return 0
        kill -0 "$pid" 2>/dev/null || stop "the program ended (before $1)"
        sleep 0.1
    done
    return 1
}
# Waits until the log has had nothing new for half a second (5 s at most).
quiet() {
    local before=-1 now
    for _ in $(seq 50); do
        sleep 0.25
        now=$(wc -l <"$log")
        [ "$now" = "$before" ] && return 0
        before=$now
    done
}
# key KEYS...: pressed, and what they raised let settle.
key() {
    mark=$(wc -l <"$log")
    xdotool key "$@"
    quiet
}
# Alt pressed and let go as a hand does: the menu bar takes it on the release.
alt() {
    mark=$(wc -l <"$log")
    xdotool keydown alt sleep 0.2 keyup alt
    quiet
}
notifications() { since_mark | sed -n "s/^notification [^']*'[^']*' '\(.*\)'$/\1/p"; }
# heard WHAT PATTERN...: since the last key, one notification for each
# PATTERN (a whole-line extended regular expression), in that order, and no
# other.
heard() {
    local what=$1 lines ok=1 i got
    shift
    # (An empty notification is one too.)
    mapfile -t lines < <(notifications)
    [ ${#lines[@]} -eq $# ] || ok=0
    for ((i = 0; ok && i < $#; i++)); do
        grep -qxE -- "${@:i+1:1}" <<<"${lines[i]}" || ok=0
    done
    got=$([ ${#lines[@]} -gt 0 ] && printf "'%s' " "${lines[@]}")
    if [ $ok -eq 1 ]; then
        pass "$what: ${got:-no notification}"
    else
        fail "$what: notifications ${got:-none}, not $([ $# -gt 0 ] && printf "'%s' " "$@")"
    fi
}
# focused WHAT ELEMENT: the last focus change since the last key went to
# ELEMENT ("TYPE 'NAME'").
focused() {
    local got
    got=$(since_mark | sed -n 's/^event FocusChanged //p' | tail -n 1)
    if [ "$got" = "$2" ]; then pass "$1: the focus on $got"; else fail "$1: the focus on ${got:-nothing new}, not $2"; fi
}
# tree TITLE: the tree of the active window titled TITLE as a client reads
# it now.
tree() {
    active "$1" || stop "no active window titled $1"
    local start
    for _ in 1 2 3; do
        start=$(wc -l <"$log")
        "$wine" "$build/window-facts.exe" --ui-automation >/dev/null 2>&1
        if tail -n +$((start + 1)) "$log" | grep -qx "tree $1"; then
            tail -n +$((start + 1)) "$log" | sed -n "/^tree $1\$/,/^end\$/p" | sed '1d;$d'
            return 0
        fi
    done
    echo "(no tree read)"
}
# reads WHAT TREE EXPECTED: the tree as expected, line for line.
reads() {
    if [ "$2" = "$3" ]; then
        pass "$1 reads $(sed 's/^ *//' <<<"$2" | tr '\n' '/')"
    else
        fail "$1 reads otherwise:"
        diff <(echo "$3") <(echo "$2") | sed -n 's/^[<>] /    &/p'
    fi
}
# The boxes' values as their window says them: the numbers joined by 、.
box_values() { sed -n "s/^ *Edit '[^']*' value='0*\([0-9][0-9]*\)'.*/\1/p" <<<"$1" | paste -sd '|' | sed 's/|/、/g'; }
# The tree with each box's value as N, for a pick's random numbers.
masked() { sed -E "/^ *Edit /s/value='[0-9]+'/value='N'/" <<<"$1"; }

active ひらめきトリオ || stop "the main menu did not come"
# (The first request for the tree wakes Qt's UI Automation, as a screen
# reader's does: from then on Qt raises its events.)
reads "the main menu" "$(tree ひらめきトリオ)" "$(cat <<'T'
  MenuBar ''
    MenuItem 'メニュー'
    MenuItem 'ヘルプ'
  Group ''
    Button 'ひづめっこ' focused
    Button 'くじらん'
    Button 'かぞえっこ'
    Button '終了'
T
)"

alt && key Right Down && key Return
focused "バージョン情報 opened" "Button 'ふ～ん'"
heard "バージョン情報 opened"
reads "バージョン情報" "$(tree バージョン情報)" "$(cat <<'T'
  Group ''
    Text 'ひらめきトリオ　for Windows'
    Text 'Ver 0.0.1'
    Text 'Presented by kumogiri'
    Button 'ふ～ん' focused
T
)"
key Return
focused "ふ～ん" "Button 'ひづめっこ'"

# ひづめっこ: opening it says nothing of its list; each field size once.
key space
focused "ひづめっこ opened" "ComboBox '何頭立て？'"
heard "ひづめっこ opened"
reads "ひづめっこ" "$(tree ひづめっこ)" "$(cat <<'T'
  MenuBar ''
    MenuItem 'メニュー'
  Group ''
    Text '何頭立て？'
    ComboBox '何頭立て？' focused key='Down'
    Text '種類は？'
    RadioButton '三連単' selected
    RadioButton '馬単'
    Edit '1頭目'
    Text '―'
    Edit '2頭目'
    Text '―'
    Edit '3頭目'
    Button '選択！'
T
)"
key Down
heard "the first field size" '5頭立て'
key Down
heard "the next field size" '6頭立て'
for _ in 1 2 3 4 5; do key Tab; done
focused "Tab round to 選択！" "Button '選択！'"
key space
heard "ひづめっこ's pick" '1着 [0-9]+番、2着 [0-9]+番、3着 [0-9]+番'
said=$(notifications)
read_now=$(tree ひづめっこ)
reads "ひづめっこ with a pick" "$(masked "$read_now")" "$(cat <<'T'
  MenuBar ''
    MenuItem 'メニュー'
  Group ''
    Text '何頭立て？'
    ComboBox '何頭立て？' value='6' key='Down'
    Text '種類は？'
    RadioButton '三連単' selected
    RadioButton '馬単'
    Edit '1頭目' value='N'
    Text '―'
    Edit '2頭目' value='N'
    Text '―'
    Edit '3頭目' value='N'
    Button '選択！' focused
T
)"
boxes=$(sed -n "s/^ *Edit '[0-9]頭目' value='\([0-9]*\)'.*/\1/p" <<<"$read_now" | paste -sd ' ')
read -r a b c <<<"$boxes"
[ "$said" = "1着 ${a}番、2着 ${b}番、3着 ${c}番" ] && pass "ひづめっこ's boxes hold what was said: $boxes" ||
    fail "ひづめっこ's boxes hold $boxes, and \"$said\" was said"

# くじらん and かぞえっこ through the menu bar (Windows' style lets the greyed
# item of the window's own tool be chosen, so the moves count it).
alt && key Down Down && key Return
focused "くじらん opened" "RadioButton 'ロト6'"
heard "くじらん opened"
reads "くじらん" "$(tree くじらん)" "$(cat <<'T'
  MenuBar ''
    MenuItem 'メニュー'
  Group ''
    Text '種類：'
    RadioButton 'ロト6' selected focused
    RadioButton 'ミニロト'
    Edit '1番目の数字'
    Edit '2番目の数字'
    Edit '3番目の数字'
    Edit '4番目の数字'
    Edit '5番目の数字'
    Edit '6番目の数字'
    Button '選択！'
T
)"
key Tab
focused "Tab" "Button '選択！'"
key space
heard "くじらん's pick" '[0-9]+(、[0-9]+){5}'
said=$(notifications)
read_now=$(tree くじらん)
[ "$(box_values "$read_now")" = "$said" ] && pass "くじらん's boxes hold what was said" ||
    fail "くじらん's boxes hold $(box_values "$read_now"), and \"$said\" was said"

alt && key Down Down Down && key Return
focused "かぞえっこ opened" "RadioButton 'ﾅﾝﾊﾞｰｽﾞ4'"
heard "かぞえっこ opened"
reads "かぞえっこ" "$(tree かぞえっこ)" "$(cat <<'T'
  MenuBar ''
    MenuItem 'メニュー'
  Group ''
    Text '種類：'
    RadioButton 'ﾅﾝﾊﾞｰｽﾞ4' selected focused
    RadioButton 'ﾅﾝﾊﾞｰｽﾞ3'
    Edit '1番目の数字'
    Edit '2番目の数字'
    Edit '3番目の数字'
    Edit '4番目の数字'
    Button '選択！'
T
)"
key Tab
key space
heard "かぞえっこ's pick" '[0-9](、[0-9]){3}'
said=$(notifications)
read_now=$(tree かぞえっこ)
reads "かぞえっこ with a pick" "$(masked "$read_now")" "$(cat <<'T'
  MenuBar ''
    MenuItem 'メニュー'
  Group ''
    Text '種類：'
    RadioButton 'ﾅﾝﾊﾞｰｽﾞ4' selected
    RadioButton 'ﾅﾝﾊﾞｰｽﾞ3'
    Edit '1番目の数字' value='N'
    Edit '2番目の数字' value='N'
    Edit '3番目の数字' value='N'
    Edit '4番目の数字' value='N'
    Button '選択！' focused
T
)"
[ "$(box_values "$read_now")" = "$said" ] && pass "かぞえっこ's boxes hold what was said" ||
    fail "かぞえっこ's boxes hold $(box_values "$read_now"), and \"$said\" was said"

# 終了 and OK end it.
alt && key Down Up && key Return
focused "終了" "Button 'OK'"
key Return
timeout 10 tail --pid="$pid" -f /dev/null
if kill -0 "$pid" 2>/dev/null; then
    fail "still running 10 s after 終了 and OK"
else
    wait "$pid"
    rc=$?
    [ "$rc" -eq 0 ] && pass "終了 → OK: ended with status 0" || fail "終了 → OK: ended with status $rc"
fi
echo "$passed passed, $failed failed; the stand-in's log: $log"
[ "$failed" -eq 0 ]
