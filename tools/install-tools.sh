#!/usr/bin/env bash
# Installs the Debian packages that the generators in tools/ need: they remake the committed sound
# clips, pictures and font, so neither the build nor the tests need them.
#   sox                        encodes the synthesised clips as OGG Vorbis (make-sounds.py)
#   librsvg2-bin               turns the SVG pictures into PNG (make-pictures.sh)
#   python3-pil                puts the pictures of words on a small palette (make-pictures.sh)
#   python3-fonttools          cuts the bundled font down to the characters used (make-font.py)
#   fonts-noto-cjk, fonts-dejavu-core   the fonts it is cut from
set -euo pipefail
packages=(python3 sox libsox-fmt-base librsvg2-bin python3-pil python3-fonttools fonts-noto-cjk fonts-dejavu-core)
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
