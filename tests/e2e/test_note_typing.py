"""Typing a note in the real window while the cards advance by themselves."""

import json
import unittest

from xvfb_session import DEFAULT_SETTINGS, STEP_TIMEOUT, session, settings_with_index, wait_for

EDITOR_FILL = "#12121A"
# A column through the right half of the card, where the editor's hint never reaches.
PROBE_X = 1000
# Long enough to reach the editor and type before the first automatic step.
INTERVAL = 10.0
ADVANCING = DEFAULT_SETTINGS.replace('"auto_scroll": false', '"auto_scroll": true')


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


class NoteTyping(unittest.TestCase):
    def test_typing_survives_an_automatic_step(self):
        run = self.enterContext(session(ADVANCING))
        notes_path = run.directory / "comments.json"

        def notes():
            try:
                return json.loads(notes_path.read_text(encoding="utf-8"))["notes"]
            except (FileNotFoundError, ValueError, KeyError):
                return None

        # The note box lies below the fold: scroll the card to its end.
        run.xdotool("mousemove", "--window", run.window_id, str(PROBE_X), "400")
        run.xdotool("click", "--repeat", "12", "--delay", "20", "5")
        centre = wait_for(lambda: editor_centre(run.screenshot()), STEP_TIMEOUT, 0.2)
        self.assertIsNotNone(centre, "no note editor in view")
        run.xdotool("mousemove", "--window", run.window_id, str(PROBE_X), str(centre))
        run.xdotool("click", "1")
        run.xdotool("type", "--delay", "30", "ab")
        wait_for(lambda: notes() == {"Hola": "ab"}, STEP_TIMEOUT)
        self.assertEqual(notes(), {"Hola": "ab"})

        # The first automatic step comes ten seconds after the start.
        stepped = wait_for(lambda: run.settings_text() == settings_with_index(1, ADVANCING),
                           INTERVAL + STEP_TIMEOUT, 0.1)
        self.assertTrue(stepped, run.settings_text())
        # Still focused: "s" goes into the next card's note instead of shuffling.
        run.xdotool("type", "--delay", "30", "s")
        expected = {"Hola": "ab", "Buenos días": "s"}
        wait_for(lambda: notes() == expected, STEP_TIMEOUT)
        self.assertEqual(notes(), expected)
        self.assertEqual(run.settings_text(), settings_with_index(1, ADVANCING))


if __name__ == "__main__":
    unittest.main()
