"""Rows of phrases brought in: by the command line, dropped on the window, pasted from
the clipboard; and the learner's phrases exported and read back the same."""

import json
import os
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

from side_panel import MY_PHRASES_EXPORT_BUTTON, PANEL_INSIDE, PASTE_ROWS_BUTTON
from xvfb_session import STEP_TIMEOUT, TOOL_TIMEOUT, copy_program, session, wait_for

HERE = Path(__file__).resolve().parent
# Phrases no catalog entry has, one with a level and a category of its own.
ROWS = ("Ni modo, mañana será\tOh well, tomorrow then\n"
        "Échale ganas al examen\tGive the exam your all\tA2\n"
        "La neta del planeta\tThe honest truth\tB1\tJerga\n")
SPANISH = ["Ni modo, mañana será", "Échale ganas al examen", "La neta del planeta"]


def import_rows(program, *arguments):
    """The program's --import, without any display."""
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    return subprocess.run([str(program), "--import", *arguments], env=env, capture_output=True,
                          stdin=subprocess.DEVNULL, timeout=STEP_TIMEOUT, text=True)


def stored_phrases(directory):
    """The phrases in phrases.json, or None while there is no readable file."""
    try:
        return json.loads((Path(directory) / "phrases.json").read_text(encoding="utf-8"))["expressions"]
    except (FileNotFoundError, ValueError, KeyError):
        return None


def stored_spanish(directory):
    phrases = stored_phrases(directory)
    return [p["spanish"] for p in phrases] if phrases is not None else None


def click_at_panel_foot(run, point, done):
    """Scrolls the side panel to its end and clicks at `point` there until `done()`:
    a scroll that comes before the window's first frames may go unseen."""
    def attempt():
        run.xdotool("mousemove", "--window", run.window_id, *map(str, PANEL_INSIDE))
        run.xdotool("click", "--repeat", "15", "--delay", "20", "5")  # the wheel, downwards
        run.settled_screenshot()
        run.click_at(*point)
        return wait_for(done, 1.0, 0.1)
    return wait_for(attempt, STEP_TIMEOUT, 0)


class PhraseImport(unittest.TestCase):
    def setUp(self):
        self.work = Path(tempfile.mkdtemp(prefix="dravelo-import-"))
        self.addCleanup(shutil.rmtree, self.work, ignore_errors=True)
        self.rows = self.work / "rows.tsv"
        self.rows.write_text(ROWS, encoding="utf-8")

    def wait_for_stored(self, directory, spanish):
        found = wait_for(lambda: stored_spanish(directory) == spanish, STEP_TIMEOUT, 0.1)
        self.assertTrue(found, f"phrases.json holds {stored_spanish(directory)}")

    def add_on_enter(self, run, before):
        """Waits for the preview to replace the card, then adds with Enter."""
        self.assertTrue(wait_for(lambda: self.preview_drawn(run, before), STEP_TIMEOUT, 0.2),
                        "no preview drawn")
        self.assertIsNone(stored_phrases(run.directory), "saved before the add")
        run.press("Return")
        self.wait_for_stored(run.directory, SPANISH)

    @staticmethod
    def preview_drawn(run, before):
        """Whether the central area changed from `before`: the card gave way."""
        shot = run.settled_screenshot()
        return any(shot.pixel(x, y) != before.pixel(x, y)
                   for x in range(300, 1200, 20) for y in range(20, 800, 20))

    def test_the_command_line_imports_and_the_window_shows_the_phrases(self):
        app = copy_program(self.work)
        bad = self.work / "bad.tsv"
        bad.write_text(ROWS + "Sin inglés\t\n", encoding="utf-8")
        result = import_rows(app / "dravelo", str(bad))
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertIn(f"{bad}:4: no English meaning\n", result.stderr)
        self.assertFalse((app / "phrases.json").exists(), "a refused line adds nothing")

        result = import_rows(app / "dravelo", str(self.rows))
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stdout, f"Added 3 phrases to {app / 'phrases.json'}:\n"
                         + "".join(f"  {s}\n" for s in SPANISH))
        self.assertEqual(stored_spanish(app), SPANISH)
        text = (app / "phrases.json").read_text(encoding="utf-8")

        with session(files={"phrases.json": text}) as run:
            # The running program holds the folder: a second import waits for it to end.
            other = self.work / "other.tsv"
            other.write_text("Otra frase más\tOne more phrase\n", encoding="utf-8")
            result = import_rows(run.binary, str(other))
            self.assertEqual(result.returncode, 1)
            self.assertIn("Dravelo is running on ", result.stderr)
            self.assertEqual((run.directory / "phrases.json").read_text(encoding="utf-8"), text)
            # What the window exports, it has.
            exported = run.directory / "my_phrases.tsv"
            self.assertTrue(click_at_panel_foot(run, MY_PHRASES_EXPORT_BUTTON, exported.exists),
                            "no export")
            lines = exported.read_text(encoding="utf-8").splitlines()
            self.assertEqual([line.split("\t")[0] for line in lines[1:]], SPANISH)

    def test_a_file_dropped_on_the_window_is_previewed_and_added(self):
        with session() as run:
            before = run.settled_screenshot()
            x, y, width, height = run.rectangle()
            drop = subprocess.run(
                ["/usr/bin/python3", str(HERE / "xdnd_source.py"), run.server.display,
                 run.window_id, str(x + width // 2), str(y + height // 2), str(self.rows)],
                capture_output=True, text=True, timeout=TOOL_TIMEOUT, stdin=subprocess.DEVNULL)
            self.assertEqual(drop.returncode, 0, drop.stderr)
            self.add_on_enter(run, before)

    def test_rows_pasted_from_the_clipboard_are_previewed_and_added(self):
        with session() as run:
            # xsel stays behind to serve the clipboard until the display ends.
            subprocess.run(["xsel", "--clipboard", "--input"], input=ROWS.encode(),
                           env=run.server.environment(), check=True, timeout=TOOL_TIMEOUT)
            before = run.settled_screenshot()
            self.assertTrue(click_at_panel_foot(run, PASTE_ROWS_BUTTON,
                                                lambda: self.preview_drawn(run, before)),
                            "no preview drawn")
            self.add_on_enter(run, before)

    def test_exported_phrases_read_back_the_same(self):
        app = copy_program(self.work)
        result = import_rows(app / "dravelo", str(self.rows))
        self.assertEqual(result.returncode, 0, result.stderr)
        original = stored_phrases(app)
        # Examples, quotes and a line break inside a field go out and come back.
        original[0]["examples"] = [["Dijo: \"ni modo\"\ny se fue.", "He said \"oh well\"\nand left."],
                                   ["Ni modo, otra vez será.", "Oh well, some other time."]]
        text = json.dumps({"version": 1, "expressions": original}, ensure_ascii=False, indent=2)
        with session(files={"phrases.json": text}) as run:
            exported = run.directory / "my_phrases.tsv"
            self.assertTrue(click_at_panel_foot(run, MY_PHRASES_EXPORT_BUTTON, exported.exists),
                            "no export")
            (self.work / "again").mkdir()
            again = copy_program(self.work / "again")
            result = import_rows(again / "dravelo", str(exported))
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertEqual(stored_phrases(again), original)


if __name__ == "__main__":
    unittest.main()
