#!/usr/bin/env bash
# The real program where fontconfig has no face that can show Japanese: one
# line on stderr says what to install, and the program still starts (it is
# still running, its windows up, when it is ended). With a Japanese face the
# line is not there.
# usage: check_no_japanese_face.sh PROGRAM FONTS_DIR
set -uo pipefail
program=$1 fonts=$(cd "$2" && pwd)
passed=0 failed=0
# font set | lines naming what to install
cases=(
    "dejavu 1"
    "ipa 0"
    "droid 0"
)
for c in "${cases[@]}"; do
    read -r set want <<<"$c"
    err=$(mktemp)
    FONTCONFIG_FILE="$fonts/$set.conf" QT_QPA_PLATFORM=offscreen timeout 5 "$program" 2>"$err"
    status=$?
    lines=$(grep -c 'no font can show Japanese: install one, such as fonts-ipafont-gothic' "$err")
    if [ "$status" -ne 124 ]; then
        echo "FAIL with $set alone the program ended by itself (status $status):"; cat "$err"
        failed=$((failed + 1))
    elif [ "$lines" -ne "$want" ]; then
        echo "FAIL with $set alone $lines lines name a font to install, not $want:"; cat "$err"
        failed=$((failed + 1))
    else
        echo "ok   with $set alone the program starts, and $want lines name a font to install"
        passed=$((passed + 1))
    fi
    rm -f "$err"
done
echo "$passed passed, $failed failed"
[ $failed -eq 0 ]
