"""The note editor below the card in the real window, and the notes file it saves to."""

import json

from xvfb_session import STEP_TIMEOUT, wait_for

EDITOR_FILL = "#12121A"
# A column through the right half of the card, where the editor's hint never reaches.
PROBE_X = 1000


def editor_centre(shot):
    """The centre of the tallest run of the editor's fill down the probe column."""
    best, start = (0, 0), None
    for y in range(shot.height + 1):
        inside = y < shot.height and shot.pixel(PROBE_X, y) == EDITOR_FILL
        if inside and start is None:
            start = y
        elif not inside and start is not None:
            best = max(best, (y - start, (start + y) // 2))
            start = None
    length, centre = best
    return centre if length >= 60 else None


def click_into_note_editor(run):
    """Scrolls the card to its end, where the note box lies, and clicks into it."""
    run.xdotool("mousemove", "--window", run.window_id, str(PROBE_X), "400")
    run.xdotool("click", "--repeat", "12", "--delay", "20", "5")
    centre = wait_for(lambda: editor_centre(run.screenshot()), STEP_TIMEOUT, 0.2)
    if centre is None:
        raise AssertionError("no note editor in view")
    run.xdotool("mousemove", "--window", run.window_id, str(PROBE_X), str(centre))
    run.xdotool("click", "1")


def saved_notes(directory):
    """The notes in directory/comments.json, or None while there is no whole file."""
    try:
        return json.loads((directory / "comments.json").read_text(encoding="utf-8"))["notes"]
    except (FileNotFoundError, ValueError, KeyError):
        return None
