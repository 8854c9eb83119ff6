#!/usr/bin/env bash
# Builds the web build (the headless player in WebAssembly, run by node) in build-web/, or in the
# folder given, and runs its tests with ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-web}
jobs=$(nproc)
bash scripts/install-web-deps.sh
# -O1: a fifth quicker to compile than -O3 on two cores (4.0 against 4.9 minutes) for a .wasm a
# tenth larger (4.1 MB against 3.7 MB), and its tests run in the same 3 seconds.
emcmake cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O1 -DNDEBUG" \
  >/dev/null
cmake --build "$dir" -j "$jobs"
ctest --test-dir "$dir" -j "$jobs" --output-on-failure --timeout 300
