#!/usr/bin/env bash
# The window's smoke run under a virtual display: launch, the title, a new game, a tap to the
# neighbouring screen, with a screenshot of each, compared with the reference pictures. A blank,
# black or shifted frame differs in far more pixels than the tolerance allows.
# Ending the window loses nothing: the headless player reads the save file afterwards.
# Usage: smoke.sh ESCAPE COMPARE FIXTURE_CONTENT REFERENCE_DIR WORK_DIR HEADLESS [--update]
set -euo pipefail
escape=$1 compare=$2 content=$3 reference=$4 work=$5 headless=$6 update=${7:-}
here=$(cd "$(dirname "$0")" && pwd)
if ! command -v xvfb-run >/dev/null || ! command -v Xvfb >/dev/null; then
  echo "skipped: Xvfb is not installed (scripts/install-deps.sh installs it)"
  exit 77
fi
rm -rf "$work" && mkdir -p "$work"
shots=(title:4.4 newgame:6.0 neighbour:7.6)
args=()
for s in "${shots[@]}"; do args+=(--screenshot "$work/${s%%:*}.png" --after "${s##*:}"); done
# A software renderer draws the same pixels on every machine of the same Mesa release. In a
# sanitised build the leak check is left out of this run alone: the GL driver is loaded and
# unloaded at run time and keeps allocations nobody can name; the game's own code is
# leak-checked by the unit tests of the same build.
# Sound goes to OpenAL Soft's null output, which plays into nothing on any machine; --offline
# keeps the outside services inside the program, so the run never reaches the network or the
# desktop's browser, and nothing is written to the user's data folder.
ALSOFT_DRIVERS=null ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$escape" --hidden --offline --content "$content" --store "$work/save.db" \
  --analytics "$work/analytics.jsonl" --lang en --seed 1 \
  --play "$here/smoke.play" "${args[@]}" 2>"$work/log.txt" || {
  echo "the window run failed:"; cat "$work/log.txt"; exit 1; }
status=0
"$headless" --content "$content" --store "$work/save.db" "$here/after_close.play" || {
  echo "the game the window played was not kept"; status=1; }
# A damaged picture is drawn as a placeholder and named once, however many frames draw it.
count=$(grep -c 'picture "button_menu" cannot be read' "$work/log.txt" || true)
if [ "$count" -ne 1 ]; then
  echo "the damaged picture was reported $count times, not once:"; cat "$work/log.txt"; status=1
fi
for s in "${shots[@]}"; do
  name=${s%%:*}
  if [ "$update" = "--update" ]; then cp "$work/$name.png" "$reference/$name.png"; continue; fi
  "$compare" "$reference/$name.png" "$work/$name.png" 0.01 48 || status=1
done
# The same pictures must not pass for one another: each screen really differs from the last.
if [ "$update" != "--update" ]; then
  if "$compare" "$work/title.png" "$work/newgame.png" 0.01 48 >/dev/null; then
    echo "the new game looks like the title"; status=1; fi
  if "$compare" "$work/newgame.png" "$work/neighbour.png" 0.01 48 >/dev/null; then
    echo "the neighbouring screen looks like the first"; status=1; fi
fi
exit $status
