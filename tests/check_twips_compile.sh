#!/usr/bin/env bash
# A twips value of a design that is a whole number of pixels compiles; one that
# is not is refused by the compiler, naming the reason.
# usage: check_twips_compile.sh COMPILER WINDOWKIT_DIR SOURCE
set -uo pipefail
cxx=$1 kit=$2 src=$3
"$cxx" -std=c++20 -fsyntax-only -I"$kit" "$src" || { echo "FAIL: a whole-pixel value does not compile"; exit 1; }
err=$("$cxx" -std=c++20 -fsyntax-only -I"$kit" -DHIRAMEKI_OFF_PIXEL "$src" 2>&1) &&
    { echo "FAIL: 1000 twips (66.67 px) compiled"; exit 1; }
grep -q TwipsValueIsNotAWholePixel <<<"$err" || { echo "FAIL: refused, but not for the reason: $err"; exit 1; }
echo "2 passed, 0 failed"
