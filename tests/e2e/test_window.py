"""The real program in a real window: identity, keys, colours, settings file, exit."""

import json
import os
import re
import shutil
import subprocess
import tempfile
import time
import unittest
from datetime import datetime, timezone
from pathlib import Path

from xvfb_session import (DEFAULT_SETTINGS, STEP_TIMEOUT, TOOL_TIMEOUT, copy_program,
                          settings_with_index, session, wait_for)

CATALOG_SIZE = 587
ICON = Path(__file__).resolve().parents[2] / "assets" / "icon.png"
WINDOW_FILL = "#0D0D12"
SIDE_PANEL_FILL = "#12121A"
SEPARATOR = "#2A2A3A"
BUTTON_FACE = "#3C3C3C"
BUTTON_FACE_HOVERED = "#464646"
TEXT = (0xF5, 0xF5, 0xFA)
# Around the title "Dravelo" in the top bar, with nothing else in it (checked against
# screenshots).
TITLE_AREA = (244, 12, 450, 58)  # left, top, right, bottom


class WithoutDisplay(unittest.TestCase):
    def test_reports_one_error_line_and_exits_1(self):
        work = tempfile.mkdtemp(prefix="dravelo-e2e-")
        self.addCleanup(shutil.rmtree, work, ignore_errors=True)
        app = copy_program(work)
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR")}
        result = subprocess.run([str(app / "dravelo")], cwd=app, env=env, capture_output=True,
                                stdin=subprocess.DEVNULL, timeout=STEP_TIMEOUT)
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stdout, b"")
        lines = result.stderr.decode("utf-8", errors="replace").splitlines()
        self.assertEqual(len(lines), 1, lines)
        self.assertTrue(lines[0].startswith("Error: "), lines)
        self.assertTrue(result.stderr.endswith(b"\n"), result.stderr)


class Window(unittest.TestCase):
    def test_title_and_class(self):
        run = self.enterContext(session())
        self.assertEqual(run.search("--name", "^Dravelo$"), run.window_id)
        properties = run.properties("WM_NAME", "_NET_WM_NAME", "WM_CLASS")
        self.assertIn('WM_NAME(STRING) = "Dravelo"', properties)
        self.assertIn('_NET_WM_NAME(UTF8_STRING) = "Dravelo"', properties)
        self.assertIn('WM_CLASS(STRING) = "Dravelo", "Dravelo"', properties)

    def test_icon_is_the_picture_of_the_icon_file(self):
        run = self.enterContext(session())
        # xprop reads 250,000 bytes of a property unless told otherwise; this one has 262,152.
        text = run.tool("xprop", "-id", run.window_id, "-len", "1000000", "-f", "_NET_WM_ICON", "32c",
                        "_NET_WM_ICON")
        self.assertTrue(text.startswith("_NET_WM_ICON(CARDINAL) = "), text[:200])
        values = [int(value) for value in text.split("=", 1)[1].split(",")]
        rgba = subprocess.run(["convert", str(ICON), "-depth", "8", "rgba:-"], capture_output=True,
                              check=True, timeout=TOOL_TIMEOUT).stdout
        pixels = [a << 24 | r << 16 | g << 8 | b for r, g, b, a in zip(*[iter(rgba)] * 4)]
        self.assertEqual(values[:2], [256, 256])
        self.assertEqual(len(values), 2 + len(pixels))
        differing = [at for at, (got, wanted) in enumerate(zip(values[2:], pixels)) if got != wanted]
        self.assertEqual(differing[:10], [], "pixels differing from the icon file")

    def test_initial_size_and_size_hints(self):
        run = self.enterContext(session())
        self.assertEqual(run.geometry(), (1200, 800))
        hints = run.properties("WM_NORMAL_HINTS")
        self.assertRegex(hints, r"program specified minimum size: 640 by 480\n")
        # The window manager places the window.
        self.assertNotRegex(hints, r"(user|program) specified location")

    def test_colours_of_side_panel_and_central_area(self):
        run = self.enterContext(session())
        # Empty spots away from the text and the corners, and the panel's edge line.
        expected = {
            (8, 500): SIDE_PANEL_FILL,
            (120, 790): SIDE_PANEL_FILL,
            (230, 700): SIDE_PANEL_FILL,
            (239, 400): SEPARATOR,  # the line along the panel's inner edge
            (300, 790): WINDOW_FILL,
            (1100, 790): WINDOW_FILL,
            (1190, 500): WINDOW_FILL,
        }

        def sampled():
            shot = run.screenshot()
            self.assertEqual((shot.width, shot.height), (1200, 800))
            return {point: shot.pixel(*point) for point in expected}

        # The frame that wrote settings.json may still be on its way to the screen.
        colours = wait_for(lambda: (s := sampled()) == expected and s, STEP_TIMEOUT, 0.2) or sampled()
        self.assertEqual(colours, expected)

    def test_text_is_its_colour_laid_over_the_fill_by_glyph_coverage(self):
        # The font atlas reaches the screen as coverage: each pixel of the title lies on
        # the way from the fill to the text colour, with solid strokes and soft edges. A
        # texture read with the wrong channels draws the glyphs' boxes or tints them.
        run = self.enterContext(session())
        shot = run.settled_screenshot()
        fill = tuple(bytes.fromhex(WINDOW_FILL[1:]))
        left, top, right, bottom = TITLE_AREA
        off_the_way, solid, edge = [], 0, 0
        for y in range(top, bottom):
            for x in range(left, right):
                colour = tuple(bytes.fromhex(shot.pixel(x, y)[1:]))
                share = (colour[0] - fill[0]) / (TEXT[0] - fill[0])
                if any(abs(c - (f + share * (t - f))) > 2 for c, f, t in zip(colour, fill, TEXT)):
                    off_the_way.append(((x, y), shot.pixel(x, y)))
                solid += share > 0.95
                edge += 0.05 < share < 0.95
        self.assertEqual(off_the_way[:10], [])
        self.assertGreater(solid, 30)
        self.assertGreater(edge, 100)


