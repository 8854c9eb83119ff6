#!/usr/bin/env bash
# Builds the game and plays it: in the window where a display exists; otherwise (no display, or
# one that offers no OpenGL ES 3.0) it says so and plays the demo walkthrough in the headless
# player, printing what happens, message by message.
# Options after the script's name go to the window (--window 1080x1920, --lang ja, ...).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  cmake --build build -j "$(nproc)" --target escape
  errors=$(mktemp)
  trap 'rm -f "$errors"' EXIT
  code=0
  build/escape "$@" 2> >(tee "$errors" >&2) || code=$?
  wait
  if [ "$code" -ne 2 ] || ! grep -q "cannot open the game's window" "$errors"; then exit "$code"; fi
  echo "the window cannot open here: playing the demo walkthrough without a window instead" >&2
else
  echo "no display here: playing the demo walkthrough without a window instead" >&2
fi
cmake --build build -j "$(nproc)" --target escape-headless
exec build/escape-headless --trace --content tests/fixtures/first-slice \
  tests/fixtures/first-slice/demo/first-path.play
