#!/usr/bin/env python3
"""Takes the screenshots of docs/screenshots from the built program.

Each picture comes from a fresh copy of the program on an Xvfb of its own, as the
real-window tests run it: the normal layout in English and in Spanish at
1200 × 800, the narrow window at 640 × 480, the full-screen layout under openbox
on a 1600 × 1000 screen, a search that finds nothing, the side panel scrolled
down to the listening options, and practice: a card's front, its back with the
grades, and the summary after a month of practice.

Usage: take_screenshots.py [--binary build/dravelo] [--out docs/screenshots]
"""

import argparse
import json
import os
import random
import sys
from datetime import date, timedelta
from pathlib import Path

REPOSITORY = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(REPOSITORY / "tests" / "e2e"))
from window_manager import Openbox  # noqa: E402
from xvfb_session import DEFAULT_SETTINGS, STEP_TIMEOUT, session, wait_for  # noqa: E402

SPANISH = DEFAULT_SETTINGS.replace('"ui_language": "English"', '"ui_language": "Spanish"')
FULLSCREEN_BUTTON = (40, 599)  # the side panel's full-screen button in a 1200 × 800 window
PRACTICE_BUTTON = (120, 647)  # just under it


def save(run, path):
    # The pointer away from the window, so that nothing shows hovered.
    run.xdotool("mousemove", "0", "0")
    run.settled_screenshot()
    run.tool("import", "-window", run.window_id, str(path))
    print(path)


def month_of_practice():
    """practice.json after a month of daily practice that ended with today's ten new cards,
    so that nothing is left to ask: the summary shows."""
    catalog = json.loads((REPOSITORY / "assets" / "catalog.json").read_text(encoding="utf-8"))["expressions"]
    today = date.today()
    chance = random.Random(20261215)
    cards, log = {}, []
    for n, expression in enumerate(catalog[:70]):
        first = n >= 60  # the last ten were new today
        last = today if first else today - timedelta(days=chance.randint(1, 20))
        due = today + timedelta(days=chance.randint(1, 14))
        stability = max(1.0, (due - last).days + chance.random())
        cards[expression["spanish"]] = {"spanish_to_english": {
            "stability": round(stability, 4), "difficulty": round(chance.uniform(3, 8), 4),
            "last_review": last.isoformat(), "due": due.isoformat(),
            "reviews": 1 if first else chance.randint(2, 6), "lapses": 0}}
        if not first:
            for _ in range(chance.randint(1, 3)):
                day = today - timedelta(days=chance.randint(1, 29))
                grade = 1 if chance.random() < 0.13 else chance.choice((2, 3, 3, 3, 4))
                log.append({"date": day.isoformat(), "spanish": expression["spanish"],
                            "direction": "spanish_to_english", "grade": grade,
                            "elapsed_days": chance.randint(1, 9)})
        else:
            log.append({"date": today.isoformat(), "spanish": expression["spanish"],
                        "direction": "spanish_to_english", "grade": 3, "elapsed_days": 0})
    log.sort(key=lambda line: line["date"])
    return json.dumps({"version": 1, "new_per_day": 10, "direction": "spanish_to_english",
                       "cards": cards, "log": log}, ensure_ascii=False, indent=2)


def open_practice(run):
    run.xdotool("mousemove", "--window", run.window_id, *map(str, PRACTICE_BUTTON))
    run.xdotool("click", "1")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", default=str(REPOSITORY / "build" / "dravelo"))
    parser.add_argument("--out", default=str(REPOSITORY / "docs" / "screenshots"))
    args = parser.parse_args()
    os.environ["DRAVELO_BINARY"] = args.binary
    out = Path(args.out)

    with session() as run:
        save(run, out / "normal-english.png")
    with session(SPANISH) as run:
        save(run, out / "normal-spanish.png")
    with session() as run:
        run.xdotool("windowsize", run.window_id, "640", "480")
        if run.wait_for_geometry((640, 480)) != (640, 480):
            raise RuntimeError("the window did not become 640 × 480")
        save(run, out / "narrow.png")
    with session() as run:
        run.xdotool("mousemove", "--window", run.window_id, "120", "400")
        run.xdotool("click", "--repeat", "10", "--delay", "20", "5")  # the wheel, downwards
        save(run, out / "listening-options.png")
    with session(window_manager=Openbox) as run:
        run.xdotool("mousemove", "--window", run.window_id, *map(str, FULLSCREEN_BUTTON))
        run.xdotool("click", "1")
        screen = wait_for(lambda: run.geometry() == (1600, 1000), STEP_TIMEOUT)
        if not screen:
            raise RuntimeError("the window did not go full screen")
        save(run, out / "fullscreen.png")
    with session() as run:
        open_practice(run)
        save(run, out / "practice-front.png")
        run.press("space")
        save(run, out / "practice-back.png")
    with session(files={"practice.json": month_of_practice()}) as run:
        open_practice(run)
        save(run, out / "practice-done.png")
    with session(SPANISH) as run:
        run.xdotool("mousemove", "--window", run.window_id, "1000", "84")
        run.xdotool("click", "1")
        run.xdotool("type", "--delay", "30", "zzz")
        run.settled_screenshot()
        run.tool("import", "-window", run.window_id, str(out / "empty-search.png"))
        print(out / "empty-search.png")


if __name__ == "__main__":
    main()
