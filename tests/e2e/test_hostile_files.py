"""The real program started on damaged settings, notes and practice files.

Whatever it finds, it has to open its window on the card, keep the damaged file
under a "<name>.corrupt-<UTC stamp>" name before its first write replaces it,
write nothing outside its own directory, and say so when the export cannot be
written.

Not covered here: a FIFO named like one of the files (reading it would block,
and waiting for a writer is not the program's job). Root reads a file without
read permission anyway: when the tests run as root, the unreadable file's case
runs the program as an ordinary user.
"""

import hashlib
import json
import os
import re
import shutil
import stat
import tempfile
import unittest
from dataclasses import dataclass
from datetime import datetime, timedelta, timezone
from pathlib import Path
from typing import Callable

from side_panel import EXPORT_BUTTON, PANEL_INSIDE, STATUS_BAND
from xvfb_session import (DEFAULT_SETTINGS, STEP_TIMEOUT, ProgramRun, XvfbServer, as_ordinary_user,
                          copy_program, settings_with_index, wait_for)

CARD_FILL = "#1A1A24"
SIDE_PANEL_FILL = "#12121A"
EDITOR_FILL = "#12121A"  # the note editor's frame, when it is under the probe points
STATUS_TEXT = (0x78, 0x78, 0x8C)

# Window coordinates, checked against screenshots of the 1200x800 window.
CARD_ROW = [(x, 300) for x in range(400, 1001, 10)]
PRACTICE_BUTTON = (120, 647)
CARD_INSIDE = (700, 500)
NOTE_EDITOR = [(700, 600), (700, 640)]  # both inside the editor once the card is scrolled down

# A note typed on the first card ("Hola") and how the notes file then reads.
TYPED_LETTER = "q"
NOTES_AFTER_TYPING = '{\n  "notes": {\n    "Hola": "q"\n  }\n}'

BIG = 50 * 1024 * 1024


def describe(path, skip=()):
    """What is at path, for comparing before and after: kind, content, link target, children.

    Files are compared by content and modification time, so a rewrite with the
    same bytes shows too; directories by what they hold.
    """
    info = os.lstat(path)
    if stat.S_ISLNK(info.st_mode):
        return ("link", os.readlink(path))
    if stat.S_ISDIR(info.st_mode):
        return ("dir", {name: describe(path / name, skip)
                        for name in sorted(os.listdir(path)) if path / name not in skip})
    if stat.S_ISREG(info.st_mode):
        try:
            digest = hashlib.sha256(path.read_bytes()).hexdigest()
        except PermissionError:
            digest = None
        return ("file", digest, info.st_size, info.st_mtime_ns)
    return ("other", stat.S_IFMT(info.st_mode))


def logged_grades(path):
    """How many grades practice.json logs; None while it is not a file of grades."""
    try:
        return len(json.loads(path.read_text(encoding="utf-8"))["log"])
    except (OSError, ValueError, KeyError, TypeError, RecursionError):
        return None


def utc_now():
    return datetime.now(timezone.utc).replace(microsecond=0)


def stamp_of(moment):
    return moment.strftime("%Y%m%d-%H%M%S")


# Ways to put a damaged entry at a path; `outside` is a directory beside the program's.

def content(data):
    def make(path, outside):
        path.write_bytes(data)
    return make


