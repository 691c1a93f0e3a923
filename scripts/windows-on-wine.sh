#!/usr/bin/env bash
# The Windows build of scripts/windows.sh on Wine, on an X display with a
# window manager (scripts/windows.sh runs it through tests/run_under_x.sh
# --wm): the window tests with Qt's Windows platform at 100 % and the scaled
# ones again at 125, 150 and 200 %; the real Hirameki.exe at each of those
# scales, every window reached by keyboard, centred and photographed into
# build/windows/screens/, and ended by 終了 → OK; the real Hirameki.exe with
# UI Automation awake through a field size and a pick, and read through a
# stand-in UI Automation core as a screen reader's client reads it; then the
# installer, silently into a fresh prefix, what it installs and registers,
# the installed program started from its Start-menu entry, and the
# uninstaller.
#
#   scripts/windows-on-wine.sh            all of it
#   scripts/windows-on-wine.sh --program  without the window tests
#   scripts/windows-on-wine.sh PART...    only those parts, in that order
#   scripts/windows-on-wine.sh --list     the parts' names, one a line
#
# The parts, each a function part_NAME below and named in "parts": the test
# command runs each as a test of its own (windows_wine_NAME), so that a part
# added to the list is a test there too.
set -uo pipefail
cd "$(dirname "$0")/.."
source scripts/windows-common.sh
parts=(window-tests program ui-automation uia-reader installer)
case "${1:-}" in
    --list) printf '%s\n' "${parts[@]}"; exit 0 ;;
    --program) chosen=("${parts[@]:1}") ;;
    "") chosen=("${parts[@]}") ;;
    *) chosen=("$@") ;;
esac
shots=$build/screens
# Reads Windows' own view of the active window (the installer's part runs a
# copy inside its prefix).
facts_exe=$build/window-facts.exe
# Windows' scales as LogPixels: 100, 125, 150 and 200 %.
declare -A percent=([96]=100 [120]=125 [144]=150 [192]=200)

set_scale() {
    dpi=$1
    "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
}

# window_test LABEL TEST [ARGUMENTS...]: one Qt Test program for Windows.
window_test() {
    local label=$1 t=$2 out
    shift 2
    out=$(realpath "$build")/$t-$label.txt
    rm -f "$out"
    HIRAMEKI_WALK_EVENTS=2000 "$wine" "$build/$t.exe" -o "Z:$out,txt" "$@" >/dev/null 2>&1
    [ -f "$out" ] || { echo "$t wrote no results"; return 1; }
    tr -d '\r' <"$out" | grep -E -A1 '^(FAIL|Totals)'
    qt_test_passed "$out"
}

