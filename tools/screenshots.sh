#!/usr/bin/env bash
# Pictures of the title and of screen 100 at the screen shapes the game supports, made in a
# hidden window under a virtual display: docs/screenshots/<title|screen100>-<W>x<H>.png.
# Usage: tools/screenshots.sh [BUILD_DIR] [OUT_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=${2:-docs/screenshots}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for size in 540x960 1170x2532 1080x2160 1536x2048 1920x1080; do
  ALSOFT_DRIVERS=null xvfb-run -a -s "-screen 0 2600x2600x24" "$build/escape" --hidden --window "$size" \
    --store "$work/$size.db" --play tests/desktop/smoke.play \
    --screenshot "$out/title-$size.png" --after 4.4 \
    --screenshot "$out/screen100-$size.png" --after 6.0 2>/dev/null
  echo "$out/title-$size.png $out/screen100-$size.png"
done
