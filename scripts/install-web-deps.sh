#!/usr/bin/env bash
# Installs what the web build needs beside the native build's packages, when any is missing:
# Debian's emscripten, and Debian's acorn module, which its JavaScript optimiser loads (the build
# puts it on node's module path). Node itself is the machine's. Nothing is downloaded at build
# time: emscripten's own system libraries come prebuilt in its package.
set -euo pipefail
packages=(emscripten node-acorn)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
command -v node >/dev/null 2>&1 || missing+=(nodejs)
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}"
fi
