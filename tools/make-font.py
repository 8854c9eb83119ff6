#!/usr/bin/python3
"""Cuts the game's one bundled font down to the characters it needs.

The font is Noto Sans CJK (Debian's fonts-noto-cjk), which draws Latin, Cyrillic, Japanese,
Chinese and Korean alike. Kept are the printable ASCII, Latin-1 and Latin Extended-A letters,
the Cyrillic alphabet and common punctuation, so that a new text in a European language needs
no new cut, plus every character that a string table in content/localization uses. Writes
content/fonts/ui.otf and content/fonts/ui.chars (every character the cut covers, in UTF-8), which
the content check reads to report a text that the font cannot draw.

    tools/make-font.py            write the two files
    tools/make-font.py --check    only report characters of the string tables the cut lacks
"""

import argparse
import glob
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOURCE = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"
FACE = 0  # Noto Sans CJK JP in the collection
BASE = [
    (0x0020, 0x007E),  # ASCII
    (0x00A0, 0x00FF),  # Latin-1
    (0x0100, 0x017F),  # Latin Extended-A
    (0x0400, 0x045F),  # Cyrillic
    (0x2010, 0x2026),  # dashes, quotes, ellipsis
    (0x3000, 0x3003),  # ideographic space and punctuation
    (0xFF01, 0xFF0F),  # full-width punctuation
]


def strings(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for v in value.values():
            yield from strings(v)
    elif isinstance(value, list):
        for v in value:
            yield from strings(v)


def needed_characters(content):
    chars = set()
    for path in sorted(glob.glob(os.path.join(content, "localization", "*.json"))):
        with open(path, encoding="utf-8") as f:
            for text in strings(json.load(f)):
                chars.update(c for c in text if c not in "\n\r\t")
    return chars


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--content", default=os.path.join(ROOT, "content"))
    args = parser.parse_args()
    fonts = os.path.join(args.content, "fonts")
    needed = needed_characters(args.content)
    if args.check:
        with open(os.path.join(fonts, "ui.chars"), encoding="utf-8") as f:
            covered = set(f.read())
        missing = sorted(needed - covered)
        if missing:
            sys.exit("the font lacks: " + " ".join("U+%04X" % ord(c) for c in missing) +
                     " (run tools/make-font.py)")
        print("the font covers every text")
        return

    from fontTools import subset
    from fontTools.ttLib import TTFont

    wanted = set(needed)
    for lo, hi in BASE:
        wanted.update(chr(c) for c in range(lo, hi + 1))
    font = TTFont(SOURCE, fontNumber=FACE)
    cmap = font.getBestCmap()
    lacking = sorted(c for c in needed if ord(c) not in cmap)
    if lacking:
        sys.exit("the source font cannot draw: " + " ".join("U+%04X" % ord(c) for c in lacking))
    options = subset.Options()
    options.layout_features = ["kern", "liga", "palt", "vert"]
    options.name_IDs = [0, 1, 2, 3, 4, 5, 6, 7, 13, 14]  # keep the copyright and licence
    options.notdef_outline = True
    options.recalc_timestamp = False
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(c) for c in wanted if ord(c) in cmap])
    subsetter.subset(font)
    os.makedirs(fonts, exist_ok=True)
    font.save(os.path.join(fonts, "ui.otf"))
    covered = sorted(chr(c) for c in font.getBestCmap())
    with open(os.path.join(fonts, "ui.chars"), "w", encoding="utf-8") as f:
        f.write("".join(covered))
    size = os.path.getsize(os.path.join(fonts, "ui.otf"))
    print("content/fonts/ui.otf: %d characters, %d bytes" % (len(covered), size))


if __name__ == "__main__":
    main()
