"""The Debian package's program, run from a tree its user cannot write to: it keeps
its notes in the user's data folder."""

import contextlib
import os
import shutil
import stat
import subprocess
import tempfile
import unittest
from pathlib import Path

from note_editor import focus_note_editor
from xvfb_session import STEP_TIMEOUT, TOOL_TIMEOUT, ProgramRun, XvfbServer, unwritable_tree, wait_for


def tree_listing(root):
    return sorted(str(path.relative_to(root)) for path in root.rglob("*"))


class InstalledPackage(unittest.TestCase):
    def test_a_note_is_kept_in_the_data_folder(self):
        for writable_tree in (False, True):
            # A tree its user can write to stands for root running the installed program:
            # /usr/bin is still no place for the notes.
            with self.subTest(writable_tree=writable_tree):
                self.check_note_lands_in_the_data_folder(writable_tree)

    def check_note_lands_in_the_data_folder(self, writable_tree):
        package = os.environ.get("DRAVELO_PACKAGE")
        self.assertTrue(package, "DRAVELO_PACKAGE names no package file (make test builds one)")
        with contextlib.ExitStack() as cleanups:
            work = Path(tempfile.mkdtemp(prefix="dravelo-e2e-"))
            cleanups.callback(shutil.rmtree, work, ignore_errors=True)
            root, home, data_home = work / "root", work / "home", work / "data"
            subprocess.run(["dpkg-deb", "-x", package, str(root)], check=True, timeout=TOOL_TIMEOUT)
            home.mkdir()
            data_home.mkdir()
            installed = tree_listing(root)
            prefix = [] if writable_tree else cleanups.enter_context(
                unwritable_tree(work, root, [home, data_home]))

            server = XvfbServer()
            cleanups.callback(server.stop)
            server.start()
            run = ProgramRun(server, root / "usr" / "bin", data_directory=data_home / "dravelo",
                             logs=work / "logs", command_prefix=prefix,
                             env={"HOME": str(home), "XDG_DATA_HOME": str(data_home)})
            cleanups.callback(run.stop)
            run.start()

            self.assertTrue(focus_note_editor(run), "no note editor in view")
            run.xdotool("type", "--delay", "30", "hasta luego")
            wait_for(lambda: run.notes() == {"Hola": "hasta luego"}, STEP_TIMEOUT)
            self.assertEqual(run.notes(), {"Hola": "hasta luego"}, run.describe_output())
            self.assertEqual(stat.S_IMODE(run.data_directory.stat().st_mode), 0o700)
            self.assertEqual(tree_listing(root), installed, "the program wrote into its installed tree")


if __name__ == "__main__":
    unittest.main()
