"""Typing notes in the real window: while the cards advance by themselves, and one long
enough to wrap."""

import subprocess
import time
import unittest

from note_editor import LINE_HEIGHT, TEXT_TOP, focus_note_editor
from side_panel import EXPORT_BUTTON, PANEL_INSIDE
from xvfb_session import DEFAULT_SETTINGS, STEP_TIMEOUT, session, settings_with_index, wait_for

# The shortest interval: typing spans two of them and more.
INTERVAL = 5.0
ADVANCING = (DEFAULT_SETTINGS.replace('"auto_scroll": false', '"auto_scroll": true')
             .replace('"auto_scroll_interval": 10.0', f'"auto_scroll_interval": {INTERVAL}'))
WORDS = "uno dos tres cuatro cinco seis siete ocho nueve diez".split()
# The central area's title: nothing there takes a click.
TITLE = (300, 45)
# Three lines or so in the editor of the window as it first opens.
LONG_NOTE = ("Se usa por la manana hasta el mediodia y tambien como saludo general cuando uno "
             "entra en una tienda o en una oficina, por la tarde se dice buenas tardes y por la "
             "noche buenas noches.")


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
        run.click_at(*TITLE)
        let_go = time.monotonic()
        stepped = wait_for(lambda: run.settings_text() == settings_with_index(1, ADVANCING),
                           INTERVAL + STEP_TIMEOUT, 0.1)
        self.assertTrue(stepped, run.settings_text())
        self.assertGreater(time.monotonic() - let_go, INTERVAL - 1.0)
        self.assertEqual(run.notes(), expected)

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
        run.click_at(left + 4, second_line)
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

    def test_emoji_typed_and_pasted_are_kept_in_the_notes_and_the_export(self):
        run = self.enterContext(session(DEFAULT_SETTINGS))
        self.assertTrue(focus_note_editor(run), "no note editor in view")
        # A key of its own for the emoji, as a keyboard layout with it has: xdotool would
        # otherwise remap a key for it just while typing, a change the program can miss.
        run.tool("xmodmap", "-e", "keycode 254 = U1F600")
        time.sleep(0.5)
        run.xdotool("type", "--delay", "30", "a😀b")
        wait_for(lambda: run.notes() == {"Hola": "a😀b"}, STEP_TIMEOUT)
        self.assertEqual(run.notes(), {"Hola": "a😀b"}, "typed")

        # Copied in another program: the X clipboard holds it, and Ctrl+V pastes it.
        subprocess.run(["xsel", "--clipboard", "--input"], input="👍 ❤️".encode(), env=run.server.environment(),
                       check=True, timeout=STEP_TIMEOUT)
        run.xdotool("key", "--delay", "100", "ctrl+v")  # held as a person holds it
        expected = {"Hola": "a😀b👍 ❤️"}
        wait_for(lambda: run.notes() == expected, STEP_TIMEOUT)
        self.assertEqual(run.notes(), expected, "pasted")
        self.assertNotIn("\ufffd", run.notes()["Hola"])
        self.assertNotIn("\0", run.notes()["Hola"])

        run.xdotool("mousemove", "--window", run.window_id, *map(str, PANEL_INSIDE))
        run.xdotool("click", "--repeat", "10", "--delay", "20", "5")  # the wheel, downwards
        time.sleep(0.5)
        run.click_at(*EXPORT_BUTTON)
        exports = wait_for(lambda: list(run.directory.glob("notes_export_*.md")), STEP_TIMEOUT)
        self.assertTrue(exports, "no export written")
        self.assertIn("a😀b👍 ❤️", exports[0].read_text(encoding="utf-8"))


if __name__ == "__main__":
    unittest.main()
