#!/usr/bin/env python3
"""Takes the screenshots of docs/screenshots from the built program.

Each picture comes from a fresh copy of the program on an Xvfb of its own, as the
real-window tests run it: the normal layout in English and in Spanish at
1200 × 800, the narrow window at 640 × 480, the full-screen layout under openbox
on a 1600 × 1000 screen, a search that finds nothing, and the side panel scrolled
down to the listening options.

Usage: take_screenshots.py [--binary build/dravelo] [--out docs/screenshots]
"""

import argparse
import os
import sys
from pathlib import Path

REPOSITORY = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(REPOSITORY / "tests" / "e2e"))
from window_manager import Openbox  # noqa: E402
from xvfb_session import DEFAULT_SETTINGS, STEP_TIMEOUT, session, wait_for  # noqa: E402

SPANISH = DEFAULT_SETTINGS.replace('"ui_language": "English"', '"ui_language": "Spanish"')
FULLSCREEN_BUTTON = (40, 599)  # the side panel's full-screen button in a 1200 × 800 window


def save(run, path):
    # The pointer away from the window, so that nothing shows hovered.
    run.xdotool("mousemove", "0", "0")
    run.settled_screenshot()
    run.tool("import", "-window", run.window_id, str(path))
    print(path)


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
    with session(SPANISH) as run:
        run.xdotool("mousemove", "--window", run.window_id, "1000", "84")
        run.xdotool("click", "1")
        run.xdotool("type", "--delay", "30", "zzz")
        run.settled_screenshot()
        run.tool("import", "-window", run.window_id, str(out / "empty-search.png"))
        print(out / "empty-search.png")


if __name__ == "__main__":
    main()
