#!/usr/bin/env bash
# The order a screen reader reads each window in, read through AT-SPI from
# the real program driven by keys: rows from the top, left to right within a
# row, the menu bar first. (The tab order is the window tests' to check.)
# usage: check_reading_order.sh PROGRAM   (inside run_under_x.sh --wm and
# with_at_client.sh, which give the display and a listening client)
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$1
"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null; wait 2>/dev/null' EXIT
failed=0

# The window of that title, active; its objects as a screen reader reads
# them, once two readings a moment apart agree (a window just opened may
# still be filling in).
read_window() {
    local before="" now
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || { echo "(the program ended)"; return 1; }
        if [ "$(xdotool getactivewindow getwindowname 2>/dev/null)" = "$1" ] &&
            now=$(/usr/bin/python3 "$here/atspi_reading_order.py" Hirameki "$1" 2>/dev/null) &&
            [ -n "$now" ] && [ "$now" = "$before" ]; then
            echo "$now"
            return 0
        fi
        before=${now:-}
        sleep 0.2
    done
    echo "(no active window titled $1 read twice alike: ${now:-nothing read})"
    return 1
}

# check TITLE EXPECTED: the window reads as EXPECTED, one object a line.
check() {
    local got
    got=$(read_window "$1")
    if [ "$got" = "$2" ]; then
        echo "PASS: $1 reads $(tr '\n' '/' <<<"$got")"
    else
        echo "FAIL: $1 reads"
        diff <(echo "$2") <(echo "$got") | sed -n 's/^[<>] /    &/p'
        failed=1
    fi
}
# Alt pressed and let go as a hand does: the menu bar takes it on the release.
alt() { xdotool keydown alt; sleep 0.2; xdotool keyup alt; }

check ひらめきトリオ "$(cat <<'T'
menu item: メニュー
menu item: ヘルプ
push button: ひづめっこ
push button: くじらん
push button: かぞえっこ
push button: 終了
T
)"
alt && xdotool key Right Down Return
check バージョン情報 "$(cat <<'T'
label: ひらめきトリオ　for Windows
label: Ver 0.0.1
label: Presented by kumogiri
push button: ふ～ん
T
)"
xdotool key Return
read_window ひらめきトリオ >/dev/null && xdotool key Return
check ひづめっこ "$(cat <<'T'
menu item: メニュー
label: 何頭立て？
combo box: 何頭立て？
label: 種類は？
radio button: 三連単
radio button: 馬単
text: 1頭目
label: ―
text: 2頭目
label: ―
text: 3頭目
push button: 選択！
T
)"
alt && xdotool key Down Return
check くじらん "$(cat <<'T'
menu item: メニュー
label: 種類：
radio button: ロト6
radio button: ミニロト
text: 1番目の数字
text: 2番目の数字
text: 3番目の数字
text: 4番目の数字
text: 5番目の数字
text: 6番目の数字
push button: 選択！
T
)"
alt && xdotool key Down Down Return
check かぞえっこ "$(cat <<'T'
menu item: メニュー
label: 種類：
radio button: ﾅﾝﾊﾞｰｽﾞ4
radio button: ﾅﾝﾊﾞｰｽﾞ3
text: 1番目の数字
text: 2番目の数字
text: 3番目の数字
text: 4番目の数字
push button: 選択！
T
)"
exit $failed
