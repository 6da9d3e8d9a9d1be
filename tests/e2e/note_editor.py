"""Finding the note editor in the real window and giving it the keyboard."""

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


def focus_note_editor(run):
    """Scrolls the card to its end, where the note box lies below the fold, and clicks
    into the editor; False when no editor came into view."""
    def scrolled_to_editor():
        # Scrolls again each time: while the first frames are slow (a cold shader cache
        # under software GL) a scroll sent at once can go unseen.
        run.xdotool("mousemove", "--window", run.window_id, str(PROBE_X), "400")
        run.xdotool("click", "--repeat", "12", "--delay", "20", "5")
        return editor_centre(run.screenshot())

    centre = wait_for(scrolled_to_editor, STEP_TIMEOUT, 0.2)
    if centre is None:
        return False
    run.xdotool("mousemove", "--window", run.window_id, str(PROBE_X), str(centre))
    run.xdotool("click", "1")
    return True
