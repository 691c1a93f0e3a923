#!/usr/bin/env bash
# The Windows build, made and tried here: a static Qt for 64-bit Windows built
# once with MinGW-w64 (scripts/windows-qt.sh, cached outside the work tree),
# then Hirameki.exe with its version record, icon and manifest, the tests for
# Windows and the NSIS installer; the pick tests and the clock probe run on
# Wine here, and scripts/windows-on-wine.sh runs the rest on a virtual X
# display: the window tests, the real Hirameki.exe at several scales, and the
# installer with what it installs and removes.
#
#   scripts/windows.sh            all of it
#   scripts/windows.sh --program  Hirameki.exe, its installer and their runs
#                                 on Wine only, without the installer's
#                                 second build
#   scripts/windows.sh --build    Hirameki.exe, the window tests and the
#                                 installer built with the cached Qt, and
#                                 nothing run: the test command's
#                                 windows_build, after which its windows_*
#                                 tests run the rest (tests/CMakeLists.txt)
#   --shared (before any of them) with the shared Qt of Qt's own MinGW kit
#                                 (scripts/windows-qt.sh --shared) instead of
#                                 the static one, in build/windows-shared:
#                                 Hirameki.exe and its installer, whose
#                                 install step puts Qt beside the program;
#                                 on Wine only the installer's part
#
# Every step ends in one PASS or FAIL line; the last line sums them up.
set -euo pipefail
cd "$(dirname "$0")/.."
shared=()
[ "${1:-}" = "--shared" ] && { shared=(--shared); shift; }
[ ${#shared[@]} -eq 1 ] && export HIRAMEKI_WINDOWS_BUILD=${HIRAMEKI_WINDOWS_BUILD:-build/windows-shared}
source scripts/windows-common.sh
mode=all
case "${1:-}" in
    --program) mode=program ;;
    --build) mode=build ;;
esac

# The test command installed its packages before it built what runs this.
[ $mode = build ] || scripts/install-deps.sh windows
# Times in what is built come from the last commit, as Debian's builders set
# them: the program, its resources and the installer then depend on the
# source alone.
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || date +%s)}

start=$(date +%s)
qt_wanted=("${shared[@]}")
[ $mode = build ] && qt_wanted+=(--cached)
if qt=$(scripts/windows-qt.sh "${qt_wanted[@]}"); then
    pass "Windows Qt: $qt (ready after $(($(date +%s) - start)) s)"
else
    fail "Windows Qt: scripts/windows-qt.sh ${qt_wanted[*]} failed"
    exit 1
fi
# Wine, and whatever it writes for a desktop, in a home of the build's own:
# the user's menus and file types are never Wine's to change, and a check
# sees there what Wine wrote. (The test command's tests have homes of their
# own already.)
if [ $mode != build ]; then
    export HOME=$build/home XDG_CONFIG_HOME=$build/home/.config XDG_DATA_HOME=$build/home/.local/share \
        XDG_CACHE_HOME=$build/home/.cache XDG_STATE_HOME=$build/home/.local/state
    rm -rf "$HOME" && mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME"
fi

mkdir -p "$build"
# Only what is built goes into the installer, so that the program alone can be
# built and packed.
logged "configure" "$build/configure.log" \
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/scripts/mingw64.cmake" \
    -DHIRAMEKI_GTEST_SOURCE=/usr/src/googletest -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON
[ $failed -eq 0 ] || exit 1
# What a build made under another SOURCE_DATE_EPOCH does not rebuild (the
# resources rcc packed) keeps that time: a new commit builds afresh.
if [ "$(cat "$build/source-date-epoch" 2>/dev/null)" != "$SOURCE_DATE_EPOCH" ]; then
    cmake --build "$build" --target clean >/dev/null
    echo "$SOURCE_DATE_EPOCH" >"$build/source-date-epoch"
