#!/usr/bin/env bash
# Builds the web build (the headless player in WebAssembly, run by node) in build-web/, or in the
# folder given, and runs its tests with ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-web}
jobs=$(nproc)
bash scripts/install-web-deps.sh
emcmake cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$dir" -j "$jobs"
ctest --test-dir "$dir" -j "$jobs" --output-on-failure --timeout 300
