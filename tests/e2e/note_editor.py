"""Finding the note editor in the real window and giving it the keyboard."""

from xvfb_session import STEP_TIMEOUT, wait_for

EDITOR_FILL = "#12121A"
# A column through the right half of the card, where the editor's hint never reaches.
PROBE_X = 1000
# Inside the editor's frame, in pixels at the natural size: the margin above its text and
# the height of a line of it.
TEXT_TOP = 8
LINE_HEIGHT = 17


def editor_box(shot):
    """The editor's fill as (left, top, right, bottom): the tallest run of it down the
    probe column, and across that run's middle row; None when no editor shows."""
    best, start = (0, 0, 0), None
    for y in range(shot.height + 1):
        inside = y < shot.height and shot.pixel(PROBE_X, y) == EDITOR_FILL
        if inside and start is None:
            start = y
        elif not inside and start is not None:
            best = max(best, (y - start, start, y))
            start = None
    length, top, bottom = best
    if length < 60:
        return None
    middle = (top + bottom) // 2
    left, right = PROBE_X, PROBE_X
    while left > 0 and shot.pixel(left - 1, middle) == EDITOR_FILL:
        left -= 1
    while right < shot.width and shot.pixel(right, middle) == EDITOR_FILL:
        right += 1
    return left, top, right, bottom


def focus_note_editor(run):
    """Scrolls the card to its end, where the note box lies below the fold, and clicks
    into the editor; its box as editor_box() finds it, or None when no editor came into
    view."""
    def scrolled_to_editor():
        # Scrolls again each time: while the first frames are slow (a cold shader cache
        # under software GL) a scroll sent at once can go unseen.
        run.xdotool("mousemove", "--window", run.window_id, str(PROBE_X), "400")
        run.xdotool("click", "--repeat", "12", "--delay", "20", "5")
        return editor_box(run.screenshot())

    box = wait_for(scrolled_to_editor, STEP_TIMEOUT, 0.2)
    if box is None:
        return None
    run.click_at(PROBE_X, (box[1] + box[3]) // 2)
    return box