# wait_window TITLE: the id of the visible window of that title once it is the
# active one, within 30 s.
wait_window() {
    local id
    for _ in $(seq 300); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
        if [ -n "$id" ] && [ "$(xdotool getactivewindow 2>/dev/null)" = "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# x_size ID: the width and height of an X window.
x_size() { xwininfo -id "$1" | sed -n 's/^ *\(Width\|Height\): *//p' | tr '\n' ' '; }

# drag_corner ID: drags the bottom right corner of the window manager's frame
# around that X window 60 pixels out, as a user would to make it larger.
drag_corner() {
    local id=$1 info extents right bottom x y
    info=$(xwininfo -id "$id")
    extents=$(xprop -id "$id" _NET_FRAME_EXTENTS | sed -n 's/.* = //p' | tr -d ' ')
    IFS=, read -r _ right _ bottom <<<"${extents:-0,0,0,0}"
    x=$(($(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info") + $(sed -n 's/.*Width: *//p' <<<"$info") + right - 1))
    y=$(($(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info") + $(sed -n 's/.*Height: *//p' <<<"$info") + bottom - 1))
    # At a hand's pace: the window manager takes a press and moves one by one.
    xdotool mousemove "$x" "$y" sleep 0.2 mousedown 1 sleep 0.2 mousemove $((x + 30)) $((y + 30)) sleep 0.2 \
        mousemove $((x + 60)) $((y + 60)) sleep 0.2 mouseup 1
    # A press on a frame that cannot be sized leaves no window active; make
    # it the active one again, so that Windows tells of it.
    xdotool windowactivate "$id" 2>/dev/null
}

# visit TITLE NAME DIR [box]: the window is there, active and, as Windows
# tells it, centred on the primary monitor; a message box has a dialog frame,
# with no sizing border and nothing to minimise or maximise, and a window a
# frame that offers to minimise but neither to size nor to maximise it, whose
# size a drag of its frame's corner leaves as it was. A photograph of
# the screen goes to DIR/NAME.png. Under Wine the window manager draws a frame
# of its own around the client area, so only Windows' own rectangle tells what
# Windows shows. Qt on Wine leaves the bottom border out of a window's frame
# when it centres it, so the frame may stand up to a border's width low; apart
# from that it is centred within one of the program's pixels (the rounding at
# a scale: dpi / 96 of the screen's).
visit() {
    local facts title l t r b cx cy ml mt mr mb style dx dy
    wait_window "$1" >/dev/null || {
        echo "no active window titled $1 (the active one: $(xdotool getactivewindow getwindowname 2>/dev/null || echo none))"
        return 1
    }
    facts=$("$wine" "$facts_exe" | tr -d '\r')
    title=$(sed -n 's/^title=//p' <<<"$facts")
    read -r l t r b < <(sed -n 's/^rect=//p' <<<"$facts")
    read -r cx cy < <(sed -n 's/^client=//p' <<<"$facts")
    read -r ml mt mr mb < <(sed -n 's/^monitor=//p' <<<"$facts")
    style=$(sed -n 's/^style=//p' <<<"$facts")
    [ "$title" = "$1" ] || { echo "Windows' active window is \"$title\", not $1"; return 1; }
    # Twice the distance of the frame's centre from the monitor's.
    dx=$((2 * (l - ml) - (mr - ml - (r - l)))) dy=$((2 * (t - mt) - (mb - mt - (b - t))))
    echo "$2: $((r - l))x$((b - t)) at $l,$t on $((mr - ml))x$((mb - mt)), off centre by $((dx / 2)),$((dy / 2))"
    import -window root "$3/$2.png"
    # Qt centres a message box over its window, not on the screen.
    local pixel=$((2 * dpi / 96))
    if [ "${4:-}" != box ] &&
        ! { [ ${dx#-} -le $pixel ] && [ "$dy" -ge -$pixel ] && [ "$dy" -le $((2 * (cx - l) + pixel)) ]; }; then
        echo "$2 is not centred"
        return 1
    fi
    # WS_THICKFRAME 0x40000, WS_MINIMIZEBOX 0x20000, WS_MAXIMIZEBOX 0x10000
    if [ "${4:-}" = box ] && [ $((style & 0x70000)) -ne 0 ]; then
        printf '%s has a sizing border or a minimise or maximise box: style 0x%08x\n' "$2" "$style"
        return 1
    fi
    [ "${4:-}" = box ] && return 0
    if [ $((style & 0x70000)) -ne $((0x20000)) ]; then
        printf '%s: a sizing border or a maximise box, or no minimise box: style 0x%08x\n' "$2" "$style"
        return 1
    fi
    # Under Wine the window manager sizes the X window that holds the
    # client area, and Windows' own rectangle may stay as it was: both must.
    # A size that changes does so within a second or so of the drag.
    local id x_before al at ar ab
    id=$(wait_window "$1")
    x_before=$(x_size "$id")
    drag_corner "$id"
    wait_window "$1" >/dev/null || { echo "$2 is no longer the active window after the drag"; return 1; }
    for _ in 1 2 3 4 5; do
        read -r al at ar ab < <("$wine" "$facts_exe" | tr -d '\r' | sed -n 's/^rect=//p')
        if [ $((ar - al)) -ne $((r - l)) ] || [ $((ab - at)) -ne $((b - t)) ] || [ "$(x_size "$id")" != "$x_before" ]; then
            echo "$2: dragging its frame's corner made it $((ar - al))x$((ab - at)), its client area $(x_size "$id")"
            return 1
        fi
    done
}

# walk DIR COMMAND...: the program that COMMAND starts, from its main menu to
# every window by keyboard and on to 終了 → OK, which must end it with status 0.
walk() {
    local dir=$1 pid rc
    shift
    mkdir -p "$dir"
    "$@" >/dev/null 2>&1 &
    pid=$!
    # Alt marks the first menu title; Right, Down and Return choose
    # バージョン情報, and Windows' style lets the greyed item of the window's
    # own tool be chosen, so the moves below count it.
    visit ひらめきトリオ frmMenu "$dir" &&
        xdotool key alt Right Down Return && visit バージョン情報 frmVer "$dir" &&
        xdotool key Return && visit ひらめきトリオ frmMenu-again "$dir" &&
        xdotool key space && visit ひづめっこ frmHizume "$dir" &&
        xdotool key alt Down Down Return && visit くじらん frmKujiran "$dir" &&
        xdotool key alt Down Down Down Return && visit かぞえっこ frmKazoe "$dir" &&
        xdotool key alt Down Up Return && visit ひらめきトリオ exit-question "$dir" box &&
        xdotool key Return || {
        # The program may run in a process of its own, started by the one here.
        "$wineserver" -k
        return 1
    }
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        echo "still running 10 s after 終了 and OK"
        "$wineserver" -k
        return 1
    fi
    wait "$pid"
    rc=$?
    echo "ended with status $rc; screenshots in $dir"
    [ $rc -eq 0 ]
}

# The window tests with Qt's Windows platform at 100 %, and again at the
# other scales what scaling can break: centring, captions that must fit, the
# version title's break.
part_window-tests() {
    set_scale 96
    for t in test_shell test_toolwindows test_version test_centring test_themes test_walk; do
        step "$t on Wine (Qt's Windows platform) at 100 %" window_test 100 "$t"
    done
    for dpi in 120 144 192; do
        set_scale "$dpi"
        for t in test_centring test_version; do
            step "$t on Wine at ${percent[$dpi]} %" window_test "${percent[$dpi]}" "$t"
        done
        step "test_shell captionsFit on Wine at ${percent[$dpi]} %" window_test "${percent[$dpi]}" test_shell captionsFit
    done
    set_scale 96
}

part_program() {
    for dpi in 96 120 144 192; do
        set_scale "$dpi"
        step "Hirameki.exe at ${percent[$dpi]} %: every window centred, 終了 → OK ends it with status 0" \
            walk "$shots/${percent[$dpi]}" "$wine" "$build/Hirameki.exe"
    done
    set_scale 96
    "$wineserver" -k 2>/dev/null || true
}

# UI Automation woken in the real program as a screen reader's first request
# wakes it (the program answers with its root provider): a field size chosen
# and 選択！ pressed with it awake, and the program runs on to 終了 → OK. Qt
# then asks UI Automation, for each change, whether a client listens; Wine 8
# says none does, so the notification itself is raised only on Windows.
told_to_ui_automation() {
    local pid rc asked trace=$build/ui-automation.log
    WINEDEBUG=-all,+uiautomation "$wine" "$build/Hirameki.exe" >/dev/null 2>"$trace" &
    pid=$!
    if ! { wait_window ひらめきトリオ >/dev/null && xdotool key space && wait_window ひづめっこ >/dev/null &&
        "$wine" "$facts_exe" --ui-automation | tr -d '\r' | grep -x 'ui-automation=answered' &&
        xdotool key Down && xdotool key alt Down Down Return && wait_window くじらん >/dev/null &&
        xdotool key Tab space && xdotool key alt Down Up Return && wait_window ひらめきトリオ >/dev/null &&
        xdotool key Return; }; then
        "$wineserver" -k
        return 1
    fi
    timeout 10 tail --pid="$pid" -f /dev/null
    wait "$pid"
    rc=$?
    asked=$(grep -c 'UiaClientsAreListening' "$trace")
    echo "Qt asked UI Automation $asked times whether a client listens; ended with status $rc; Wine's trace in $trace"
    [ "$rc" -eq 0 ] && [ "$asked" -gt 0 ] && grep -q 'UiaReturnRawElementProvider' "$trace"
}
part_ui-automation() {
    step "Hirameki.exe with UI Automation awake: a field size and a pick, 終了 → OK, status 0" \
        told_to_ui_automation
    "$wineserver" -k 2>/dev/null || true
}

# What a screen reader's client reads through UI Automation, by a stand-in
# core in a prefix of its own: each window's tree in reading order, and one
# notification for each change.
part_uia-reader() {
    logged "Hirameki.exe read through UI Automation: trees in reading order, one notification a change" \
        "$build/uia-check.log" bash tests/check_windows_uia.sh "$build"
}

# What Wine's menu builder writes for a desktop when it is let run: menu
# entries, menus, their folders and icons, file types, desktop links. The
# installer's Start-menu entries would land there, in the home Wine runs in.
desktop_menu_files() {
    local d
    for d in "${XDG_DATA_HOME:-$HOME/.local/share}"/{applications,desktop-directories,icons,mime} \
        "${XDG_CONFIG_HOME:-$HOME/.config}/menus" "$HOME/Desktop"; do
        [ -d "$d" ] && find "$d" ! -type d
    done | LC_ALL=C sort
}
desktop_menu_untouched() {
    local added
    added=$(LC_ALL=C comm -13 "$build/desktop-menu-before.txt" <(desktop_menu_files))
    [ -z "$added" ] && { echo "nothing added to the desktop's menus in $HOME"; return 0; }
    echo "written for the desktop by Wine in $HOME:"
    sed 's/^/   /' <<<"$added"
    return 1
}

# The installer in a prefix of its own, which reaches no folder of this
# machine (Wine's Z: drive for / taken away): the installed program starts
# with only what the package carries.
install_silently() {
    [ -n "$installer" ] || { echo "no installer was built"; return 1; }
    # NSIS makes 32-bit installers: this runs on 32-bit Wine.
    "$wine" 'C:\hirameki-test\'"$(basename "$installer")" /S || return 1
    timeout 120 "$wineserver" -w
    "${facts[@]}" installed "$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
}
installed_at_150() {
    set_scale 144
    # Started as a user starts it: from its Start-menu entry.
    walk "$shots/installed-150" "$wine" start /wait /b \
        'C:\ProgramData\Microsoft\Windows\Start Menu\Programs\ひらめきトリオ\ひらめきトリオ.lnk'
}
uninstall_silently() {
    "$wine" 'C:\Program Files\Hirameki Trio\Uninstall.exe' /S || return 1
    # The uninstaller goes on in a copy of itself: wait for every process.
    timeout 120 "$wineserver" -w
    "${facts[@]}" removed "$build/before-install.json"
}
part_installer() {
    installer=$(ls "$build"/hirameki-*-win64.exe 2>/dev/null)
    desktop_menu_files >"$build/desktop-menu-before.txt"
    export WINEPREFIX=$WINEPREFIX-installer
    rm -rf "$WINEPREFIX"
    logged "a fresh Wine prefix for the installer" "$build/wineboot.log" "$wine" wineboot --init
    timeout 120 "$wineserver" -w
    rm -f "$WINEPREFIX/dosdevices/z:"
    mkdir -p "$WINEPREFIX/drive_c/hirameki-test"
    cp "$build/window-facts.exe" ${installer:+"$installer"} "$WINEPREFIX/drive_c/hirameki-test/"
    facts_exe='C:\hirameki-test\window-facts.exe'
    facts=(/usr/bin/python3 tests/check_windows_install.py "$WINEPREFIX")
    "${facts[@]}" snapshot "$build/before-install.json" >/dev/null

    step "the installer: silently into Program Files, its Start-menu entry and Apps-and-features entry" install_silently
    step "the installed program from its Start-menu entry at 150 %: centred, 終了 → OK, status 0" installed_at_150
    step "the installer's Start-menu entries only in Windows' Start menu, none in the desktop's menus" \
        desktop_menu_untouched
    step "the uninstaller: no file, shortcut or registry key left" uninstall_silently
    "$wineserver" -k 2>/dev/null || true
    export WINEPREFIX=${WINEPREFIX%-installer}
    facts_exe=$build/window-facts.exe
}

# The Wine prefixes made in the build folder are this run's own, 1.3 GB each
# with Wine 8's DLLs (the test command runs up to seven parts at once, each in
# a prefix of its own): they go when it ends, its results, logs and
# photographs kept. A prefix named outside the build folder is left as it is.
discard_own_prefixes() {
    local prefix
    for prefix in "$WINEPREFIX" "$WINEPREFIX-installer"; do
        [ -d "$prefix" ] || continue
        case $(realpath -m "$prefix") in
            "$build"/*)
                WINEPREFIX=$prefix "$wineserver" -k 2>/dev/null
                WINEPREFIX=$prefix timeout 30 "$wineserver" -w 2>/dev/null
                rm -rf "$prefix"
                ;;
        esac
    done
}
trap discard_own_prefixes EXIT

for part in "${chosen[@]}"; do
    if ! declare -F "part_$part" >/dev/null; then
        fail "no part named $part: $(printf '%s ' "${parts[@]}")"
        continue
    fi
    "part_$part"
done
exit $failed
