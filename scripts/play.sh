#!/usr/bin/env bash
# Builds the game and plays it. Until the desktop window exists, this plays the demo walkthrough
# of the first slice (the shop of tests/fixtures/first-slice) in the headless player and prints
# what happens, message by message.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target escape-headless
exec build/escape-headless --trace --content tests/fixtures/first-slice "$@" \
  tests/fixtures/first-slice/demo/first-path.play
