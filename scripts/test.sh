#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test headless,
# the Windows build's among them where a Qt for Windows is cached
# (tests/windows.cmake). With --quick, only the unit and window tests (labels
# unit and gui), which need no X server, compositor, Wine or MinGW.
set -euo pipefail
cd "$(dirname "$0")/.."
labels=()
if [ "${1:-}" = --quick ]; then
    labels=(-L '^(unit|gui)$')
    scripts/install-deps.sh quick
elif scripts/windows-qt.sh --cached >/dev/null || scripts/windows-qt.sh --shared --cached >/dev/null; then
    # With a cached Qt for Windows the Windows build's tests run too: its
    # installer runs on 32-bit Wine.
    scripts/install-deps.sh windows
else
    scripts/install-deps.sh test
fi

# A disk that fills up part way fails tests at random with "No space left on
# device": say so first where it is likely. The builds take about 2 GB, and
# each Windows test running on Wine (seven at most) 1.3 GB more while it runs.
mkdir -p build
free_mb=$(df -Pm build | awk 'NR == 2 { print $4 }')
at_once=$(($(nproc) < 7 ? $(nproc) : 7))
if [ "$free_mb" -lt $((2048 + 1331 * at_once)) ]; then
    echo "Only $free_mb MB free for build/: the tests may run out of disk space"
fi

export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHIRAMEKI_WERROR=ON
cmake --build build/test
# In a stand-in user home, which the last test fingerprints.
tests/stand_in_home.sh ctest --test-dir build/test --output-on-failure -j "$(nproc)" "${labels[@]}"
# One line for each random walk, with its test's name and its seed, so that a
# run can be replayed (HIRAMEKI_WALK_SEED=N).
awk '/^[0-9]+\/[0-9]+ Testing: / { test = $3 }
     /walks, [0-9]+ events of the [0-9]+ asked for, seed [0-9]+/ {
         sub(/^QINFO *: *[^ ]* */, ""); print "random walk " test ": " $0 }' \
    build/test/Testing/Temporary/LastTest.log || true
