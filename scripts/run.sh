#!/usr/bin/env bash
# Installs what is missing, builds ひらめきトリオ and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh run
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DHIRAMEKI_TESTS=OFF -DHIRAMEKI_BENCH=OFF
cmake --build build/release
exec build/release/app/hirameki
