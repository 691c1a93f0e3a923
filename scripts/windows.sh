#!/usr/bin/env bash
# The Windows build, made and tried here: a static Qt for 64-bit Windows built
# once with MinGW-w64 (scripts/windows-qt.sh, cached outside the work tree),
# then Hirameki.exe with its version record and icon and the tests for
# Windows, and all of them run on Wine: the pick tests, the window tests on a
# real (virtual) X display, and the real Hirameki.exe, whose windows are
# photographed into build/windows/screens/ and which 終了 → OK ends.
#
#   scripts/windows.sh            all of it
#   scripts/windows.sh --program  only Hirameki.exe and its run on Wine (CI's
#                                 job: the pick tests already run on Wine in
#                                 the test command)
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/windows
export WINEPREFIX=$PWD/$build/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wine=/usr/lib/wine/wine64

# The part that needs a display, run by the part below through run_under_x.sh.
if [ "${1:-}" = "--on-display" ]; then
    failed=0
    window_tests=(test_shell test_toolwindows test_version test_centring test_themes test_walk)
    [ "${2:-}" = "--program" ] && window_tests=()
    [ ${#window_tests[@]} -gt 0 ] && echo "== window tests on Wine (Qt's Windows platform)"
    for t in "${window_tests[@]}"; do
        rm -f "$build/$t.txt"
        HIRAMEKI_WALK_EVENTS=2000 "$wine" "$build/$t.exe" -o "Z:$(realpath "$build")/$t.txt,txt" >/dev/null 2>&1 || true
        tr -d '\r' <"$build/$t.txt" | grep -E '^(FAIL|Totals|QINFO.*face)' | sed "s/^/$t: /"
        grep -q '^Totals: [0-9]* passed, 0 failed' <(tr -d '\r' <"$build/$t.txt") || failed=1
    done

    echo "== Hirameki.exe on Wine"
    shots=$build/screens
    mkdir -p "$shots"
    "$wine" "$build/Hirameki.exe" >/dev/null 2>&1 &
    program=$!
    window=""
    for _ in $(seq 100); do
        window=$(xdotool search --name '^ひらめきトリオ$' 2>/dev/null | head -n 1 || true)
        [ -n "$window" ] && break
        sleep 0.2
    done
    if [ -z "$window" ]; then
        echo "FAIL: no window titled ひらめきトリオ"
        failed=1
    else
        sleep 1
        eval "$(xdotool getwindowgeometry --shell "$window")"
        echo "main menu at $X,$Y, ${WIDTH}x$HEIGHT (client) on a 1024x768 screen"
        import -window root "$shots/frmMenu.png"
        key() { xdotool key "$@"; sleep 0.7; }
        # To every window by keyboard and back, photographing each.
        # Alt marks the first menu title; Right, Down and Return choose バージョン情報.
        key alt Right Down Return; import -window root "$shots/frmVer.png"
        key Return  # ふ～ん
        key space; import -window root "$shots/frmHizume.png"  # ひづめっこ
        # Windows' style lets the greyed item of the window's own tool be chosen.
        key alt Down Down Return; import -window root "$shots/frmKujiran.png"  # from ひづめっこ: くじらん
        key alt Down Down Down Return; import -window root "$shots/frmKazoe.png"  # from くじらん: かぞえっこ
        # 終了, the last item, and OK.
        key alt Down Up Return; import -window root "$shots/exit-question.png"
        key Return
        for _ in $(seq 50); do kill -0 $program 2>/dev/null || break; sleep 0.2; done
        if kill -0 $program 2>/dev/null; then
            echo "FAIL: Hirameki.exe did not end on 終了 and OK"
            failed=1
        else
            wait $program && echo "Hirameki.exe ended with status 0" || { echo "FAIL: exit status $?"; failed=1; }
        fi
        echo "screenshots in $shots"
    fi
    wineserver -k 2>/dev/null || true
    exit $failed
fi

scripts/install-deps.sh windows

start=$(date +%s)
qt=$(scripts/windows-qt.sh)
echo "Windows Qt: $qt (ready after $(($(date +%s) - start)) s)"

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/scripts/mingw64.cmake" \
    -DHIRAMEKI_GTEST_SOURCE=/usr/src/googletest >"$build.configure.log" 2>&1 ||
    { cat "$build.configure.log"; exit 1; }
failed=0
if [ "${1:-}" = "--program" ]; then
    cmake --build "$build" --target hirameki
    tests/run_under_x.sh --wm env -u QT_QPA_PLATFORM bash scripts/windows.sh --on-display --program || failed=1
    [ $failed -eq 0 ] && echo "Windows program: passed" || { echo "Windows program: FAILED"; exit 1; }
    exit 0
fi
cmake --build "$build"

echo "== pick tests on Wine"
"$wine" "$build/test_pick.exe" --gtest_brief=1 2>&1 | tr -d '\r' || failed=1

echo "== the clock and the costs, on Wine and here"
echo "Windows (Wine):"; "$wine" "$build/clock-probe.exe" 2>&1 | tr -d '\r'
if [ -x build/test/bench/clock-probe ]; then echo "Linux:"; build/test/bench/clock-probe; fi
if command -v dieharder >/dev/null; then
    echo "== draw-stream.exe on Wine into dieharder -g 200"
    for d in 0 1; do
        "$wine" "$build/draw-stream.exe" 2>/dev/null | dieharder -g 200 -d $d | grep -E 'PASSED|WEAK|FAILED' || true
    done
fi

echo "== the installer (CPack's NSIS generator with Debian's makensis)"
rm -f "$build"/hirameki-*-win64.exe
(cd "$build" && cpack -G NSIS >/dev/null)
installer=$(ls "$build"/hirameki-*-win64.exe 2>/dev/null || true)
# NSIS makes a 32-bit installer: running it here would need 32-bit Wine.
if [ -n "$installer" ] && file "$installer" | grep -q 'PE32 executable'; then
    echo "built $installer ($(du -k "$installer" | cut -f1) KiB): $(file -b "$installer")"
else
    echo "FAIL: no installer was built"
    failed=1
fi

# The window tests and the program on a display: Xvfb with openbox.
tests/run_under_x.sh --wm env -u QT_QPA_PLATFORM bash scripts/windows.sh --on-display || failed=1
[ $failed -eq 0 ] && echo "Windows build: all passed" || { echo "Windows build: FAILED"; exit 1; }
