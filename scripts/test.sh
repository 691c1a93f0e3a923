#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test

export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHIRAMEKI_WERROR=ON
cmake --build build/test
ctest --test-dir build/test --output-on-failure -j "$(nproc)"
# The random walks' seed, so that a run can be replayed (HIRAMEKI_WALK_SEED=N).
grep -hE 'walk seed|walks, [0-9]+ events' build/test/Testing/Temporary/LastTest.log | sed 's/^QINFO *: /random walk: /' || true
