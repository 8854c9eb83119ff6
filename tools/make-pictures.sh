#!/usr/bin/env bash
# Turns every SVG under content/art/ into a PNG of the same name in content/pictures/, at the
# size the SVG gives itself, with Debian's rsvg-convert (librsvg2-bin). Picture names are flat:
# content/art/items/item_isu.svg becomes content/pictures/item_isu.png, so a name may be used in
# only one folder of the art.
#   tools/make-pictures.sh           render every picture
#   tools/make-pictures.sh --check   render into a scratch folder and list pictures that differ
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
art="$root/content/art"
out="$root/content/pictures"
command -v rsvg-convert >/dev/null || { echo "rsvg-convert is needed (tools/install-tools.sh)"; exit 2; }
/usr/bin/python3 -c 'import PIL' 2>/dev/null || { echo "python3-pil is needed (tools/install-tools.sh)"; exit 2; }

check=0
[ "${1:-}" = "--check" ] && check=1
target=$out
if [ $check -eq 1 ]; then
  target=$(mktemp -d)
  trap 'rm -rf "$target"' EXIT
fi
mkdir -p "$target"

dupes=$(find "$art" -name '*.svg' -printf '%f\n' | sort | uniq -d)
if [ -n "$dupes" ]; then
  echo "picture names used twice under content/art: $dupes"
  exit 1
fi

stale=()
texts=()
while IFS= read -r svg; do
  name=$(basename "$svg" .svg)
  rsvg-convert --format png --output "$target/$name.png" "$svg"
  # Pictures of words (the Arabic texts, the mission memo in each language) hold two colours and
  # their blends: a 32-colour palette keeps them as they are at a quarter of the size, which the
  # browser's download needs.
  case "$svg" in
    */arabic/*|*/mission_memo_*) texts+=("$target/$name.png") ;;
  esac
done < <(find "$art" -name '*.svg' | sort)
if [ ${#texts[@]} -gt 0 ]; then
  /usr/bin/python3 - "${texts[@]}" <<'PY'
import sys
from PIL import Image
for path in sys.argv[1:]:
    Image.open(path).convert("RGBA").quantize(colors=32, method=Image.Quantize.FASTOCTREE).save(
        path, optimize=True)
PY
fi
if [ $check -eq 1 ]; then
  while IFS= read -r svg; do
    name=$(basename "$svg" .svg)
    cmp -s "$target/$name.png" "$out/$name.png" || stale+=("$name")
  done < <(find "$art" -name '*.svg' | sort)
fi

if [ $check -eq 1 ]; then
  # Picture names the content uses (m_Sprite and the other picture fields, the item bar's list)
  # that no PNG has: the window draws a placeholder for each.
  missing=$(python3 - "$root/content" <<'PY'
import glob, json, os, sys
content = sys.argv[1]
names = set()
def walk(value, key=""):
    if isinstance(value, dict):
        if value.get("type") == "ParticleSystem":
            return  # its sprite is a shape the renderer draws, not a picture
        for k, v in value.items():
            walk(v, k)
    elif isinstance(value, list):
        for v in value:
            walk(v, key)
    elif isinstance(value, str) and value and "Sprite" in key:
        names.add(value)
for path in glob.glob(os.path.join(content, "**", "*.json"), recursive=True):
    with open(path, encoding="utf-8") as f:
        walk(json.load(f))
have = {os.path.splitext(p)[0] for p in os.listdir(os.path.join(content, "pictures"))}
print(" ".join(sorted(names - have)))
PY
)
  [ -z "$missing" ] || echo "named by the content but not drawn: $missing"
  if [ ${#stale[@]} -gt 0 ]; then
    echo "out of date: ${stale[*]} (run tools/make-pictures.sh)"
    exit 1
  fi
  echo "every picture is current"
else
  # A picture whose source is gone goes too.
  for png in "$out"/*.png; do
    [ -e "$png" ] || continue
    name=$(basename "$png" .png)
    [ -n "$(find "$art" -name "$name.svg" -print -quit)" ] || rm -v "$png"
  done
fi
