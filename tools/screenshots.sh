#!/usr/bin/env bash
# Pictures of the title and of screen 100 at the screen shapes the game supports, made in a
# hidden window under a virtual display: docs/screenshots/<title|screen100>-<W>x<H>.png, and the
# advertisement's banner strip and full-screen panel: ad-banner-540x960.png, ad-video-540x960.png.
# Usage: tools/screenshots.sh [BUILD_DIR] [OUT_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=${2:-docs/screenshots}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for size in 540x960 1170x2532 1080x2160 1536x2048 1920x1080; do
  ALSOFT_DRIVERS=null xvfb-run -a -s "-screen 0 2600x2600x24" "$build/escape" --hidden --offline --window "$size" \
    --store "$work/$size.db" --analytics "$work/$size.jsonl" --play tests/desktop/smoke.play \
    --screenshot "$out/title-$size.png" --after 4.4 \
    --screenshot "$out/screen100-$size.png" --after 6.0 2>/dev/null
  echo "$out/title-$size.png $out/screen100-$size.png"
done
# A new game with its banner, then the hint offer confirmed: the video's panel two seconds in.
printf '%s\n' 'wait 4.2' 'tap UICanvas/TitleUI/TitleButtons/StartButton' 'wait 2.5' \
  'tap UICanvas/Game/MenuButtonGroup/Menu/HintButton' 'wait 0.4' 'tap //CheckButton' 'wait 30' \
  >"$work/ad.play"
ALSOFT_DRIVERS=null xvfb-run -a -s "-screen 0 2600x2600x24" "$build/escape" --hidden --offline \
  --store "$work/ad.db" --analytics "$work/ad.jsonl" --play "$work/ad.play" \
  --screenshot "$out/ad-banner-540x960.png" --after 6.5 \
  --screenshot "$out/ad-video-540x960.png" --after 9.0 2>/dev/null
echo "$out/ad-banner-540x960.png $out/ad-video-540x960.png"
