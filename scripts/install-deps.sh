#!/usr/bin/env bash
# Installs the Debian packages the game builds with, when any is missing.
set -euo pipefail
packages=(cmake ninja-build g++ pkg-config nlohmann-json3-dev libglm-dev libsqlite3-dev libcli11-dev
          libgtest-dev libgmock-dev libbenchmark-dev clang-format libopenal-dev libstb-dev
          libcurl4-openssl-dev openssl
          # the sanitised build and the fuzzers: clang with its libFuzzer runtime, and lld
          clang libclang-rt-14-dev lld
          # the desktop window: GLFW, OpenGL ES 3 and EGL, FreeType; and for its tests a virtual
          # display with Mesa's software renderer
          libglfw3-dev libgles-dev libegl-dev libfreetype-dev
          xvfb xauth libgl1-mesa-dri libegl-mesa0)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}"
fi
