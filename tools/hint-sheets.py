#!/usr/bin/python3
"""Contact sheets of every hint and answer page, as the player sees them in the window.

For each stage of the room the sweep starts a game in the state the stage starts from (the developer's stage
skip), opens the hint board on every hint of the stage's events with the `hint N` command, turns
its pages, opens its answer where it has one and turns those too, taking a screenshot of every
page. The pictures go onto contact sheets of 4 x 2 pages, each labelled with the hint or answer,
the page and the screen its camera shows.

Usage: tools/hint-sheets.py [--build DIR] [--out DIR] [--lang CODE] [--window WxH]
                            [--only N,N,...] [--jobs J]
Needs xvfb-run and PIL. The pictures are for review; they are not committed.
"""

import argparse
import json
import os
import re
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

ROOT = Path(__file__).resolve().parent.parent
TEMPLATES = ROOT / "content" / "templates"
FPS = 60
# The page is on screen this long; the picture is taken 1.3 s in, once a staged object (the
# carpet turning back, about 0.9 s) has settled.
PAGE_SECONDS = 1.6
SHOT_OFFSET = 1.3
# Hints whose pages depend on the state: the pages the sweep's state shows. Hint 28 shows pages 1
# to 4 while the big diamond is in the safe, and page 5 alone while it is out and not put back.
SHOWN_PAGES = {28: (0, 4)}
TITLE = [
    ("wait", 4.0),
    ("tap", "UICanvas/TitleUI/TitleButtons/StartButton"),
    ("wait", 2.0),
]


def stage_events():
    """The events each stage raises, from the developer's stage table: {stage: [events]}."""
    text = (ROOT / "game" / "devtools" / "StageTable.cpp").read_text()
    stages = {}
    for no, body in re.findall(r"\be(\d+)\[\] = \{([^}]*)\}", text):
        stages[int(no)] = [int(e) for e in body.split(",") if e.strip()]
    return stages


def pages_of(template):
    data = json.loads(template.read_text())
    screens = data["components"][0].get("m_ScreenNo", [])
    pages = [c["name"] for c in data.get("children", []) if c["name"].startswith("Page")]
    return pages, screens


def hint_plan(only):
    """{stage: hints}: each hint opened in the state before the stage that raises its event (the
    stage skip's button N leaves stage N done; 0 is a new game)."""
    stage_of = {}
    for stage, events in stage_events().items():
        for e in events:
            stage_of.setdefault(e, stage)
    hints = sorted(int(p.stem[4:]) for p in (TEMPLATES / "Hint").glob("Hint*.json"))
    if only:
        hints = [h for h in hints if h in only]
    plan = {}
    for h in hints:
        # Hint 0 is shown once the order list has run out: at the last stage.
        stage = stage_of[h] - 1 if h in stage_of else (max(stage_of.values()) if h == 0 else 0)
        plan.setdefault(stage, []).append(h)
    return plan


class Script:
    """A play script with the game time of each command, to time the screenshots."""

    def __init__(self):
        self.lines = []
        self.frames = 0
        self.shots = []  # (file, seconds, label)

    def add(self, command, arg=None):
        if command == "wait":
            self.lines.append(f"wait {arg}")
            self.frames += round(arg * FPS)
        else:
            self.lines.append(f"{command} {arg}" if arg is not None else command)
            # A tap runs one frame; the stage skip two (the board's frame and the tap's).
            self.frames += 2 if command == "stage" else 1

    def page(self, file, label):
        self.shots.append((file, self.frames / FPS + SHOT_OFFSET, label))
        self.add("wait", PAGE_SECONDS)


