"""A copy of the program on a display of its own, driven the way a person would.

Each session starts its own Xvfb, copies the program into a fresh directory
(the program keeps its files beside its executable) and runs it there.
Every wait is bounded, and leaving the session stops the program and the
server even when the test fails half-way.
"""

import contextlib
import ctypes
import ctypes.util
import json
import os
import re
import select
import shutil
import signal
import subprocess
import tempfile
import time
from pathlib import Path

# Long enough for a first frame with software GL on a busy two-core machine,
# short enough that a hung program fails the test instead of stalling it.
STEP_TIMEOUT = 10.0
TOOL_TIMEOUT = 10.0
SCREEN = "1600x1000x24"
# A desktop drawn at twice the natural size, with room for the window at twice the pixels.
DOUBLED_SCREEN = "3000x2000x24"
DOUBLED_RESOURCES = "Xft.dpi:\t192\n"

# The file as the program writes it after the first frame of a fresh start.
DEFAULT_SETTINGS = """{
  "ui_language": "English",
  "show_transcription": true,
  "show_translation": true,
  "active_levels": [
    "A1",
    "A2",
    "B1",
    "B2"
  ],
  "auto_scroll": false,
  "auto_scroll_interval": 10.0,
  "index": 0
}"""


def program_binary():
    """The built program: CTest passes it in; by hand the default build tree is used."""
    configured = os.environ.get("DRAVELO_BINARY")
    if configured:
        return Path(configured)
    return Path(__file__).resolve().parents[2] / "build" / "dravelo"


def settings_with_index(index, text=DEFAULT_SETTINGS):
    """The canonical text with another index: a key press changes nothing else."""
    changed, count = re.subn(r'"index": \d+', f'"index": {index}', text)
    assert count == 1, "no index in the settings text"
    return changed


def wait_for(probe, timeout, interval=0.05):
    """Polls until probe() returns something truthy; returns it, or None on time-out."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() >= deadline:
            return None
        time.sleep(interval)


def stop_process(process, grace=5.0):
    """Asks politely, then insists; never leaves the child behind."""
    if process.poll() is not None:
        return
    process.send_signal(signal.SIGTERM)
    try:
        process.wait(timeout=grace)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait(timeout=grace)


class Screenshot:
    """An RGB picture read from ImageMagick's binary PPM."""

    def __init__(self, ppm):
        tokens = []
        position = 0
        # Header: magic, width, height, maxval, then one whitespace byte.
        while len(tokens) < 4:
            match = re.compile(rb"\s*(#[^\n]*\n\s*)*(\S+)").match(ppm, position)
            if match is None:
                raise ValueError("truncated PPM header")
            tokens.append(match.group(2))
            position = match.end()
        if tokens[0] != b"P6" or tokens[3] != b"255":
            raise ValueError(f"unexpected PPM header {tokens!r}")
        self.width, self.height = int(tokens[1]), int(tokens[2])
        self.pixels = ppm[position + 1:]
        if len(self.pixels) < self.width * self.height * 3:
            raise ValueError("truncated PPM data")

    def pixel(self, x, y):
        """The colour at (x, y) as "#RRGGBB"."""
        offset = (y * self.width + x) * 3
        return "#" + self.pixels[offset:offset + 3].hex().upper()


class _ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]


class _Event(ctypes.Union):
    _fields_ = [("client", _ClientMessage), ("pad", ctypes.c_long * 24)]


def send_close_request(display, window_id):
    """Asks a window to close the way a window manager does (WM_DELETE_WINDOW).

    xdotool in Debian 12 has no command for it, and the standard library has no
    X client, so this talks to libX11 directly.
    """
    x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.POINTER(_Event)]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    connection = x11.XOpenDisplay(display.encode())
    if not connection:
        raise RuntimeError(f"cannot open display {display}")
    try:
        event = _Event()
        event.client.type = 33  # ClientMessage
        event.client.window = int(window_id)
        event.client.message_type = x11.XInternAtom(connection, b"WM_PROTOCOLS", 0)
        event.client.format = 32
        event.client.data[0] = x11.XInternAtom(connection, b"WM_DELETE_WINDOW", 0)
        event.client.data[1] = 0  # CurrentTime
        if not x11.XSendEvent(connection, int(window_id), 0, 0, ctypes.byref(event)):
            raise RuntimeError("XSendEvent failed")
        x11.XFlush(connection)
    finally:
        x11.XCloseDisplay(connection)


