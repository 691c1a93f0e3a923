#!/usr/bin/env bash
# The pick tests (the fairness tests included) built for 64-bit Windows with
# MinGW and run on Wine: the draws and pickers on Windows' runtime and clock.
# usage: check_windows_picks.sh SOURCE_DIR WORK_DIR
set -euo pipefail
src=$1 work=$2
mkdir -p "$work"
cmake -S "$src" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$src/scripts/mingw64.cmake" \
    -DHIRAMEKI_WITH_QT=OFF -DHIRAMEKI_BENCH=OFF -DHIRAMEKI_GTEST_SOURCE=/usr/src/googletest >"$work/configure.log" 2>&1 ||
    { cat "$work/configure.log"; exit 1; }
cmake --build "$work/build" --target test_pick >"$work/build.log" 2>&1 || { cat "$work/build.log"; exit 1; }
export WINEPREFIX="$work/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wine=/usr/lib/wine/wine64 wineserver=/usr/lib/wine/wineserver
[ -x "$wine" ] || wine=wine64 wineserver=wineserver
# A fresh prefix takes a few seconds to make, and goes afterwards (1.3 GB);
# the tests print their own GoogleTest report, and its exit status is theirs.
rm -rf "$WINEPREFIX"
trap '"$wineserver" -k 2>/dev/null || true; timeout 30 "$wineserver" -w 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT
"$wine" "$work/build/tests/test_pick.exe" --gtest_brief=1 2>&1 | tr -d '\r'
