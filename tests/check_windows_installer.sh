#!/usr/bin/env bash
# The Windows installer's NSIS script as CPack generates it, checked without a
# Qt for Windows: a cross build configured without Qt, packing a sample file
# in place of the program. Made twice, in build folders of different names
# and with the sample file's time different, the installer is the same byte
# for byte.
# usage: check_windows_installer.sh SOURCE_DIR WORK_DIR
set -uo pipefail
src=$1 work=$2
rm -rf "$work" && mkdir -p "$work"
failed=0
pass() { echo "ok   $*"; }
fail() { echo "FAIL $*"; failed=1; }
export SOURCE_DATE_EPOCH=1767225600
stamp=202601010000
for folder in a long-folder-name; do
    b=$work/$folder
    mkdir -p "$b/sample"
    echo "a file the installer packs" >"$b/sample/sample.txt"
    touch -t "$stamp" "$b/sample/sample.txt"
    stamp=202602020000
    if ! { cmake -S "$src" -B "$b" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$src/scripts/mingw64.cmake" \
        -DHIRAMEKI_WITH_QT=OFF -DHIRAMEKI_TESTS=OFF -DHIRAMEKI_BENCH=OFF &&
        (cd "$b" && cpack -G NSIS -D "CPACK_INSTALLED_DIRECTORIES=$b/sample;bin"); } >"$b/cpack.log" 2>&1; then
        tail -n 20 "$b/cpack.log"
        fail "the installer in $folder/"
    fi
done
nsi=$work/a/_CPack_Packages/win64/NSIS/project.nsi
if /usr/bin/python3 "$(dirname "$0")/check_windows_installer_script.py" "$nsi" "$src/resources/copyright"; then
    pass "the NSIS script"
else
    fail "the NSIS script ($nsi)"
fi
first=$(ls "$work"/a/hirameki-*-win64.exe 2>/dev/null) second=$(ls "$work"/long-folder-name/hirameki-*-win64.exe 2>/dev/null)
if [ -n "$first" ] && [ -n "$second" ] && cmp "$first" "$second"; then
    pass "built twice, the same installer: $(stat -c %s "$first") bytes"
else
    fail "built twice, two installers: $(stat -c %s "$first" "$second" 2>/dev/null | tr '\n' ' ')bytes"
fi
exit $failed
