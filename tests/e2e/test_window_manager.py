"""The real program under a real window manager: placement, full screen, size limits.

Xvfb alone obeys every request as it comes, so these only mean something with a
manager (openbox) in between, as on a desktop.
"""

import re
import unittest

from window_manager import Openbox
from xvfb_session import (DOUBLED_RESOURCES, DOUBLED_SCREEN, SCREEN, STEP_TIMEOUT, session,
                          wait_for)

WINDOW_FILL = "#0D0D12"
SIDE_PANEL_FILL = "#12121A"
BUTTON_FACE = "#3C3C3C"

# Points, checked against screenshots: the left part of the side
# panel's full-screen button, clear of its label.
FULLSCREEN_BUTTON = (40, 599)


def screen_size(screen):
    return tuple(int(n) for n in screen.split("x")[:2])


def openbox_session():
    return session(window_manager=Openbox)


class Placement(unittest.TestCase):
    def test_window_manager_places_the_window(self):
        run = self.enterContext(openbox_session())
        hints = run.properties("WM_NORMAL_HINTS")
        self.assertNotRegex(hints, r"(user|program) specified location")
        # Openbox's own spot for it: the frame in the top-left corner (the program
        # would have it in the middle of the screen).
        x, y, _, _ = run.rectangle()
        left, _, top, _ = frame_extents(run)
        self.assertEqual((x - left, y - top), (0, 0), hints)


    def test_a_scale_too_large_for_the_screen_opens_the_window_on_it(self):
        # 1200 × 800 points at scale 2 are 2400 × 1600 pixels: more than the screen.
        screen = "1920x1080x24"
        with session(window_manager=Openbox, screen=screen, env={"GDK_SCALE": "2"}) as run:
            x, y, width, height = run.rectangle()
            left, right, top, bottom = frame_extents(run)
            screen_width, screen_height = screen_size(screen)
            self.assertGreaterEqual((width, height), (1280, 960), "never below the minimum")
            self.assertGreaterEqual(x - left, 0)
            self.assertGreaterEqual(y - top, 0)
            self.assertLessEqual(x + width + right, screen_width, "the frame is on screen")
            self.assertLessEqual(y + height + bottom, screen_height, "the frame is on screen")
            self.assertGreater(width, 1800, "as large as fits")


class FullScreen(unittest.TestCase):
    def test_covers_the_screen_and_escape_restores_the_previous_size(self):
        # At the natural size, and on a desktop at twice it, where each point is 2 × 2 pixels.
        for scale, screen, resources in ((1, SCREEN, None), (2, DOUBLED_SCREEN, DOUBLED_RESOURCES)):
            with self.subTest(scale=scale), session(window_manager=Openbox, screen=screen,
                                                    resources=resources) as run:
                self.check_full_screen_and_back(run, scale, screen_size(screen))

    def check_full_screen_and_back(self, run, scale, screen):
        def pixels(x, y):
            return x * scale, y * scale

        # A size of the user's own, so that going back to the opening size is no restore.
        before = pixels(1100, 760)
        button = pixels(*FULLSCREEN_BUTTON)
        run.xdotool("windowsize", run.window_id, *map(str, before))
        self.assertEqual(run.wait_for_geometry(before), before)
        self.assertTrue(wait_for(lambda: run.screenshot().pixel(*button) == BUTTON_FACE,
                                 STEP_TIMEOUT, 0.2),
                        f"no full-screen button at {button}")
        placed = run.rectangle()

        run.click_at(*button)
        full_screen = ((0, 0, *screen), True)
        self.assertEqual(wait_for_state(run, full_screen), full_screen)
        # The full-screen layout, drawn to the screen's corners: no side panel.
        corners = {pixels(20, 500): WINDOW_FILL, (screen[0] - 10, screen[1] - 10): WINDOW_FILL}
        self.assert_shows(run, corners, screen)

        run.press("Escape")
        self.assertEqual(wait_for_state(run, (placed, False)), (placed, False))
        self.assert_shows(run, {pixels(8, 500): SIDE_PANEL_FILL, pixels(230, 700): SIDE_PANEL_FILL,
                                pixels(250, 700): WINDOW_FILL,
                                (before[0] - 10, before[1] - 10): WINDOW_FILL}, before)

    def assert_shows(self, run, expected, size):
        """The window's picture has `size` and the colours `expected` at their points."""
        def sampled():
            shot = run.screenshot()
            return (shot.width, shot.height), {point: shot.pixel(*point) for point in expected}

        # The frame for the new size may still be on its way to the screen.
        wanted = (size, expected)
        self.assertEqual(wait_for(lambda: (s := sampled()) == wanted and s, STEP_TIMEOUT, 0.2)
                         or sampled(), wanted)


class SizeLimits(unittest.TestCase):
    def test_never_smaller_than_640_by_480(self):
        run = self.enterContext(openbox_session())
        # Each request in turn, each dimension alone and both at once.
        cases = (((300, 200), (640, 480)), ((500, 900), (640, 900)), ((1000, 300), (1000, 480)))
        for requested, expected in cases:
            with self.subTest(requested=requested):
                run.xdotool("windowsize", run.window_id, *map(str, requested))
                self.assertEqual(run.wait_for_geometry(expected), expected)


def window_state(run):
    """Where the window is inside its frame, and whether the manager has it in full screen."""
    return run.rectangle(), "_NET_WM_STATE_FULLSCREEN" in run.properties("_NET_WM_STATE")


def wait_for_state(run, expected):
    """The window's state once it is `expected`, or the state it still has on time-out."""
    return (wait_for(lambda: (state := window_state(run)) == expected and state, STEP_TIMEOUT)
            or window_state(run))


def frame_extents(run):
    """Left, right, top and bottom of the frame the window manager drew around the window."""
    text = run.properties("_NET_FRAME_EXTENTS")
    match = re.search(r"= (\d+), (\d+), (\d+), (\d+)$", text.strip())
    if match is None:
        raise AssertionError(f"no frame extents: {text}")
    return tuple(int(n) for n in match.groups())


if __name__ == "__main__":
    unittest.main()