def build_script(stage, hints, shots_dir):
    s = Script()
    for c, a in TITLE:
        s.add(c, a)
    if stage > 0:
        s.add("stage", stage)
        s.add("tap", "UICanvas/TitleUI/TitleButtons/LoadButton")
        s.add("wait", 2.0)
    for h in hints:
        pages, screens = pages_of(TEMPLATES / "Hint" / f"Hint{h}.json")
        first, last = SHOWN_PAGES.get(h, (0, len(pages)))
        s.add("hint", h)
        for i in range(first, last):
            screen = screens[i] if i < len(screens) else "?"
            s.page(shots_dir / f"hint{h:02d}-p{i + 1}.png",
                   f"Hint {h} p{i + 1}/{len(pages)} screen {screen}")
            if i + 1 < last:
                s.add("tap", "//HintRightButton")
        answer = TEMPLATES / "Answer" / f"Answer{h}.json"
        if answer.exists():
            s.add("tap", "//HintAnswerButton")
            apages, ascreens = pages_of(answer)
            for i, _ in enumerate(apages):
                screen = ascreens[i] if i < len(ascreens) else "?"
                s.page(shots_dir / f"hint{h:02d}-z-answer-p{i + 1}.png",
                       f"Answer {h} p{i + 1}/{len(apages)} screen {screen}")
                if i + 1 < len(apages):
                    s.add("tap", "//HintRightButton")
        s.add("tap", "//HintCloseButton")
        s.add("wait", 0.5)
    return s


def run(args, stage, hints, work):
    shots_dir = work / "pages"
    s = build_script(stage, hints, shots_dir)
    play = work / f"stage-{stage:02d}.play"
    play.write_text("\n".join(s.lines) + "\n")
    cmd = ["xvfb-run", "-a", "-s", "-screen 0 2600x2600x24", str(Path(args.build) / "escape"),
           "--hidden", "--offline", "--window", args.window, "--debug", "--ads", "off",
           "--lang", args.lang, "--content", str(ROOT / "content"),
           "--store", str(work / f"stage-{stage:02d}.db"), "--play", str(play)]
    for file, seconds, _ in s.shots:
        cmd += ["--screenshot", str(file), "--after", f"{seconds:.3f}"]
    env = dict(os.environ, ALSOFT_DRIVERS="null")
    done = subprocess.run(cmd, env=env, capture_output=True, text=True)
    if done.returncode != 0:
        print(f"stage {stage}: the window ended with {done.returncode}:\n{done.stderr}",
              file=sys.stderr)
    return [(file, label) for file, _, label in s.shots]


def sheets(pages, out, lang, window):
    cols, rows = 4, 2
    w, h = (int(v) for v in window.split("x"))
    scale = min(1.0, 400 / max(w, h)) if max(w, h) > 1200 else 0.5
    tw, th = int(w * scale), int(h * scale)
    label_h = 22
    font = ImageFont.load_default()
    made = []
    for n in range(0, len(pages), cols * rows):
        sheet = Image.new("RGB", (cols * tw, rows * (th + label_h)), "white")
        draw = ImageDraw.Draw(sheet)
        for i, (file, label) in enumerate(pages[n:n + cols * rows]):
            x, y = (i % cols) * tw, (i // cols) * (th + label_h)
            draw.text((x + 4, y + 4), label, fill="black", font=font)
            if file.exists():
                sheet.paste(Image.open(file).convert("RGB").resize((tw, th)), (x, y + label_h))
            else:
                draw.text((x + 4, y + label_h + 20), "no picture", fill="red", font=font)
        name = out / f"hints-{lang}-{window}-{n // (cols * rows) + 1:02d}.png"
        sheet.save(name)
        made.append(name)
    return made


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--build", default=str(ROOT / "build"))
    p.add_argument("--out", default="/tmp/hint-sheets")
    p.add_argument("--lang", default="en")
    p.add_argument("--window", default="540x960")
    p.add_argument("--only", default="", help="hint numbers, comma-separated")
    p.add_argument("--jobs", type=int, default=3)
    p.add_argument("--keep", action="store_true", help="keep every page's picture in OUT/pages")
    args = p.parse_args()
    only = {int(v) for v in args.only.split(",") if v.strip()}
    out = Path(args.out)
    out.mkdir(parents=True, exist_ok=True)
    plan = hint_plan(only)
    with tempfile.TemporaryDirectory() as tmp:
        work = out if args.keep else Path(tmp)
        (work / "pages").mkdir(parents=True, exist_ok=True)
        with ThreadPoolExecutor(max_workers=args.jobs) as pool:
            results = list(pool.map(lambda item: run(args, item[0], item[1], work),
                                    sorted(plan.items())))
        pages = sorted((pg for r in results for pg in r), key=lambda pg: pg[0].name)
        for name in sheets(pages, out, args.lang, args.window):
            print(name)


if __name__ == "__main__":
    main()