class XvfbServer:
    """An Xvfb on a display number the server picks itself, so parallel runs never collide."""

    def __init__(self, screen=SCREEN):
        self.screen = screen
        self.process = None
        self.display = None

    def start(self):
        if shutil.which("Xvfb") is None:
            raise RuntimeError("Xvfb is not installed (scripts/setup.sh installs it)")
        read_end, write_end = os.pipe()
        try:
            self.process = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0", self.screen, "-nolisten", "tcp",
                 # Without it the server resets when its last client leaves, and
                 # refuses whoever connects in that moment.
                 "-noreset"],
                pass_fds=(write_end,), stdin=subprocess.DEVNULL,
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            os.close(write_end)
            write_end = None
            # The server writes its number once it accepts connections.
            number = b""
            deadline = time.monotonic() + STEP_TIMEOUT
            while not number.endswith(b"\n"):
                left = deadline - time.monotonic()
                if left <= 0 or not select.select([read_end], [], [], left)[0]:
                    raise RuntimeError("Xvfb did not report a display in time")
                chunk = os.read(read_end, 16)
                if not chunk:
                    raise RuntimeError(f"Xvfb exited early with status {self.process.poll()}")
                number += chunk
        finally:
            os.close(read_end)
            if write_end is not None:
                os.close(write_end)
        self.display = ":" + number.decode().strip()
        answers = wait_for(lambda: subprocess.run(
            ["xdpyinfo"], env=self.environment(), stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL, timeout=TOOL_TIMEOUT).returncode == 0, STEP_TIMEOUT, 0.1)
        if not answers:
            raise RuntimeError(f"Xvfb on {self.display} does not answer")

    def environment(self):
        env = dict(os.environ)
        env["DISPLAY"] = self.display
        # The desktop scale comes from the test alone.
        for name in ("WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "DRAVELO_SCALE", "GDK_SCALE"):
            env.pop(name, None)
        env["LIBGL_ALWAYS_SOFTWARE"] = "1"
        # A sound device that works, as on a desktop, unless a test says otherwise:
        # speech is checked at every start.
        env.setdefault("SDL_AUDIODRIVER", "dummy")
        return env

    def load_resources(self, text):
        """Sets X resources the way a desktop session does at its start (xrdb -merge)."""
        # Without cpp the text is taken as it is; Debian's xrdb would run it otherwise.
        subprocess.run(["xrdb", "-nocpp", "-merge"], input=text.encode(), env=self.environment(),
                       check=True, capture_output=True, timeout=TOOL_TIMEOUT)

    def stop(self):
        if self.process is not None:
            stop_process(self.process)


class ProgramRun:
    """The program in `directory`, started there on a given display.

    It keeps its files beside itself unless `data_directory` says where else they go;
    its output goes to `logs` (by default beside the directory). `command_prefix` runs
    it as another user, and `env` adds to its environment.
    """

    def __init__(self, server, directory, data_directory=None, logs=None, command_prefix=(), env=None):
        self.server = server
        self.directory = Path(directory)
        self.binary = self.directory / "dravelo"
        self.data_directory = Path(data_directory) if data_directory else self.directory
        self.settings_path = self.data_directory / "settings.json"
        self.logs = Path(logs) if logs else self.directory.parent / "logs"
        self.command_prefix = list(command_prefix)
        self.env = env or {}
        self.process = None
        self.window_id = None

    def seed_settings(self, text):
        """Puts a settings file in place, dated far back so its replacement is easy to see."""
        self.settings_path.write_text(text, encoding="utf-8")
        os.utime(self.settings_path, (1e9, 1e9))

    def start(self):
        self.logs.mkdir(exist_ok=True)
        before = self.settings_stamp()
        with open(self.logs / "stdout", "wb") as out, open(self.logs / "stderr", "wb") as err:
            self.process = subprocess.Popen(
                self.command_prefix + [str(self.binary)], cwd=self.directory,
                env={**self.server.environment(), **self.env},
                stdin=subprocess.DEVNULL, stdout=out, stderr=err)
        # The end of the first frame is the first time settings.json is (re)written.
        if not wait_for(lambda: self.settings_stamp() != before or self.process.poll() is not None,
                        STEP_TIMEOUT):
            raise AssertionError("no settings.json written within the first-frame time limit"
                                 + self.describe_output())
        if self.process.poll() is not None:
            raise AssertionError(f"program exited with {self.process.returncode} at start-up"
                                 + self.describe_output())
        self.window_id = self.search("--class", "^Dravelo$")

    def settings_stamp(self):
        try:
            status = self.settings_path.stat()
        except FileNotFoundError:
            return None
        return status.st_ino, status.st_mtime_ns, status.st_size

    def settings_text(self):
        return self.settings_path.read_bytes().decode("utf-8")

    def notes(self):
        """The notes in comments.json, or None while there is no readable file."""
        try:
            text = (self.data_directory / "comments.json").read_text(encoding="utf-8")
            return json.loads(text)["notes"]
        except (FileNotFoundError, ValueError, KeyError):
            return None

    def wait_for_settings_change(self, old_text):
        """The settings text once it differs from old_text, or the unchanged text on time-out."""
        changed = wait_for(lambda: (text := self.settings_text()) != old_text and text, STEP_TIMEOUT)
        return changed if changed else old_text

    def xdotool(self, *arguments):
        return self.tool("xdotool", *arguments)

    def click_at(self, x, y):
        """A left click at a point of the window, moved to and clicked by one xdotool: from
        two, the click could reach the server before the move."""
        self.xdotool("mousemove", "--window", self.window_id, str(x), str(y), "click", "1")

    def tool(self, *command, binary=False):
        result = subprocess.run(list(command), env=self.server.environment(), capture_output=True,
                                timeout=TOOL_TIMEOUT, stdin=subprocess.DEVNULL)
        if result.returncode != 0:
            raise AssertionError(f"{command} failed ({result.returncode}): "
                                 f"{result.stderr.decode(errors='replace')}")
        return result.stdout if binary else result.stdout.decode()

    def search(self, *criteria):
        """The single visible window matching the criteria."""
        found = self.xdotool("search", "--sync", "--onlyvisible", *criteria).split()
        if len(found) != 1:
            raise AssertionError(f"expected one window for {criteria}, found {found}")
        return found[0]

    def press(self, key):
        """One press of a key on the program's window, after giving it the keyboard focus."""
        self.xdotool("windowfocus", "--sync", self.window_id)
        self.xdotool("key", "--window", self.window_id, key)

    def properties(self, *names):
        return self.tool("xprop", "-id", self.window_id, *names)

    def geometry(self):
        """Width and height of the window as the X server has it."""
        return self.rectangle()[2:]

    def rectangle(self):
        """The window's inside on the screen: x, y, width, height."""
        info = self.tool("xwininfo", "-id", self.window_id)
        return tuple(int(re.search(rf"^\s*{name}:\s+(-?\d+)$", info, re.M).group(1))
                     for name in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))

    def wait_for_geometry(self, size):
        """The window's size once it is `size`, or the size it still has on time-out."""
        return wait_for(lambda: self.geometry() == size and size, STEP_TIMEOUT) or self.geometry()

    def screenshot(self):
        return Screenshot(self.tool("import", "-window", self.window_id, "-depth", "8", "ppm:-",
                                    binary=True))

    def settled_screenshot(self):
        """The window's picture once two shots in a row agree: the last frame is on screen."""
        last = self.screenshot()
        for _ in range(int(STEP_TIMEOUT / 0.2)):
            time.sleep(0.2)
            shot = self.screenshot()
            if shot.pixels == last.pixels:
                return shot
            last = shot
        raise AssertionError("the window never settled")

    def end(self, how):
        """Ends the program by "sigterm" or "close" (the window's close request).

        Returns the exit status, or None if it did not exit in time.
        """
        if how == "sigterm":
            self.process.send_signal(signal.SIGTERM)
        elif how == "close":
            send_close_request(self.server.display, self.window_id)
        else:
            raise ValueError(how)
        return self.exit_status()

    def exit_status(self):
        """The program's exit status once it ends, or None if it does not end in time."""
        try:
            return self.process.wait(timeout=STEP_TIMEOUT)
        except subprocess.TimeoutExpired:
            return None

    def describe_output(self):
        parts = []
        for name in ("stdout", "stderr"):
            path = self.logs / name
            text = path.read_text(errors="replace") if path.exists() else ""
            if text:
                parts.append(f"\n--- program {name} ---\n{text}")
        return "".join(parts)

    def stop(self):
        if self.process is not None:
            stop_process(self.process)


