#!/usr/bin/python3
"""Builds the whole-game walkthroughs from the stage walkthroughs.

The whole-game walkthroughs (content/walkthroughs/first-half.play and the three endings,
ending-complete.play, ending-normal.play, ending-failed.play) play the room from a new game at the
title, each stage as its own walkthrough content/walkthroughs/stage-NN.play plays it, with a
relaunch and Continue between stages. They are not edited by hand: each is assembled from its
source, content/walkthroughs/sources/NAME.in, and the stage walkthroughs it names.

A source is copied line by line into NAME.play, except that a line

    @stages FIRST-LAST

becomes the stages FIRST to LAST, each under a line "# ---- Stage N (...)" and after a blank
line. A generated notice is put after the source's "# options:" lines.

A stage walkthrough becomes its part of the whole game by these rules:

- Its header lines "# options: ..." and "# table-differs: ..." are its own test's and are dropped.
- Stage 1 keeps its opening: it starts the new game the whole game plays.
- Any other stage opens by skipping to the stage before it: every line from its first command up
  to the first "wait" after the tap on UICanvas/TitleUI/TitleButtons/LoadButton is its prelude,
  which must hold "stage N-1". In the whole game the prelude becomes a relaunch and Continue:
  "restart", "wait 4", the tap on LoadButton, "wait 2". Comments inside the prelude go with it;
  the comments before it (what the stage is) stay.
- Where the whole game must play a stage otherwise than the stage skip's state lets it (the item
  bar holds more things, the dial box drew another code, an item came earlier), the stage script
  marks it with a block:

      #[whole-game] why (the marker line is dropped)
      #> tap cell 1          (lines of the whole game only: "#> " and the line)
      #[stage-only]
      tap cell 0             (lines of the stage played alone only)
      #[end]

  Either part may be left out; the stage script plays its own part, since the whole game's lines
  are comments to the player. Everything outside the blocks is common to both.

Usage: tools/assemble-endings.py [--check] [--walkthroughs DIR]
  Without --check the assembled walkthroughs are written where they differ. With --check nothing
  is written: the exit code is 1 when a committed walkthrough differs from what would be
  assembled (the test content.assembled-walkthroughs runs this), 2 when a source or a stage
  script breaks the rules above.
"""

import argparse
import difflib
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
LOAD_TAP = "tap UICanvas/TitleUI/TitleButtons/LoadButton"
RELAUNCH = ["restart", "wait 4", LOAD_TAP, "wait 2"]
NOTICE = [
    "# Assembled by tools/assemble-endings.py from sources/{name}.in and the stage walkthroughs:",
    "# edit those and run the tool, not this file.",
]


class RuleError(Exception):
    pass


def is_command(line):
    stripped = line.strip()
    return stripped != "" and not stripped.startswith("#")


MARKERS = ("#[whole-game]", "#[stage-only]", "#[end]")


def resolve_blocks(path, lines):
    """The stage script's lines as the whole game plays them: blocks resolved, markers dropped.

    LINES are (line number, text) pairs, so that messages name the script's own lines."""
    out = []
    part = None  # None outside a block, else "whole-game" or "stage-only"
    opened_at = 0
    for number, line in lines:
        marker = line.strip()
        if marker.startswith("#[") and not marker.startswith(MARKERS):
            raise RuleError(f'{path}:{number}: unknown marker "{marker}" (known: {", ".join(MARKERS)})')
        if marker.startswith("#>") and part != "whole-game":
            raise RuleError(f'{path}:{number}: a "#>" line outside a #[whole-game] part would be lost')
        if marker.startswith("#[whole-game]"):
            if part is not None:
                raise RuleError(f"{path}:{number}: #[whole-game] inside the block of line {opened_at}")
            part, opened_at = "whole-game", number
        elif marker.startswith("#[stage-only]"):
            if part == "stage-only":
                raise RuleError(f"{path}:{number}: a second #[stage-only] in the block of line {opened_at}")
            if part is None:
                opened_at = number
            part = "stage-only"
        elif marker.startswith("#[end]"):
            if part is None:
                raise RuleError(f"{path}:{number}: #[end] without a block")
            part = None
        elif part == "whole-game":
            if line == "#>":
                out.append("")
            elif line.startswith("#> "):
                out.append(line[3:])
            else:
                raise RuleError(
                    f'{path}:{number}: a whole-game line must start with "#> ", found "{line}"')
        elif part == "stage-only":
            continue
        else:
            out.append(line)
    if part is not None:
        raise RuleError(f"{path}:{opened_at}: the block is never closed with #[end]")
    return out


