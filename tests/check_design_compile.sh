#!/usr/bin/env bash
# A window's design that is sound compiles; each fault is refused by the
# compiler, naming the reason.
# usage: check_design_compile.sh COMPILER INCLUDE_DIRS(:-separated) SOURCE
set -uo pipefail
cxx=$1 src=$3
IFS=: read -ra dirs <<<"$2"
flags=(-std=c++20 -fsyntax-only -DQT_NO_CAST_FROM_ASCII -DQT_NO_CAST_TO_ASCII)
for d in "${dirs[@]}"; do flags+=(-I"$d"); done
passed=0 failed=0
pass() { echo "PASS: $1"; passed=$((passed + 1)); }
fail() { echo "FAIL: $1"; failed=$((failed + 1)); }

if out=$("$cxx" "${flags[@]}" "$src" 2>&1); then pass "a sound design compiles"; else fail "a sound design does not compile: $out"; fi
# fault  what it is  what the compiler must say
while IFS='|' read -r fault what reason; do
    if out=$("$cxx" "${flags[@]}" -DHIRAMEKI_FAULT="$fault" "$src" 2>&1); then
        fail "$what compiled"
    elif grep -q -- "$reason" <<<"$out"; then
        pass "$what is refused"
    else
        fail "$what is refused, but not for the reason ($reason): $(grep -m3 error <<<"$out")"
    fi
done <<'CASES'
1|two controls of one name|TwoControlsShareAName
2|two controls at one tab position|TwoControlsShareATabPosition
3|a label of a control the window lacks|ALabelNamesAControlTheWindowLacks
4|an option bound to no handler|NotEveryButtonAndOptionIsBoundToItsClick
5|a Click without its handler|optTwo_Click
6|a place of 310 twips|TwipsValueIsNotAWholePixel
7|a control without its member|lblTwo
CASES
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