def unclosed(opening, item):
    """A file that starts well and is still open after 50 MB of items."""
    def make(path, outside):
        path.write_bytes(opening + item * (BIG // len(item)))
    return make


def directory(path, outside):
    path.mkdir()
    (path / "kept.txt").write_text("whatever the user put here\n")


def symlink_to(data):
    def make(path, outside):
        target = outside / "linked-settings.json"
        target.write_bytes(data)
        path.symlink_to(target)
    return make


def unreadable(data):
    def make(path, outside):
        path.write_bytes(data)
        path.chmod(0)
    return make


def with_earlier_copies(data):
    """The file, and kept copies already taken at every second of the next half-minute."""
    def make(path, outside):
        path.write_bytes(data)
        now = utc_now()
        for second in range(-1, 30):
            stamp = stamp_of(now + timedelta(seconds=second))
            path.with_name(f"{path.name}.corrupt-{stamp}").write_text("an earlier copy\n")
    return make


VALID_SETTINGS = settings_with_index(7).encode()


@dataclass(frozen=True)
class Case:
    name: str
    file: str  # "settings.json", "comments.json" or "practice.json"
    make: Callable
    kept: bool = True  # the entry is unloadable and must be set aside
    settings_after: str = DEFAULT_SETTINGS
    type_note: bool = False
    grade: bool = False  # practise one card, which saves practice.json
    root_reads_it: bool = False  # so the program runs as an ordinary user
    suffix: str = ""


CASES = (
    Case("settings: truncated JSON", "settings.json", content(DEFAULT_SETTINGS[:60].encode())),
    # ED A0 80: a three-byte sequence by shape, but a surrogate, which UTF-8 excludes.
    Case("settings: invalid UTF-8", "settings.json",
         content(DEFAULT_SETTINGS.replace("{", '{\n  "remark": "\xed\xa0\x80",', 1)
                 .encode("latin-1"))),
    Case("settings: 50 MB, never closed", "settings.json",
         unclosed(b'{"active_levels": [', b'"A1", ')),
    Case("settings: 100,000 nested brackets", "settings.json",
         content(b"[" * 100_000 + b"]" * 100_000)),
    Case("settings: a directory", "settings.json", directory),
    Case("settings: symlink to a valid file elsewhere", "settings.json",
         symlink_to(VALID_SETTINGS), kept=False, settings_after=VALID_SETTINGS.decode()),
    Case("settings: symlink to a damaged file elsewhere", "settings.json", symlink_to(b"{broken")),
    Case("settings: a copy kept in the same second already", "settings.json",
         with_earlier_copies(b"{broken"), suffix="-1"),
    Case("settings: no read permission", "settings.json", unreadable(VALID_SETTINGS),
         root_reads_it=True),
    Case("notes: truncated JSON", "comments.json",
         content(b'{\n  "notes": {\n    "Hola": "unfinish'), type_note=True),
    # An overlong encoding of "/".
    Case("notes: invalid UTF-8", "comments.json", content(b'{"notes": {"Hola": "a\xc0\xafb"}}')),
    Case("notes: 50 MB, never closed", "comments.json",
         unclosed(b'{"notes": {', b'"k": "v", ')),
    Case("notes: 100,000 nested brackets", "comments.json",
         content(b'{"notes": {"Hola": ' + b"[" * 100_000 + b"]" * 100_000 + b"}}")),
    Case("notes: a directory", "comments.json", directory, type_note=True),
    Case("practice: truncated JSON", "practice.json",
         content(b'{\n  "version": 1,\n  "new_per_day": 10,\n  "direc'), grade=True),
    Case("practice: 50 MB, never closed", "practice.json",
         unclosed(b'{"version": 1, "log": [', b'{"date": "2026-01-01", "grade": 3}, '), grade=True),
    Case("practice: 100,000 nested brackets", "practice.json",
         content(b'{"version": 1, "cards": ' + b"[" * 100_000 + b"]" * 100_000 + b"}"), grade=True),
)


class Surroundings:
    """The shared display, with a home and temporary directory of the run's own.

    Both lie in the watched tree, so a file the program leaves there counts as
    written outside its directory.
    """

    def __init__(self, server, root):
        self.server = server
        self.root = root

    @property
    def display(self):
        return self.server.display

    def environment(self):
        env = self.server.environment()
        for name in ("XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"):
            env.pop(name, None)
        env["HOME"] = str(self.root / "home")
        env["TMPDIR"] = str(self.root / "tmp")
        return env


class RunFromElsewhere(ProgramRun):
    """The program started from a working directory that is not its own.

    A file it wrongly writes relative to the working directory then shows up as
    a stray instead of passing for one of its own.
    """

    def __init__(self, surroundings, app, working_directory, command_prefix=()):
        super().__init__(surroundings, app, command_prefix=command_prefix)
        self.working_directory = working_directory

    def start(self):
        # The base starts the program in self.directory; every other path it
        # uses was fixed when it was made.
        app, self.directory = self.directory, self.working_directory
        try:
            super().start()
        finally:
            self.directory = app


class HostileFiles(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # One display for every run: the runs come one after another.
        cls.server = XvfbServer()
        cls.addClassCleanup(cls.server.stop)
        cls.server.start()

    def prepare(self, make=None, ordinary_user=False):
        """A fresh program directory in a watched tree; make(app, outside) damages it.
        ordinary_user runs the program without root's rights, owner of its folders."""
        root = Path(tempfile.mkdtemp(prefix="dravelo-hostile-"))
        self.addCleanup(shutil.rmtree, root, ignore_errors=True)
        for name in ("outside", "cwd", "home", "tmp", "box"):
            (root / name).mkdir()
        app = copy_program(root / "box")
        if make:
            make(app, root / "outside")
        prefix = as_ordinary_user(root, [app, root / "home", root / "tmp"]) if ordinary_user else ()
        run = RunFromElsewhere(Surroundings(self.server, root), app, root / "cwd", prefix)
        self.addCleanup(run.stop)
        watched = lambda: describe(root, skip={app, root / "box" / "logs"})  # noqa: E731
        return run, watched

    def finish(self, run, watched_before, watched):
        """Ends the program; it must exit cleanly and have left the watched tree as it was."""
        self.assertEqual(run.end("sigterm"), 0, run.describe_output())
        self.assertEqual(watched(), watched_before, "the program wrote outside its directory")

    def shows_card(self, run):
        def card_visible():
            shot = run.screenshot()
            self.assertEqual((shot.width, shot.height), (1200, 800))
            return sum(shot.pixel(*point) == CARD_FILL for point in CARD_ROW) * 2 > len(CARD_ROW)
        # The card fades in after the first frame.
        self.assertTrue(wait_for(card_visible, STEP_TIMEOUT, 0.2), "no card on screen")

    def assert_kept(self, name, before, after, started, finished, suffix=""):
        """One new "<name>.corrupt-<stamp>" entry, the original itself, stamped during the run."""
        new = [n for n in after if n not in before and n.startswith(name + ".corrupt-")]
        self.assertEqual(len(new), 1, f"kept copies of {name}: {sorted(new)}")
        match = re.fullmatch(re.escape(name) + r"\.corrupt-(\d{8}-\d{6})(-\d+)?", new[0])
        self.assertIsNotNone(match, new[0])
        self.assertEqual(match.group(2) or "", suffix, new[0])
        stamp = datetime.strptime(match.group(1), "%Y%m%d-%H%M%S").replace(tzinfo=timezone.utc)
        self.assertTrue(started <= stamp <= finished, (started, stamp, finished))
        self.assertEqual(after[new[0]], before[name], "the kept copy is not the original")
        return new[0]

    def assert_changed(self, before, after, expected):
        changed = {n for n in before.keys() | after.keys() if before.get(n) != after.get(n)}
        self.assertEqual(changed, set(expected), "unexpected changes in the program's directory")

    def type_note(self, run):
        """Scrolls the card down to its note editor, clicks into it and types one letter."""
        run.xdotool("mousemove", "--window", run.window_id, *map(str, CARD_INSIDE))
        for _ in range(15):
            run.xdotool("click", "5")

        def editor_shown():
            shot = run.screenshot()
            return all(shot.pixel(*point) == EDITOR_FILL for point in NOTE_EDITOR)

        self.assertTrue(wait_for(editor_shown, STEP_TIMEOUT, 0.1),
                        "note editor not scrolled into view")
        run.click_at(*NOTE_EDITOR[0])
        run.xdotool("type", TYPED_LETTER)

    def grade_first_card(self, run):
        """Opens practice, shows the first card's answer and grades it Good."""
        run.click_at(*PRACTICE_BUTTON)
        run.press("space")
        run.press("3")

    def test_damaged_files(self):
        for case in CASES:
            with self.subTest(case.name):
                self.check_case(case)

    def check_case(self, case):
        run, watched = self.prepare(lambda app, outside: case.make(app / case.file, outside),
                                    ordinary_user=case.root_reads_it)
        before = describe(run.directory)[1]
        watched_before = watched()
        started = utc_now()
        run.start()
        self.shows_card(run)
        path = run.directory / case.file
        if case.type_note:
            self.type_note(run)
            saved = lambda: path.is_file() and path.read_text() == NOTES_AFTER_TYPING  # noqa: E731
            self.assertTrue(wait_for(saved, STEP_TIMEOUT), "the typed note was not saved")
        if case.grade:
            self.grade_first_card(run)
            # Practice started empty: the one grade is the whole log.
            self.assertTrue(wait_for(lambda: logged_grades(path) == 1, STEP_TIMEOUT), "the grade was not saved")
        finished = utc_now() + timedelta(seconds=1)  # stamps have whole seconds
        self.finish(run, watched_before, watched)
        after = describe(run.directory)[1]

        settings = run.directory / "settings.json"
        self.assertTrue(settings.is_file() and not settings.is_symlink(),
                        after.get("settings.json"))
        self.assertEqual(settings.read_text(encoding="utf-8"), case.settings_after)
        expected = {"settings.json"}
        if case.type_note or case.grade:
            expected |= {case.file, self.assert_kept(case.file, before, after, started, finished, case.suffix)}
        elif case.file == "settings.json" and case.kept:
            expected.add(self.assert_kept(case.file, before, after, started, finished, case.suffix))
        # Everything else, an unloadable file nothing was saved into included, stays as it was.
        self.assert_changed(before, after, expected)

    def test_export_that_cannot_be_written(self):
        """A directory in the export file's place: the status says so, and nothing is written.

        A first run where the export works gives the status line to tell the two apart.
        """
        def block_export(app, outside):
            # Tomorrow's name too, in case the date turns during the run.
            for day in (0, 1):
                date = (datetime.now(timezone.utc) + timedelta(days=day)).strftime("%Y-%m-%d")
                (app / f"notes_export_{date}.md").mkdir()

        statuses = {}
        for name, make in (("export works", None), ("export blocked", block_export)):
            with self.subTest(name):
                run, watched = self.prepare(make)
                before = describe(run.directory)[1]
                watched_before = watched()
                run.start()
                self.shows_card(run)

                def band():
                    shot = run.screenshot()
                    return [shot.pixel(*point) for point in STATUS_BAND]

                run.xdotool("mousemove", "--window", run.window_id, *map(str, PANEL_INSIDE))
                run.xdotool("click", "--repeat", "10", "--delay", "20", "5")  # the wheel, downwards
                # Panel fill only, before the click.
                self.assertTrue(wait_for(lambda: set(band()) == {SIDE_PANEL_FILL}, STEP_TIMEOUT, 0.1),
                                "the panel did not scroll to its end")
                run.click_at(*EXPORT_BUTTON)
                status = wait_for(lambda: (b := band()) and set(b) != {SIDE_PANEL_FILL} and b,
                                  STEP_TIMEOUT, 0.1)
                self.assertTrue(status, "no status line below the export button")
                # Text in the status colour on the panel: no pixel brighter than the text.
                for colour in set(status):
                    rgb = bytes.fromhex(colour[1:])
                    self.assertTrue(all(c <= limit for c, limit in zip(rgb, STATUS_TEXT)), colour)
                statuses[name] = status
                self.finish(run, watched_before, watched)
                after = describe(run.directory)[1]
                exported = {n for n in after if n.startswith("notes_export_") and n not in before}
                if make is None:
                    self.assertEqual(len(exported), 1, sorted(after))
                    self.assertEqual(after[min(exported)][0], "file")
                    self.assert_changed(before, after, {"settings.json"} | exported)
                else:
                    # The blocking directories still empty, no temporary file left behind.
                    self.assert_changed(before, after, {"settings.json"})
        if len(statuses) == 2:
            self.assertNotEqual(statuses["export blocked"], statuses["export works"],
                                "the blocked export reports what the working one does")


if __name__ == "__main__":
    unittest.main()
