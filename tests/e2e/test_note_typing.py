"""Typing a note in the real window while the cards advance by themselves."""

import unittest

from note_editor import focus_note_editor
from xvfb_session import DEFAULT_SETTINGS, STEP_TIMEOUT, session, settings_with_index, wait_for

# Long enough to reach the editor and type before the first automatic step.
INTERVAL = 10.0
ADVANCING = DEFAULT_SETTINGS.replace('"auto_scroll": false', '"auto_scroll": true')


class NoteTyping(unittest.TestCase):
    def test_typing_survives_an_automatic_step(self):
        run = self.enterContext(session(ADVANCING))

        self.assertTrue(focus_note_editor(run), "no note editor in view")
        run.xdotool("type", "--delay", "30", "ab")
        wait_for(lambda: run.notes() == {"Hola": "ab"}, STEP_TIMEOUT)
        self.assertEqual(run.notes(), {"Hola": "ab"})

        # The first automatic step comes ten seconds after the start.
        stepped = wait_for(lambda: run.settings_text() == settings_with_index(1, ADVANCING),
                           INTERVAL + STEP_TIMEOUT, 0.1)
        self.assertTrue(stepped, run.settings_text())
        # Still focused: "s" goes into the next card's note instead of shuffling.
        run.xdotool("type", "--delay", "30", "s")
        expected = {"Hola": "ab", "Buenos días": "s"}
        wait_for(lambda: run.notes() == expected, STEP_TIMEOUT)
        self.assertEqual(run.notes(), expected)
        self.assertEqual(run.settings_text(), settings_with_index(1, ADVANCING))


if __name__ == "__main__":
    unittest.main()