fi
targets=()
[ $mode = program ] || [ ${#shared[@]} -eq 1 ] && targets=(--target hirameki --target window-facts)
[ $mode = build ] && [ ${#shared[@]} -eq 0 ] && targets=(--target hirameki --target window-facts
    --target test_shell --target test_toolwindows --target test_version --target test_centring
    --target test_themes --target test_walk)
logged "build${targets[*]:+ (Hirameki.exe)}" "$build/build.log" cmake --build "$build" "${targets[@]}"
[ $failed -eq 0 ] || exit 1

installer_built() {
    rm -f "$build"/hirameki-*-win64.exe
    (cd "$build" && cpack -G NSIS >/dev/null) || return 1
    installer=$(ls "$build"/hirameki-*-win64.exe 2>/dev/null) || return 1
    echo "$installer ($(du -k "$installer" | cut -f1) KiB): $(file -b "$installer")"
}
step "the installer, by CPack's NSIS generator with Debian's makensis" installer_built
# The test command checks the rest in tests of their own.
[ $mode = build ] && { [ $failed -eq 0 ] && echo "Windows build: built" && exit 0; exit 1; }

resources_read_back() {
    /usr/bin/python3 tests/check_windows_resources.py "$build/Hirameki.exe" resources "$build/resources-check" |
        grep -v '^ok '
    return "${PIPESTATUS[0]}"
}
step "Hirameki.exe's resources: version record, icon and manifest" resources_read_back

# What the installer packs is CPack's own install of the build.
package=$build/_CPack_Packages/win64/NSIS/$(basename "${installer:-none}" .exe)
step "the package carries every DLL its programs import that is not Windows' own" \
    /usr/bin/python3 tests/check_windows_imports.py "$package" bin/Hirameki.exe

# The same source in a folder of another name and length, built and packed
# again: the same installer, byte for byte.
installer_again() {
    local again=$build/again/source-in-another-folder
    rm -rf "${again%/*}" && mkdir -p "$again"
    git ls-files -z --cached --others --exclude-standard | tar --null -T - -c | tar -x -C "$again"
    cmake -S "$again" -B "$again/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
        -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/scripts/mingw64.cmake" \
        -DHIRAMEKI_TESTS=OFF -DHIRAMEKI_BENCH=OFF -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >"$again.log" 2>&1 &&
        cmake --build "$again/build" --target hirameki >>"$again.log" 2>&1 &&
        (cd "$again/build" && cpack -G NSIS >>"$again.log" 2>&1) || { tail -n 20 "$again.log"; return 1; }
    local second
    second=$(ls "$again/build"/hirameki-*-win64.exe)
    echo "$(stat -c %s "$installer") and $(stat -c %s "$second") bytes"
    cmp "$installer" "$second"
}
if [ $mode = all ] && [ ${#shared[@]} -eq 0 ]; then
    # (The test command leaves out this second build of the program, a
    # minute on two cores: it builds the installer itself twice every run.)
    step "the installer built again from a copy of the source in another folder is the same" installer_again

    pick_tests() { "$wine" "$build/test_pick.exe" --gtest_brief=1 2>&1 | tr -d '\r'; }
    step "pick tests on Wine" pick_tests

    clock_probe() {
        echo "Windows (Wine):"
        "$wine" "$build/clock-probe.exe" 2>&1 | tr -d '\r' || return 1
        if [ -x build/test/bench/clock-probe ]; then
            echo "Linux:"
            build/test/bench/clock-probe || return 1
        fi
    }
    step "the clock's step and the draw costs, on Wine and here (clock-probe)" clock_probe

    draw_stream() {
        local d results
        for d in 0 1; do
            results=$("$wine" "$build/draw-stream.exe" 2>/dev/null | dieharder -g 200 -d $d | grep -E 'PASSED|WEAK|FAILED')
            echo "$results"
            grep -q FAILED <<<"$results" && return 1
        done
        return 0
    }
    step "draw-stream.exe on Wine into dieharder -g 200" draw_stream
fi

# The rest on a display: Xvfb with openbox.
on_wine=(scripts/windows-on-wine.sh)
[ $mode = program ] && on_wine+=(--program)
[ ${#shared[@]} -eq 1 ] && on_wine+=(installer)
tests/run_under_x.sh --wm env -u QT_QPA_PLATFORM bash "${on_wine[@]}" || failed=1

if [ $failed -eq 0 ]; then
    echo "Windows build: all passed"
else
    echo "Windows build: FAILED"
    exit 1
fi
