#!/usr/bin/env bash
# Builds the web build (the game's page for browsers, and the headless player in WebAssembly, run
# by node) in build-web/, or in the folder given, and runs its tests with ctest (the browser test
# among them). With --no-test it only builds.
set -euo pipefail
cd "$(dirname "$0")/.."
run_tests=1
if [ "${1:-}" = "--no-test" ]; then
  run_tests=0
  shift
fi
dir=${1:-build-web}
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)
jobs=$(nproc)
[ "$jobs" -gt 4 ] && jobs=4
bash scripts/install-web-deps.sh
# The glyph atlas baker runs on the host at build time: built first, on its own.
cmake -S tools/font-atlas -B "$dir/host-tools" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$dir/host-tools" -j "$jobs"
# -O1: a fifth quicker to compile than -O3 on two cores (4.0 against 4.9 minutes) for a .wasm a
# tenth larger (4.1 MB against 3.7 MB), and its tests run in the same 3 seconds.
emcmake cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O1 -DNDEBUG" \
  "-DESCAPE_FONT_ATLAS=$dir/host-tools/escape-font-atlas" \
  >/dev/null
cmake --build "$dir" -j "$jobs"
[ "$run_tests" = 1 ] || exit 0
ctest --test-dir "$dir" -j "$jobs" --output-on-failure --timeout 300