def stage_part(path, stage):
    lines = path.read_text(encoding="utf-8").split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    numbered = [(n, l) for n, l in enumerate(lines, 1)
                if not l.startswith("# options:") and not l.startswith("# table-differs:")]
    lines = resolve_blocks(path, numbered)
    if stage == 1:
        return lines
    first = next((i for i, l in enumerate(lines) if is_command(l)), None)
    if first is None:
        raise RuleError(f"{path}: no commands")
    load = next((i for i in range(first, len(lines)) if lines[i].strip() == LOAD_TAP), None)
    if load is None:
        raise RuleError(f"{path}: no tap on the title's LoadButton ends the stage skip")
    wait = next((i for i in range(load + 1, len(lines)) if is_command(lines[i])), None)
    if wait is None or not lines[wait].strip().startswith("wait "):
        raise RuleError(f'{path}: the tap on LoadButton is not followed by a "wait"')
    prelude = [l.strip() for l in lines[first:wait + 1]]
    if f"stage {stage - 1}" not in prelude:
        raise RuleError(f'{path}: the opening before the LoadButton has no "stage {stage - 1}"')
    return lines[:first] + RELAUNCH + lines[wait + 1:]


def assemble(walkthroughs, source):
    name = source.name[: -len(".in")]
    lines = source.read_text(encoding="utf-8").split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    out = []
    noticed = False
    for number, line in enumerate(lines, 1):
        if not noticed and not line.startswith("# options:"):
            out += [n.format(name=name) for n in NOTICE]
            noticed = True
        match = re.fullmatch(r"@stages (\d+)-(\d+)", line.strip())
        if line.startswith("@") and not match:
            raise RuleError(f'{source}:{number}: unknown directive "{line}" (only "@stages FIRST-LAST")')
        if not match:
            out.append(line)
            continue
        first, last = int(match.group(1)), int(match.group(2))
        if not 1 <= first <= last:
            raise RuleError(f"{source}:{number}: no stages {first} to {last}")
        for stage in range(first, last + 1):
            script = walkthroughs / f"stage-{stage:02d}.play"
            if not script.is_file():
                raise RuleError(f"{source}:{number}: no {script.relative_to(walkthroughs.parent.parent)}")
            if out and out[-1] != "":
                out.append("")
            out.append(f"# ---- Stage {stage} (as content/walkthroughs/{script.name} plays it)")
            out += stage_part(script, stage)
    if not noticed:
        out += [n.format(name=name) for n in NOTICE]
    return name + ".play", "\n".join(out) + "\n"


def main():
    parser = argparse.ArgumentParser(description="Assembles the whole-game walkthroughs.")
    parser.add_argument("--check", action="store_true",
                        help="write nothing; fail when a committed walkthrough is out of date")
    parser.add_argument("--walkthroughs", type=Path, default=ROOT / "content" / "walkthroughs",
                        help="the walkthroughs folder (its sources/ holds the .in files)")
    args = parser.parse_args()
    walkthroughs = args.walkthroughs.resolve()
    sources = sorted((walkthroughs / "sources").glob("*.in"))
    if not sources:
        print(f"assemble-endings: no sources in {walkthroughs / 'sources'}", file=sys.stderr)
        return 2
    stale = []
    for source in sources:
        try:
            name, text = assemble(walkthroughs, source)
        except RuleError as error:
            print(f"assemble-endings: {error}", file=sys.stderr)
            return 2
        target = walkthroughs / name
        old = target.read_text(encoding="utf-8") if target.is_file() else None
        if old == text:
            continue
        if args.check:
            stale.append(name)
            diff = difflib.unified_diff((old or "").split("\n"), text.split("\n"),
                                        f"{name} (committed)", f"{name} (assembled)", lineterm="", n=1)
            print("\n".join(list(diff)[:40]))
        else:
            target.write_text(text, encoding="utf-8")
            print(f"wrote {target}")
    if stale:
        print(f"{', '.join(stale)} differ from what the stage walkthroughs assemble: run "
              "/usr/bin/python3 tools/assemble-endings.py and commit the result", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
