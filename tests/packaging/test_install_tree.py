"""`cmake --install` of the build tree into a staging folder, as a packager runs it."""

import configparser
import os
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

from installation import TIMEOUT, environment, installed_files

PREFIX = "usr"


class InstallTree(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.app_id = environment("DRAVELO_APP_ID")
        cls.version = environment("DRAVELO_VERSION")
        cls.root = Path(tempfile.mkdtemp(prefix="dravelo-install-"))
        cls.addClassCleanup(shutil.rmtree, cls.root, ignore_errors=True)
        subprocess.run(["cmake", "--install", environment("DRAVELO_BUILD_DIR"), "--prefix", "/" + PREFIX],
                       env={**os.environ, "DESTDIR": str(cls.root)}, check=True,
                       stdout=subprocess.DEVNULL, timeout=TIMEOUT)
        cls.prefix = cls.root / PREFIX

    def test_exactly_the_expected_files(self):
        found = sorted(str(p.relative_to(self.root)) for p in self.root.rglob("*") if not p.is_dir())
        expected = sorted(f"{PREFIX}/{path}" for path in installed_files(self.app_id))
        self.assertEqual(found, expected)

    def test_each_png_icon_has_its_size(self):
        for path, side in installed_files(self.app_id).items():
            if side is None:
                continue
            with self.subTest(path):
                result = subprocess.run(["identify", "-format", "%m %w %h", str(self.prefix / path)],
                                        capture_output=True, text=True, timeout=TIMEOUT)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(result.stdout, f"PNG {side} {side}")

    def test_the_installed_program_runs(self):
        result = subprocess.run([str(self.prefix / "bin" / "dravelo"), "--version"],
                                capture_output=True, text=True, timeout=TIMEOUT)
        self.assertEqual((result.returncode, result.stdout), (0, f"dravelo {self.version}\n"))

    def test_the_desktop_entry_names_the_installed_program_and_icon(self):
        entry = configparser.ConfigParser(interpolation=None)
        entry.optionxform = str
        entry.read(self.prefix / "share" / "applications" / f"{self.app_id}.desktop", encoding="utf-8")
        section = entry["Desktop Entry"]
        self.assertTrue((self.prefix / "bin" / section["Exec"]).is_file(), section["Exec"])
        icons = sorted(p.stem for p in (self.prefix / "share" / "icons" / "hicolor").rglob("*.*"))
        self.assertEqual(set(icons), {section["Icon"]})

    def test_appstream_finds_the_launchable_desktop_entry(self):
        # Checks the metainfo against the tree: a launchable whose desktop entry is not
        # installed beside it is a warning, and a warning fails.
        result = subprocess.run(["appstreamcli", "validate-tree", "--no-net", str(self.root)],
                                capture_output=True, text=True, timeout=TIMEOUT)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)


if __name__ == "__main__":
    unittest.main()
