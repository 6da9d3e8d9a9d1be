"""An installed program cannot write beside itself: its files go to the user's data folder."""

import shutil
import stat
import subprocess
import tempfile
import unittest
from pathlib import Path

from xvfb_session import (DEFAULT_SETTINGS, STEP_TIMEOUT, XvfbServer, copy_program, settings_with_index,
                          stop_process, unwritable_tree, wait_for)


class DataFolder(unittest.TestCase):
    def test_files_go_to_the_private_xdg_folder(self):
        work = Path(tempfile.mkdtemp(prefix="dravelo-e2e-"))
        self.addCleanup(shutil.rmtree, work, ignore_errors=True)
        app = copy_program(work)
        home = work / "home"
        home.mkdir()
        command = self.enterContext(unwritable_tree(work, app, [home])) + [str(app / "dravelo")]

        server = XvfbServer()
        self.addCleanup(server.stop)
        server.start()
        env = server.environment()
        env["HOME"] = str(home)
        env.pop("XDG_DATA_HOME", None)
        process = subprocess.Popen(command, cwd=app, env=env, stdin=subprocess.DEVNULL,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(stop_process, process)

        data = home / ".local" / "share" / "dravelo"
        settings = data / "settings.json"
        written = wait_for(lambda: settings.exists() or process.poll() is not None, STEP_TIMEOUT)
        self.assertTrue(written and settings.exists(), f"no settings.json in {data}")
        self.assertEqual(settings.read_text(encoding="utf-8"), DEFAULT_SETTINGS)
        self.assertEqual(stat.S_IMODE(data.stat().st_mode), 0o700)
        self.assertEqual(sorted(p.name for p in app.iterdir()), ["dravelo"], "nothing beside the program")

        # The program works on from there: a key press is saved in the same folder.
        window = wait_for(lambda: subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--class", "^Dravelo$"], env=env,
            capture_output=True, text=True, timeout=STEP_TIMEOUT).stdout.split(), STEP_TIMEOUT, 0.1)
        self.assertTrue(window, "no window")
        subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], env=env, check=True,
                       timeout=STEP_TIMEOUT)
        subprocess.run(["xdotool", "key", "--window", window[0], "Right"], env=env, check=True,
                       timeout=STEP_TIMEOUT)
        expected = settings_with_index(1)
        wait_for(lambda: settings.read_text(encoding="utf-8") == expected, STEP_TIMEOUT)
        self.assertEqual(settings.read_text(encoding="utf-8"), expected)


if __name__ == "__main__":
    unittest.main()
