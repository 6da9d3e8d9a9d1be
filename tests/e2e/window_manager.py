"""Openbox on a test's display: full-screen, placement and size limits need a window manager.

The configuration is the test's own, so what the manager does does not depend on
the machine's settings: it places a new window into the top-left corner of the
free area, away from the centre where SDL creates windows, and binds no keys or
buttons that could take input meant for the program.
"""

import shutil
import subprocess

from xvfb_session import STEP_TIMEOUT, TOOL_TIMEOUT, stop_process, wait_for

CONFIGURATION = """<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <placement>
    <policy>Smart</policy>
    <center>no</center>
  </placement>
</openbox_config>
"""


class Openbox:
    """Openbox managing the windows of an XvfbServer; its files stay in `directory`."""

    def __init__(self, server, directory):
        self.server = server
        self.directory = directory
        self.process = None
        self.output = None

    def start(self):
        if shutil.which("openbox") is None:
            raise RuntimeError("openbox is not installed (scripts/setup.sh installs it)")
        self.directory.mkdir()
        configuration = self.directory / "rc.xml"
        configuration.write_text(CONFIGURATION)
        env = self.server.environment()
        # Its log and caches go here, not into the home of whoever runs the tests.
        for name in ("HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"):
            env[name] = str(self.directory)
        self.output = self.directory / "output"
        with open(self.output, "wb") as output:
            self.process = subprocess.Popen(
                ["openbox", "--sm-disable", "--config-file", str(configuration)], env=env,
                stdin=subprocess.DEVNULL, stdout=output, stderr=subprocess.STDOUT)
        # A window mapped before the manager runs would never be placed by it.
        if not wait_for(lambda: self.running() or self.process.poll() is not None, STEP_TIMEOUT):
            raise RuntimeError(f"openbox did not take over {self.server.display} in time"
                               + self.describe_output())
        if self.process.poll() is not None:
            raise RuntimeError(f"openbox exited early with status {self.process.returncode}"
                               + self.describe_output())

    def describe_output(self):
        return f"\n--- openbox output ---\n{self.output.read_text(errors='replace')}"

    def running(self):
        """Whether a window manager announces itself on the root window."""
        result = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                                env=self.server.environment(), capture_output=True,
                                stdin=subprocess.DEVNULL, timeout=TOOL_TIMEOUT)
        return result.returncode == 0 and b"window id" in result.stdout

    def stop(self):
        if self.process is not None:
            stop_process(self.process)
