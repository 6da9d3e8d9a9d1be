"""A folder that refuses writes while the program runs: the note is kept, shown unsaved and saved later."""

import os
import unittest

from note_editor import focus_note_editor
from xvfb_session import STEP_TIMEOUT, session, wait_for


def warning_pixels(shot):
    """How many pixels show the warning's red, which nothing else on this card uses."""
    count = 0
    for offset in range(0, len(shot.pixels) - 2, 3):
        r, g, b = shot.pixels[offset], shot.pixels[offset + 1], shot.pixels[offset + 2]
        count += r > 150 and g < 120 and b < 120
    return count


class FailedSave(unittest.TestCase):
    def test_a_refused_save_is_shown_retried_and_made_at_close(self):
        run = self.enterContext(session(ordinary_user=True))
        folder = run.directory
        self.addCleanup(os.chmod, folder, 0o755)

        def type_and_wait(text, notes):
            run.xdotool("type", "--delay", "30", text)
            wait_for(lambda: run.notes() == notes, STEP_TIMEOUT)
            self.assertEqual(run.notes(), notes)

        def wait_for_warning(shown):
            seen = wait_for(lambda: (warning_pixels(run.screenshot()) > calm + 20) == shown, STEP_TIMEOUT, 0.2)
            self.assertTrue(seen, "the warning should show" if shown else "the warning should be gone")

        self.assertTrue(focus_note_editor(run), "no note editor in view")
        type_and_wait("ab", {"Hola": "ab"})
        calm = warning_pixels(run.screenshot())

        os.chmod(folder, 0o555)
        run.xdotool("type", "--delay", "30", "c")
        wait_for_warning(True)
        self.assertEqual(run.notes(), {"Hola": "ab"}, "nothing could be written")

        # The next change saves everything typed meanwhile and takes the warning away.
        os.chmod(folder, 0o755)
        type_and_wait("d", {"Hola": "abcd"})
        wait_for_warning(False)

        # Refused again; closing the window makes the last attempt.
        os.chmod(folder, 0o555)
        run.xdotool("type", "--delay", "30", "e")
        wait_for_warning(True)
        os.chmod(folder, 0o755)
        self.assertEqual(run.end("close"), 0)
        self.assertEqual(run.notes(), {"Hola": "abcde"})


if __name__ == "__main__":
    unittest.main()
