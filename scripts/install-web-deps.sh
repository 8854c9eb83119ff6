#!/usr/bin/env bash
# Installs what the web build needs beside the native build's packages, when any is missing:
# Debian's emscripten, and Debian's acorn module, which its JavaScript optimiser loads (the build
# puts it on node's module path); Debian's Chromium and playwright-core (at the version pinned by
# tests/web/package-lock.json, into tests/web/node_modules) for the browser test. Node itself is
# the machine's. Nothing is downloaded at build time: emscripten's own system libraries come
# prebuilt in its package.
set -euo pipefail
packages=(emscripten node-acorn chromium)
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

# The browser test's driver, exactly as locked.
tests_web="$(cd "$(dirname "$0")/../tests/web" && pwd)"
want=$(node -e 'console.log(require(process.argv[1]).packages["node_modules/playwright-core"].version)' \
  "$tests_web/package-lock.json")
have=$(node -e 'try { console.log(require(process.argv[1]).version) } catch (e) { console.log("") }' \
  "$tests_web/node_modules/playwright-core/package.json")
if [ "$want" != "$have" ]; then
  echo "installing: playwright-core $want"
  (cd "$tests_web" && npm ci --no-audit --no-fund --silent)
fi