# The user an ordinary user's run becomes when the tests run as root.
NOBODY = 65534


@contextlib.contextmanager
def unwritable_tree(work, tree, homes):
    """Makes `tree` read-only until the block ends; yields the command prefix that runs a
    program as a user who cannot write there but owns the folders in `homes`.

    Root writes anywhere whatever the modes say, so root's runs become nobody's, and
    `work`, which holds the tree and the homes, is opened for nobody to reach them.
    """
    paths = [Path(tree), *(p for p in Path(tree).rglob("*") if not p.is_symlink())]
    modes = {path: path.stat().st_mode for path in paths}
    for path, mode in modes.items():
        path.chmod(mode & ~0o222)
    try:
        yield as_ordinary_user(work, homes)
    finally:
        for path, mode in modes.items():
            path.chmod(mode)


def as_ordinary_user(work, owned):
    """The command prefix that runs a program as a user without root's rights, owner of
    the folders in `owned`; empty when not root. `work`, which holds them, is opened for
    that user to reach them."""
    if os.geteuid() != 0:
        return []
    os.chmod(work, 0o755)
    for folder in owned:
        os.chown(folder, NOBODY, NOBODY)
    return ["setpriv", f"--reuid={NOBODY}", f"--regid={NOBODY}", "--clear-groups"]