class Pointer(unittest.TestCase):
    # Where the pointer goes on each button, and a spot of its face clear of the label.
    BUTTONS = {
        "Previous": ((549, 735), (475, 720)),
        "Next": ((890, 735), (815, 720)),
        "Fullscreen": ((120, 599), (22, 588)),
    }
    EMPTY_SPOT = (300, 790)

    def test_a_button_shows_the_pointer_over_it_and_not_once_it_leaves(self):
        run = self.enterContext(session())

        def faces():
            shot = run.screenshot()
            return {name: shot.pixel(*spot) for name, (_, spot) in self.BUTTONS.items()}

        # The pointer moves the way a person moves it: no button is pressed on the way,
        # and it comes back to buttons it has left.
        path = (None, "Next", None, "Previous", "Fullscreen", "Next", "Previous", None)
        for step, over in enumerate(path):
            with self.subTest(step=step, over=over):
                point = self.BUTTONS[over][0] if over else self.EMPTY_SPOT
                run.xdotool("mousemove", "--window", run.window_id, *map(str, point))
                expected = {name: BUTTON_FACE_HOVERED if name == over else BUTTON_FACE
                            for name in self.BUTTONS}
                shown = wait_for(lambda: (f := faces()) == expected and f, STEP_TIMEOUT, 0.1)
                self.assertEqual(shown or faces(), expected)

    def test_a_slider_dragged_past_the_windows_edge_follows_the_pointer(self):
        run = self.enterContext(session())
        left, top, _, _ = run.rectangle()

        def interval():
            return json.loads(run.settings_text())["auto_scroll_interval"]

        def move(x, y):
            run.xdotool("mousemove", str(left + x), str(top + y))

        # Window points beyond the edges; the rail runs from 16 to 116 at height 491.
        cases = (("past the left edge", (-40, 491), 5.0),
                 ("above the window, right of the rail", (160, -40), 60.0))
        for name, (x, y), expected in cases:
            with self.subTest(name):
                before = interval()
                move(66, 491)  # the rail's middle, away from either end's value
                run.xdotool("mousedown", "1")
                try:
                    # The value is saved as it changes, the button still held.
                    self.assertTrue(wait_for(lambda: interval() != before, STEP_TIMEOUT), before)
                    move(x, y)
                    self.assertTrue(wait_for(lambda: interval() == expected, STEP_TIMEOUT),
                                    interval())
                finally:
                    run.xdotool("mouseup", "1")


