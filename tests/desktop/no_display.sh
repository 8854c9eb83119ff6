#!/usr/bin/env bash
# Without a display the window cannot open: one clear message, exit code 2, and no save file.
# Usage: no_display.sh ESCAPE WORK_DIR
set -uo pipefail
escape=$1 work=$2
rm -rf "$work" && mkdir -p "$work"
env -u DISPLAY -u WAYLAND_DISPLAY "$escape" --store "$work/save.db" >"$work/out.txt" 2>"$work/err.txt"
code=$?
status=0
[ "$code" -eq 2 ] || { echo "exit code $code, expected 2"; status=1; }
[ "$(wc -l <"$work/err.txt")" -eq 1 ] || { echo "expected one line:"; cat "$work/err.txt"; status=1; }
grep -q "cannot open the game's window" "$work/err.txt" || { echo "no clear message"; status=1; }
[ ! -e "$work/save.db" ] || { echo "a save file was made"; status=1; }
exit $status