def copy_program(directory):
    """Copies the built program into directory/app and returns that path."""
    binary = program_binary()
    if not binary.is_file():
        raise RuntimeError(f"program not built: {binary}")
    app = Path(directory) / "app"
    app.mkdir()
    shutil.copy2(binary, app / "dravelo")
    return app


@contextlib.contextmanager
def session(settings_text=None, window_manager=None, screen=SCREEN, resources=None,
            env=None, ordinary_user=False, files=None):
    """Xvfb plus a running program copy, both stopped on leaving, whatever happened.

    settings_text, when given, is the settings.json the program finds at start.
    files, when given, maps names to the texts of further files the program finds beside it.
    window_manager, when given, is a class whose window_manager(server, directory)
    is started on the display before the program and stopped after it.
    screen is Xvfb's screen, "WIDTHxHEIGHTxDEPTH"; resources, when given, are X
    resources loaded before the program starts; env adds variables to the program's.
    ordinary_user runs the program without root's rights, as the owner of its folder.
    """
    with contextlib.ExitStack() as cleanups:
        work = tempfile.mkdtemp(prefix="dravelo-e2e-")
        cleanups.callback(shutil.rmtree, work, ignore_errors=True)
        server = XvfbServer(screen)
        cleanups.callback(server.stop)
        server.start()
        if resources is not None:
            server.load_resources(resources)
        if window_manager is not None:
            manager = window_manager(server, Path(work) / "window-manager")
            cleanups.callback(manager.stop)
            manager.start()
        app = copy_program(work)
        run = ProgramRun(server, app, command_prefix=as_ordinary_user(work, [app]) if ordinary_user else (),
                         env=env)
        cleanups.callback(run.stop)
        if settings_text is not None:
            run.seed_settings(settings_text)
        for name, text in (files or {}).items():
            (app / name).write_text(text, encoding="utf-8")
        run.start()
        yield run
