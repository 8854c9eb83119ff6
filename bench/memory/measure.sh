#!/usr/bin/env bash
# Where the desktop program's resident memory goes: the floor (a window and its context, the
# sound device, one program drawn, nothing of the game) beside the game on the title, on screen
# 100 (ten and seventy seconds after it came into view) and in the mine with its walls glowing,
# at 540 x 960 under a virtual display with sound on the sound library's device without output. Each line is what `--memory` prints: the resident
# memory by kind and what the allocations hold.
# The game is played once first, so that the GL driver's shader cache holds what a player's
# earlier runs left there; MEASURE_COLD=1 measures with that cache switched off instead.
# Usage: bench/memory/measure.sh [BUILD_DIR] [ESCAPE_PROGRAM]   (pin it: taskset -c ... )
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
escape=${2:-$build/escape}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ALSOFT_DRIVERS=null
if [ "${MEASURE_COLD:-0}" = 1 ]; then
  export MESA_SHADER_CACHE_DISABLE=true
else
  export MESA_SHADER_CACHE_DIR="$work/shader-cache"
fi
display() { xvfb-run -a ${XVFB_RUN_ARGS:-} -s "-screen 0 2600x2600x24" "$@"; }

for flags in "" "--sound" "--draw" "--sound --draw"; do
  # shellcheck disable=SC2086
  display "$build/bench/escape_memory_floor" $flags --frames 300
done

# name, script, seconds
states=("title title.play 6" "screen100 screen100.play 16" "screen100-later screen100-later.play 76"
  "mine-glowing mine-glowing.play 44")
game() {
  local name=$1 script=$2 seconds=$3
  display "$escape" --hidden --offline --window 540x960 --content "$root/content" --debug \
    --store "$work/$name.db" --analytics "$work/$name.jsonl" --play "$here/$script" --memory \
    --screenshot "$work/$name.png" --after "$seconds" 2>"$work/$name.err" |
    sed "s|^memory at $work/|memory at |"
  rm -f "$work/$name.db"
}
if [ "${MEASURE_COLD:-0}" != 1 ]; then
  for state in "${states[@]}"; do game $state >/dev/null; done
fi
for state in "${states[@]}"; do game $state; done
