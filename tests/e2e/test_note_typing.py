"""Typing a note in the real window while the cards advance by themselves."""

import time
import unittest

from note_editor import focus_note_editor
from xvfb_session import DEFAULT_SETTINGS, STEP_TIMEOUT, session, settings_with_index, wait_for

# The shortest interval: typing spans two of them and more.
INTERVAL = 5.0
ADVANCING = (DEFAULT_SETTINGS.replace('"auto_scroll": false', '"auto_scroll": true')
             .replace('"auto_scroll_interval": 10.0', f'"auto_scroll_interval": {INTERVAL}'))
WORDS = "uno dos tres cuatro cinco seis siete ocho nueve diez".split()
# The central area's title: nothing there takes a click.
TITLE = (300, 45)


class NoteTyping(unittest.TestCase):
    def test_a_note_typed_over_several_intervals_stays_on_its_card(self):
        run = self.enterContext(session(ADVANCING))
        self.assertTrue(focus_note_editor(run), "no note editor in view")
        started = time.monotonic()
        for word in WORDS:
            run.xdotool("type", "--delay", "30", word + " ")
            time.sleep(1.2)
        self.assertGreater(time.monotonic() - started, 2 * INTERVAL)
        # "s" goes into the note too, not to the shuffle.
        run.xdotool("type", "--delay", "30", "s")
        expected = {"Hola": " ".join(WORDS) + " s"}
        wait_for(lambda: run.notes() == expected, STEP_TIMEOUT)
        self.assertEqual(run.notes(), expected)
        self.assertEqual(run.settings_text(), settings_with_index(0, ADVANCING), "still on its card")

        # Once the editor lets go, the cards advance again, a whole interval later.
        run.xdotool("mousemove", "--window", run.window_id, *map(str, TITLE))
        run.xdotool("click", "1")
        let_go = time.monotonic()
        stepped = wait_for(lambda: run.settings_text() == settings_with_index(1, ADVANCING),
                           INTERVAL + STEP_TIMEOUT, 0.1)
        self.assertTrue(stepped, run.settings_text())
        self.assertGreater(time.monotonic() - let_go, INTERVAL - 1.0)
        self.assertEqual(run.notes(), expected)


if __name__ == "__main__":
    unittest.main()
