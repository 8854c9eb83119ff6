#!/usr/bin/env bash
# Builds the game's page (the web build, in build-web/) and serves it on this machine only, to
# play in a browser:
#
#   bash scripts/web.sh [--port N] [--dir BUILD_DIR] [--no-build]
#
# The address is printed; stop the server with Ctrl-C. The server (scripts/serve-web.py, on
# Python's) gives the .wasm file its application/wasm type, which browsers need to compile it as
# it downloads, and sends the program, its loaders and the content compressed with gzip.
set -euo pipefail
cd "$(dirname "$0")/.."
port=8080
dir=build-web
build=1
while [ $# -gt 0 ]; do
  case "$1" in
    --port) port=${2:-}; shift 2 ;;
    --dir) dir=${2:-}; shift 2 ;;
    --no-build) build=0; shift ;;
    -h|--help) sed -n '2,9p' "$0"; exit 0 ;;
    *) echo "web.sh: unknown option $1 (see --help)" >&2; exit 2 ;;
  esac
done
if ! [[ "$port" =~ ^[0-9]+$ ]] || [ "$port" -lt 1 ] || [ "$port" -gt 65535 ]; then
  echo "web.sh: --port wants a number from 1 to 65535" >&2
  exit 2
fi
[ "$build" = 1 ] && bash scripts/build-web.sh --no-test "$dir"
site="$dir/site"
if [ ! -f "$site/escape.wasm" ]; then
  echo "web.sh: $site holds no built page (run without --no-build)" >&2
  exit 2
fi
echo "Play at http://127.0.0.1:$port/"
exec python3 scripts/serve-web.py "$port" "$site"
