"""Typing notes in the real window: while the cards advance by themselves, and one long
enough to wrap."""

import unittest

from note_editor import LINE_HEIGHT, TEXT_TOP, focus_note_editor
from xvfb_session import DEFAULT_SETTINGS, STEP_TIMEOUT, session, settings_with_index, wait_for

# Long enough to reach the editor and type before the first automatic step.
INTERVAL = 10.0
ADVANCING = DEFAULT_SETTINGS.replace('"auto_scroll": false', '"auto_scroll": true')
# Three lines or so in the editor of the window as it first opens.
LONG_NOTE = ("Se usa por la manana hasta el mediodia y tambien como saludo general cuando uno "
             "entra en una tienda o en una oficina, por la tarde se dice buenas tardes y por la "
             "noche buenas noches.")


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

    def test_a_long_note_wraps_and_a_click_finds_its_second_line(self):
        run = self.enterContext(session(DEFAULT_SETTINGS))

        box = focus_note_editor(run)
        self.assertTrue(box, "no note editor in view")
        run.xdotool("type", "--delay", "20", LONG_NOTE)
        wait_for(lambda: run.notes() == {"Hola": LONG_NOTE}, STEP_TIMEOUT)
        self.assertEqual(run.notes(), {"Hola": LONG_NOTE}, "stored as typed, without line breaks")

        # The left margin beside the second line: the cursor goes to that line's start.
        left, top = box[0], box[1]
        second_line = top + TEXT_TOP + LINE_HEIGHT + LINE_HEIGHT // 2
        run.xdotool("mousemove", "--window", run.window_id, str(left + 4), str(second_line))
        run.xdotool("click", "1")
        run.xdotool("type", "--delay", "30", "X")

        def note_with_x():
            note = (run.notes() or {}).get("Hola", "")
            return note if "X" in note else None

        note = wait_for(note_with_x, STEP_TIMEOUT)
        self.assertTrue(note, run.notes())
        at = note.index("X")
        self.assertEqual(note[:at] + note[at + 1:], LONG_NOTE)
        # After the first line's words, at the start of a word well before the end.
        self.assertGreater(at, 20, note)
        self.assertLess(at, len(LONG_NOTE) - 20, note)
        self.assertEqual(note[at - 1], " ", note)


if __name__ == "__main__":
    unittest.main()
