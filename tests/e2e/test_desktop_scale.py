"""The program on a desktop drawn at twice the natural size: Xft.dpi 192 on X11.

Every measure of the window is in points, drawn at twice the pixels: its size and
limits, its picture (sharp, not an enlarged one) and where a click lands.
"""

import subprocess
import tempfile
import unittest
from pathlib import Path

from xvfb_session import (DEFAULT_SETTINGS, DOUBLED_RESOURCES, DOUBLED_SCREEN, STEP_TIMEOUT,
                          TOOL_TIMEOUT, Screenshot, session, settings_with_index, wait_for)

# The right part of the Next button at scale 1, clear of its label (checked against
# screenshots).
NEXT_BUTTON = (940, 735)


def doubled_session(**options):
    return session(screen=DOUBLED_SCREEN, resources=DOUBLED_RESOURCES, **options)


def magick(*arguments):
    """What an ImageMagick convert command prints."""
    return subprocess.run(["convert", *map(str, arguments)], capture_output=True, check=True,
                          timeout=TOOL_TIMEOUT).stdout.decode()


def blurred_difference(a, b):
    """The root mean square difference of two pictures of one size, from 0 to 1, both
    softened first: anti-aliasing and hinting at another size fade, where things are counts."""
    return float(magick(a, b, "-blur", "0x2", "-compose", "difference", "-composite",
                        "-evaluate", "pow", "2", "-format", "%[fx:sqrt(mean)]", "info:"))


def edge_energy(picture):
    """The mean squared step in brightness between neighbouring pixels: sharp edges
    make big steps, a blurred picture spreads them over small ones."""
    return float(magick(picture, "-colorspace", "gray", "(", "+clone", "-roll", "+1+0", ")",
                        "-compose", "difference", "-composite", "-evaluate", "pow", "2",
                        "-format", "%[fx:mean]", "info:"))


def settled_picture(run, path):
    """Saves the window's picture once two in a row are the same (the card has faded in)."""
    run.xdotool("mousemove", "0", "0")  # off the window: nothing is lit by the pointer
    shots = []

    def steady():
        shots.append(run.tool("import", "-window", run.window_id, "-depth", "8", "ppm:-",
                              binary=True))
        return len(shots) > 1 and shots[-1] == shots[-2]

    if not wait_for(steady, STEP_TIMEOUT, 0.2):
        raise AssertionError("the window's picture kept changing")
    path.write_bytes(shots[-1])
    return Screenshot(shots[-1])


class WindowSize(unittest.TestCase):
    def test_points_at_the_desktop_scale_unless_the_program_is_told_another(self):
        cases = (
            ("Xft.dpi 192", None, (2400, 1600), (1280, 960)),
            ("DRAVELO_SCALE overrides it", "1", (1200, 800), (640, 480)),
            ("DRAVELO_SCALE between whole numbers", "1.5", (1800, 1200), (960, 720)),
            ("DRAVELO_SCALE that is no number", "large", (2400, 1600), (1280, 960)),
        )
        for name, scale, size, minimum in cases:
            environment = {"DRAVELO_SCALE": scale} if scale else None
            with self.subTest(name), doubled_session(env=environment) as run:
                self.assertEqual(run.geometry(), size)
                hints = run.properties("WM_NORMAL_HINTS")
                self.assertIn(f"program specified minimum size: {minimum[0]} by {minimum[1]}\n",
                              hints)
                # Still placed by the window manager, though resized before it is shown.
                self.assertNotRegex(hints, r"(user|program) specified location")


class Picture(unittest.TestCase):
    def test_the_natural_picture_at_twice_the_size_with_sharp_text(self):
        work = Path(self.enterContext(tempfile.TemporaryDirectory(prefix="dravelo-e2e-")))
        with session(screen=DOUBLED_SCREEN) as run:
            natural = settled_picture(run, work / "natural.ppm")
        with doubled_session() as run:
            doubled = settled_picture(run, work / "doubled.ppm")
        self.assertEqual((natural.width, natural.height), (1200, 800))
        self.assertEqual((doubled.width, doubled.height), (2400, 1600))

        # Halved, the doubled picture shows the natural one: everything in its place,
        # off by no more than a point where a row of labels gathers text widths
        # hinted at another size (moving the whole picture by 2 pixels makes 0.015).
        magick(work / "doubled.ppm", "-filter", "box", "-resize", "50%", work / "halved.ppm")
        self.assertLess(blurred_difference(work / "halved.ppm", work / "natural.ppm"), 0.01)

        # And it is drawn at its pixels, not enlarged: the text of an enlarged natural
        # picture, or of fonts baked for the natural size, has about a third of the edges.
        magick(work / "natural.ppm", "-resize", "200%", work / "enlarged.ppm")
        self.assertGreater(edge_energy(work / "doubled.ppm"),
                           2 * edge_energy(work / "enlarged.ppm"))


class Pointer(unittest.TestCase):
    def test_a_click_at_twice_the_points_pixels_hits_what_the_point_holds(self):
        for scale in (1, 2):
            with self.subTest(scale=scale), doubled_session(
                    env={"DRAVELO_SCALE": str(scale)}) as run:
                x, y = (scale * n for n in NEXT_BUTTON)
                run.click_at(x, y)
                self.assertEqual(run.wait_for_settings_change(DEFAULT_SETTINGS),
                                 settings_with_index(1))


if __name__ == "__main__":
    unittest.main()
