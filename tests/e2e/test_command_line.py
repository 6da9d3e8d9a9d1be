"""The real program's command line: answered without a window, with GNU exit statuses."""

import os
import subprocess
import unittest

from xvfb_session import STEP_TIMEOUT, program_binary


def run(*arguments):
    # No display at all: answering an option must never need one.
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    return subprocess.run([str(program_binary()), *arguments], env=env, capture_output=True,
                          stdin=subprocess.DEVNULL, timeout=STEP_TIMEOUT, text=True)


class CommandLine(unittest.TestCase):
    def test_help_and_version_go_to_standard_output(self):
        for option, first_line in (("--help", "Usage: dravelo [OPTION]"), ("--version", "dravelo ")):
            with self.subTest(option):
                result = run(option)
                self.assertEqual(result.returncode, 0)
                self.assertTrue(result.stdout.startswith(first_line), result.stdout)
                self.assertEqual(result.stderr, "")

    def test_an_unknown_option_is_refused_with_the_usage(self):
        result = run("--fullscreen")
        self.assertEqual(result.returncode, 2)
        self.assertEqual(result.stdout, "")
        lines = result.stderr.splitlines()
        self.assertEqual(lines[0], "dravelo: unrecognized option '--fullscreen'")
        self.assertEqual(lines[1], "Usage: dravelo [OPTION]")


if __name__ == "__main__":
    unittest.main()