class SettingsFile(unittest.TestCase):
    def test_default_file_after_first_frame(self):
        run = self.enterContext(session())
        self.assertEqual(run.settings_path.read_bytes(), DEFAULT_SETTINGS.encode())

    def test_arrow_keys_move_the_saved_index(self):
        # Left from the first card wraps round to the last one.
        for key, index in (("Right", 1), ("Left", CATALOG_SIZE - 1)):
            with self.subTest(key=key), session() as run:
                run.press(key)
                expected = settings_with_index(index)
                self.assertEqual(run.wait_for_settings_change(DEFAULT_SETTINGS), expected)
                # One press is one step, not more.
                time.sleep(0.3)
                self.assertEqual(run.settings_text(), expected)

    def test_sigterm_or_close_exits_0_without_writing(self):
        for how in ("sigterm", "close"):
            with self.subTest(how), session() as run:
                time.sleep(0.3)  # a few frames pass with nothing to save
                before = run.settings_path.stat()
                self.assertEqual(run.end(how), 0, run.describe_output())
                after = run.settings_path.stat()
                self.assertEqual((after.st_ino, after.st_mtime_ns),
                                 (before.st_ino, before.st_mtime_ns))
                self.assertEqual(run.settings_text(), DEFAULT_SETTINGS)

    def test_saved_values_restored_and_written_back_canonically(self):
        restored = DEFAULT_SETTINGS.replace(
            '"ui_language": "English"', '"ui_language": "Spanish"').replace(
            '"show_translation": true', '"show_translation": false').replace(
            '"auto_scroll_interval": 10.0', '"auto_scroll_interval": 15.5')
        cases = (
            ("index 5", settings_with_index(5), settings_with_index(5), 5),
            ("unknown key, other order",
             '{"index": 3, "favourite_colour": "green", "auto_scroll_interval": 15.5,'
             ' "show_translation": false, "ui_language": "Spanish", "auto_scroll": false,'
             ' "active_levels": ["A1", "A2", "B1", "B2"], "show_transcription": true}',
             settings_with_index(3, restored), 3),
        )
        for name, seeded, canonical, index in cases:
            with self.subTest(name), session(seeded) as run:
                self.assertEqual(run.settings_text(), canonical)
                # The program really stands on the saved card: the next one follows it.
                run.press("Right")
                self.assertEqual(run.wait_for_settings_change(canonical),
                                 settings_with_index(index + 1, canonical))

    def test_corrupt_file_kept_aside_and_replaced(self):
        started = datetime.now(timezone.utc).replace(microsecond=0)
        run = self.enterContext(session("{broken"))
        finished = datetime.now(timezone.utc)
        self.assertEqual(run.settings_path.read_bytes(), DEFAULT_SETTINGS.encode())
        kept = sorted(p for p in os.listdir(run.directory) if p.startswith("settings.json."))
        self.assertEqual(len(kept), 1, kept)
        match = re.fullmatch(r"settings\.json\.corrupt-(\d{8}-\d{6})", kept[0])
        self.assertIsNotNone(match, kept[0])
        stamp = datetime.strptime(match.group(1), "%Y%m%d-%H%M%S").replace(tzinfo=timezone.utc)
        self.assertTrue(started <= stamp <= finished, (started, stamp, finished))
        self.assertEqual((run.directory / kept[0]).read_bytes(), b"{broken")


if __name__ == "__main__":
    unittest.main()
