"""The Debian package that `make package` builds: its control fields, dependencies and files."""

import os
import re
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

from installation import TIMEOUT, environment, installed_files


def run(*command):
    return subprocess.run(list(command), check=True, capture_output=True, text=True,
                          timeout=TIMEOUT).stdout


def owners(sonames):
    """For each library file name, the installed Debian packages holding such a file."""
    # One query for all: dpkg reads its whole database for each.
    result = subprocess.run(["dpkg", "--search", *(f"*/{name}" for name in sonames)],
                            capture_output=True, text=True, timeout=TIMEOUT)
    found = {name: set() for name in sonames}
    for line in result.stdout.splitlines():
        packages, _, path = line.partition(": ")
        name = path.rpartition("/")[2]
        if name in found:
            found[name] |= {package.split(":")[0] for package in packages.split(", ")}
    return found


class DebianPackage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.package = environment("DRAVELO_PACKAGE")
        cls.app_id = environment("DRAVELO_APP_ID")
        cls.version = environment("DRAVELO_VERSION")

    def field(self, name):
        return run("dpkg-deb", "--field", self.package, name).strip()

    def test_control_fields(self):
        architecture = run("dpkg", "--print-architecture").strip()
        for name, expected in (("Package", "dravelo"), ("Version", self.version),
                               ("Architecture", architecture), ("Section", "education")):
            with self.subTest(name):
                self.assertEqual(self.field(name), expected)
        for name in ("Maintainer", "Homepage", "Description"):
            with self.subTest(name):
                self.assertNotEqual(self.field(name), "")

    def test_depends_on_the_package_of_every_linked_library(self):
        depends = {re.match(r"[^\s(]+", item.strip()).group()
                   for item in re.split(r"[,|]", self.field("Depends")) if item.strip()}
        self.assertTrue(any(name.startswith("libsdl2") for name in depends), depends)
        work = Path(tempfile.mkdtemp(prefix="dravelo-package-"))
        self.addCleanup(shutil.rmtree, work, ignore_errors=True)
        run("dpkg-deb", "-x", self.package, str(work))
        dynamic = run("readelf", "--dynamic", str(work / "usr" / "bin" / "dravelo"))
        needed = re.findall(r"\(NEEDED\)\s+Shared library: \[(.+)\]", dynamic)
        self.assertIn("libSDL2-2.0.so.0", needed)
        for soname, found in owners(needed).items():
            with self.subTest(soname):
                self.assertTrue(found, f"no installed package holds {soname}")
                self.assertTrue(found & depends, f"none of {sorted(found)} in Depends: {sorted(depends)}")

    def test_the_files_and_their_modes(self):
        listing = {}
        for line in run("dpkg-deb", "--contents", self.package).splitlines():
            mode, owner, _size, _date, _time, path = line.split(maxsplit=5)
            if not mode.startswith("d"):
                listing[path] = (mode, owner)
        expected = {f"./usr/{path}": ("-rwxr-xr-x" if path.startswith("bin/") else "-rw-r--r--", "root/root")
                    for path in installed_files(self.app_id)}
        self.assertEqual(listing, expected)

    def test_lintian_finds_neither_an_error_nor_a_warning(self):
        report = subprocess.run(["lintian", "--pedantic", "--display-info", self.package],
                                capture_output=True, text=True, timeout=5 * TIMEOUT)
        tags = [line for line in report.stdout.splitlines() if re.match(r"[EWIPX]: ", line)]
        self.assertEqual([line for line in tags if line[0] in "EW"], [], report.stdout)
        self.assertEqual(tags, [], "a remark to explain or mend")

    def test_the_program_is_hardened(self):
        work = Path(tempfile.mkdtemp(prefix="dravelo-package-"))
        self.addCleanup(shutil.rmtree, work, ignore_errors=True)
        run("dpkg-deb", "-x", self.package, str(work))
        # Its exit status counts checks that Debian 12's own flags do not ask for either.
        report = subprocess.run(["hardening-check", str(work / "usr" / "bin" / "dravelo")], capture_output=True,
                                text=True, timeout=TIMEOUT).stdout
        for feature in ("Position Independent Executable", "Stack protected", "Fortify Source functions",
                        "Read-only relocations", "Immediate binding"):
            with self.subTest(feature):
                self.assertRegex(report, rf"{feature}: yes")

    def test_packing_again_gives_the_same_bytes(self):
        """Dated by the last commit, the package's files and its archive do not depend on
        when it was made."""
        build = Path(self.package).parent
        work = Path(tempfile.mkdtemp(prefix="dravelo-package-"))
        self.addCleanup(shutil.rmtree, work, ignore_errors=True)
        epoch = run("git", "-C", str(build), "log", "-1", "--format=%ct").strip()
        subprocess.run(["cpack", "-G", "DEB", "-B", str(work)], cwd=build, check=True, capture_output=True,
                       env={**os.environ, "SOURCE_DATE_EPOCH": epoch}, timeout=5 * TIMEOUT)
        again = work / Path(self.package).name
        self.assertEqual(again.read_bytes(), Path(self.package).read_bytes())


if __name__ == "__main__":
    unittest.main()
