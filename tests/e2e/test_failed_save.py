"""A folder that refuses writes while the program runs: the note is kept, shown unsaved and saved later."""

import os
import unittest

from note_editor import focus_note_editor
from xvfb_session import STEP_TIMEOUT, send_close_request, session, wait_for

BUTTON_FACE = "#3C3C3C"


def warning_pixels(shot):
    """How many pixels show the warning's red, which nothing else on this card uses."""
    count = 0
    for offset in range(0, len(shot.pixels) - 2, 3):
        r, g, b = shot.pixels[offset], shot.pixels[offset + 1], shot.pixels[offset + 2]
        count += r > 150 and g < 120 and b < 120
    return count


# Narrower runs of the face are not the question's buttons: the speaker button beside
# the phrase, which its picture cuts into short runs, shows in the frames before the
# question and its shade are drawn.
NARROWEST_BUTTON = 50


def dialog_buttons(shot):
    """Points inside the buttons of the question's row, left to right: with the window
    shaded behind the question, only its buttons keep their face. Read just below their
    top edge, above their captions."""
    faces = [(x, y) for y in range(0, shot.height, 2) for x in range(0, shot.width, 2)
             if shot.pixel(x, y) == BUTTON_FACE]
    if not faces:
        return []
    row = min(y for _, y in faces) + 4
    xs = [x for x in range(shot.width) if shot.pixel(x, row) == BUTTON_FACE]
    runs, start = [], xs[0]
    for before, after in zip(xs, xs[1:] + [None]):
        if after is None or after - before > 1:
            if before - start + 1 >= NARROWEST_BUTTON:
                runs.append(((start + before) // 2, row + 10))
            if after is not None:
                start = after
    return runs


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

    def test_closing_with_a_note_unsaved_asks_and_keeps_the_window(self):
        for choice in ("try again", "quit without saving"):
            with self.subTest(choice), session(ordinary_user=True) as run:
                try:
                    self.close_with_the_folder_read_only(run, choice)
                finally:
                    os.chmod(run.directory, 0o755)

    def close_with_the_folder_read_only(self, run, choice):
        self.assertTrue(focus_note_editor(run), "no note editor in view")
        run.xdotool("type", "--delay", "30", "ab")
        wait_for(lambda: run.notes() == {"Hola": "ab"}, STEP_TIMEOUT)
        os.chmod(run.directory, 0o555)
        run.xdotool("type", "--delay", "30", "c")

        send_close_request(run.server.display, run.window_id)
        run.xdotool("mousemove", "0", "0")
        buttons = wait_for(lambda: len(found := dialog_buttons(run.screenshot())) == 3 and found,
                           STEP_TIMEOUT, 0.2)
        self.assertTrue(buttons, "no question with three choices")
        self.assertIsNone(run.process.poll(), "the window stays while the note is unsaved")
        self.assertEqual(run.notes(), {"Hola": "ab"})

        try_again, _, quit_unsaved = buttons
        if choice == "try again":
            os.chmod(run.directory, 0o755)
        x, y = try_again if choice == "try again" else quit_unsaved
        run.click_at(x, y)
        self.assertEqual(run.exit_status(), 0, "the program did not end" + run.describe_output())
        self.assertEqual(run.notes(), {"Hola": "abc"} if choice == "try again" else {"Hola": "ab"})

if __name__ == "__main__":
    unittest.main()
