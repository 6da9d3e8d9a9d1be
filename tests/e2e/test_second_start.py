"""A second start on the same files hands over to the program already running there.

Two copies on one data folder would each keep and write their own notes, the later
write dropping what was typed in the other; so the second start brings the running
window to the front and ends, or, when the running one cannot be reached, ends
without a window and says why.
"""

import fcntl
import re
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

from window_manager import Openbox
from note_editor import focus_note_editor
from xvfb_session import STEP_TIMEOUT, XvfbServer, copy_program, session, wait_for

HANDED_OVER = "Dravelo is already running; its window was brought to the front.\n"


def start_again(directory, server):
    """One more start of the program in `directory`, run to its end."""
    # A running program that hangs is waited for up to ten seconds, and more
    # on a busy machine.
    return subprocess.run([str(directory / "dravelo")], cwd=directory, env=server.environment(),
                          stdin=subprocess.DEVNULL, capture_output=True, text=True,
                          timeout=3 * STEP_TIMEOUT)


def window_state(run):
    """Whether the window is minimised, and whether the manager has made it the active one."""
    hidden = "_NET_WM_STATE_HIDDEN" in run.properties("_NET_WM_STATE")
    active = re.search(r"window id # (0x[0-9a-f]+)", run.tool("xprop", "-root", "_NET_ACTIVE_WINDOW"))
    return hidden, active is not None and int(active.group(1), 16) == int(run.window_id)


class SecondStart(unittest.TestCase):
    def test_brings_the_running_window_to_the_front_and_a_killed_one_blocks_nothing(self):
        run = self.enterContext(session(window_manager=Openbox))

        def type_note(text, expected):
            self.assertTrue(focus_note_editor(run), "no note editor in view")
            run.xdotool("type", "--delay", "30", text)
            wait_for(lambda: run.notes() == expected, STEP_TIMEOUT)
            self.assertEqual(run.notes(), expected)

        def state_once(expected):
            return wait_for(lambda: (s := window_state(run)) == expected and s, STEP_TIMEOUT) or window_state(run)

        type_note("ab", {"Hola": "ab"})
        run.xdotool("windowminimize", "--sync", run.window_id)
        self.assertEqual(state_once((True, False)), (True, False), "minimised and inactive")

        second = start_again(run.directory, run.server)
        self.assertEqual((second.returncode, second.stdout, second.stderr), (0, HANDED_OVER, ""))
        self.assertIsNone(run.process.poll(), "the running program ended")
        self.assertEqual(state_once((False, True)), (False, True), "restored and active")
        self.assertEqual(run.search("--class", "^Dravelo$"), run.window_id, "one window only")
        self.assertEqual(run.notes(), {"Hola": "ab"})
        type_note("c", {"Hola": "abc"})

        # A crash leaves the socket file; the next start replaces it.
        run.process.kill()
        run.process.wait(timeout=STEP_TIMEOUT)
        self.assertTrue((run.directory / "dravelo.socket").exists())
        run.start()
        type_note("d", {"Hola": "abcd"})  # the notes were read: the letter goes after them
        second = start_again(run.directory, run.server)
        self.assertEqual((second.returncode, second.stdout, second.stderr), (0, HANDED_OVER, ""))

    def test_a_running_program_that_cannot_be_reached_keeps_a_second_start_from_opening(self):
        work = Path(tempfile.mkdtemp(prefix="dravelo-e2e-"))
        self.addCleanup(shutil.rmtree, work, ignore_errors=True)
        app = copy_program(work)
        server = XvfbServer()
        self.addCleanup(server.stop)
        server.start()

        # A holder of the lock that listens nowhere, like a copy that could not
        # make its socket.
        with open(app / "dravelo.lock", "w") as lock:
            fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
            second = subprocess.Popen([str(app / "dravelo")], cwd=app, env=server.environment(),
                                      stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                      stderr=subprocess.PIPE, text=True)
            self.addCleanup(second.kill)
            # Launched from a menu, nobody reads standard error: a small window says why.
            box = wait_for(lambda: message_box(server), 3 * STEP_TIMEOUT, 0.2)
            self.assertTrue(box, "no window told why")
            box_id, width = box
            self.assertLess(width, 1200, "its lines fit the screen")
            self.assertIsNone(second.poll(), "it waits until the message is read")
            subprocess.run(["xdotool", "windowfocus", "--sync", box_id, "key", "Return"],
                           env=server.environment(), check=True, timeout=STEP_TIMEOUT)
            out, err = second.communicate(timeout=STEP_TIMEOUT)
        self.assertNotEqual(second.returncode, 0)
        self.assertEqual(out, "")
        self.assertRegex(err, rf"^Error: Dravelo is already running on {re.escape(str(app))} "
                              r"but cannot be reached \(cannot connect to .*dravelo\.socket: "
                              r"No such file or directory\); .*\n$")
        self.assertFalse((app / "settings.json").exists(), "it drew a frame")


def message_box(server):
    """The id and width of a window titled Dravelo, if one is shown: with no program
    window on the screen, that is the message's."""
    tree = subprocess.run(["xwininfo", "-root", "-tree"], env=server.environment(), capture_output=True,
                          text=True, timeout=STEP_TIMEOUT).stdout
    found = re.search(r'(0x[0-9a-f]+) "Dravelo": \(.*\)\s+(\d+)x\d+', tree)
    return (found.group(1), int(found.group(2))) if found else None


if __name__ == "__main__":
    unittest.main()
