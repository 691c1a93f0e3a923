#!/usr/bin/env bash
# The checks beside the tests: the whole suite built with AddressSanitizer and
# UndefinedBehaviorSanitizer (LeakSanitizer included), and clang-tidy over the
# project's own sources. Installs what is missing first. With --build, only
# the sanitizer build (.ci/run makes it beside the test command's tests).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
jobs=$(nproc)

echo "== AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer"
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DHIRAMEKI_WERROR=ON \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
cmake --build build/asan
[ "${1:-}" = --build ] && exit 0
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# The checks labelled external (resources, package, Windows, compile) run
# other tools or another compiler, not our code: leave them out here. The
# test command ends the program on weston 60 times in a row; here, where its
# memory is watched, twice each way is enough.
export HIRAMEKI_WESTON_EXITS=12

# clang-tidy reads the sources meanwhile, at the lowest priority: most of
# these tests wait on a display, a compositor or a screen reader, and the
# cores they leave idle are clang-tidy's. window_facts.cpp and uia_standin.cpp
# are built for Windows alone: there are no Windows headers here.
files=$(git ls-files 'pick/*.cpp' 'windowkit/*.cpp' 'shell/*.cpp' 'app/*.cpp' 'startup/*.cpp' 'toolwindows/*.cpp' 'tests/*.cpp' 'bench/*.cpp' \
    ':!tests/window_facts.cpp' ':!tests/uia_standin.cpp')
printf '%s\n' $files | nice -n 19 xargs -P "$jobs" -n 1 clang-tidy -p build/asan --quiet >build/clang-tidy.log 2>&1 &
tidy=$!
# Under set -e a failing command in the trap would become the script's exit
# status, and once clang-tidy has ended there is nothing left to kill.
trap 'pkill -P $tidy 2>/dev/null || true; kill $tidy 2>/dev/null || true' EXIT
tests/stand_in_home.sh ctest --test-dir build/asan --output-on-failure -j "$jobs" -LE '^external$'

echo "== clang-tidy"
wait $tidy || true
trap - EXIT
grep -v 'warnings generated' build/clang-tidy.log || true
if grep -qE 'warning:|error:' build/clang-tidy.log; then
    echo "clang-tidy found problems"
    exit 1
fi
echo "clang-tidy: clean"
