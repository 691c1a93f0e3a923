#!/usr/bin/env bash
# The Windows build's own checks, tried on samples whose verdict is known: the
# verdict on a Qt Test program's results as Wine writes them, and the check
# that a package carries the DLLs its programs import (a tiny program and DLL
# built with MinGW, packed with and without the DLL).
# usage: check_windows_checkers.sh SOURCE_DIR WORK_DIR
set -uo pipefail
src=$1 work=$2
rm -rf "$work" && mkdir -p "$work"
cd "$src"
source scripts/windows-common.sh
failed=0
verdict() {  # verdict WANTED WHAT COMMAND...: the command's status is WANTED
    local wanted=$1 what=$2 got=pass
    shift 2
    "$@" >"$work/out.txt" 2>&1 || got=fail
    if [ $got = "$wanted" ]; then echo "ok   $what: $got"; else
        cat "$work/out.txt"
        echo "FAIL $what: $got, not $wanted"
        failed=1
    fi
}

# Qt Test results: only a Totals line with nothing failed passes.
while IFS='|' read -r wanted what totals; do
    printf 'Config: Using QtTest library 6.4.2\r\nPASS   : T::a()\r\n%s\r\n' "$totals" >"$work/results.txt"
    [ -n "$totals" ] || printf 'PASS   : T::a()\r\n' >"$work/results.txt"
    verdict "$wanted" "Qt Test results, $what" qt_test_passed "$work/results.txt"
done <<'TABLE'
pass|all passed|Totals: 12 passed, 0 failed, 0 skipped, 0 blacklisted, 41ms
fail|one failed|Totals: 11 passed, 1 failed, 0 skipped, 0 blacklisted, 40ms
fail|ten failed|Totals: 2 passed, 10 failed, 0 skipped, 0 blacklisted, 40ms
fail|ended before its Totals|
TABLE

# Import tables: a program that imports a DLL of its own.
cat >"$work/hello.c" <<'C'
__declspec(dllexport) int hello(void) { return 42; }
C
cat >"$work/uses-hello.c" <<'C'
__declspec(dllimport) int hello(void);
int main(void) { return hello() == 42 ? 0 : 1; }
C
gcc=x86_64-w64-mingw32-gcc-posix
if ! { $gcc -shared -o "$work/hello.dll" "$work/hello.c" -Wl,--out-implib,"$work/libhello.a" &&
    $gcc -o "$work/uses-hello.exe" "$work/uses-hello.c" -L"$work" -lhello; } >"$work/gcc.log" 2>&1; then
    cat "$work/gcc.log"
    echo "FAIL the sample program and DLL did not build"
    exit 1
fi
pack() {  # pack NAME FILE...: a package NAME with bin/ holding the files
    mkdir -p "$work/$1/bin"
    local name=$1
    shift
    cp "$@" "$work/$name/bin/"
}
pack complete "$work/uses-hello.exe" "$work/hello.dll"
pack without-dll "$work/uses-hello.exe"
pack dll-elsewhere "$work/uses-hello.exe"
cp "$work/hello.dll" "$work/dll-elsewhere/"
imports=(/usr/bin/python3 tests/check_windows_imports.py)
verdict pass "a package with the DLL beside the program" "${imports[@]}" "$work/complete" bin/uses-hello.exe
verdict fail "a package without the DLL" "${imports[@]}" "$work/without-dll" bin/uses-hello.exe
verdict fail "a package with the DLL away from the program" "${imports[@]}" "$work/dll-elsewhere" bin/uses-hello.exe
verdict fail "a package without the program" "${imports[@]}" "$work/without-dll" bin/Hirameki.exe
grep -q 'imports hello.dll' <("${imports[@]}" "$work/without-dll" bin/uses-hello.exe) ||
    { echo "FAIL the failure does not name hello.dll"; failed=1; }
exit $failed
