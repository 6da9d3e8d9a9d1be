"""Listening in the real window: P and Read aloud write speech to SDL's disk audio
driver; a sound system that cannot open, or a missing voice, leaves the program
running with its speaker buttons dimmed and one line on standard error."""

import array
import shutil
import tempfile
import unittest
from pathlib import Path

from xvfb_session import DEFAULT_SETTINGS, STEP_TIMEOUT, session, settings_with_index, wait_for

# Loud enough to be speech, not the disk driver's silence (zeros) or noise.
AUDIBLE = 2000
READ_ALOUD = '{\n  "slow_speech": false,\n  "read_aloud": true\n}'
INTERVAL = 5.0
ADVANCING = DEFAULT_SETTINGS.replace('"auto_scroll": false', '"auto_scroll": true').replace(
    '"auto_scroll_interval": 10.0', f'"auto_scroll_interval": {INTERVAL}')


def audible_from(path, offset):
    """Whether the signed 16-bit samples written to `path` from byte `offset` on hold speech."""
    try:
        data = path.read_bytes()[offset - offset % 2:]
    except FileNotFoundError:
        return False
    samples = array.array("h", data[:len(data) - len(data) % 2])
    return any(abs(s) > AUDIBLE for s in samples)


def size_of(path):
    try:
        return path.stat().st_size
    except FileNotFoundError:
        return 0


class Listening(unittest.TestCase):
    def setUp(self):
        folder = Path(tempfile.mkdtemp(prefix="dravelo-audio-"))
        self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
        self.audio = folder / "speech.raw"
        self.disk = {"SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": str(self.audio)}

    def test_p_writes_speech_to_the_audio_device(self):
        run = self.enterContext(session(env=self.disk))
        self.assertFalse(self.audio.exists(), "no audio device before the first request")
        run.press("p")
        heard = wait_for(lambda: audible_from(self.audio, 0), STEP_TIMEOUT, 0.1)
        self.assertTrue(heard, f"{size_of(self.audio)} bytes, none audible" + run.describe_output())
        self.assertEqual(run.settings_text(), DEFAULT_SETTINGS, "P moves nothing")

    def test_read_aloud_speaks_each_card_the_automatic_advance_brings(self):
        run = self.enterContext(session(ADVANCING, env=self.disk,
                                        files={"speech.json": READ_ALOUD}))
        self.assertFalse(self.audio.exists(), "the first card is shown, not read")
        for index in (1, 2):
            stepped = wait_for(lambda: run.settings_text() == settings_with_index(index, ADVANCING),
                               INTERVAL + STEP_TIMEOUT, 0.05)
            self.assertTrue(stepped, run.settings_text())
            # The disk driver writes in real time, so what follows this offset was
            # said after the card changed; the card before ended long ago.
            offset = size_of(self.audio)
            heard = wait_for(lambda: audible_from(self.audio, offset), STEP_TIMEOUT, 0.1)
            self.assertTrue(heard, f"card {index}: nothing audible after byte {offset}"
                            + run.describe_output())

    def test_without_speech_the_buttons_dim_and_everything_else_works(self):
        empty = Path(tempfile.mkdtemp(prefix="dravelo-no-voice-"))
        self.addCleanup(shutil.rmtree, empty, ignore_errors=True)
        cases = {
            "audio driver that cannot open": {"SDL_AUDIODRIVER": "nonexistent"},
            "voice data missing": {**self.disk, "ESPEAK_DATA_PATH": str(empty)},
        }
        for name, environment in cases.items():
            with self.subTest(name), session(env=environment) as run:
                before = run.settled_screenshot()
                run.press("p")
                warned = wait_for(lambda: "speech is unavailable" in run.describe_output(), STEP_TIMEOUT)
                self.assertTrue(warned, name + run.describe_output())
                # The buttons dim: the three squares change, and the speaker pictures,
                # the brightest of them, are no longer bright.
                after = wait_for(lambda: (shot := run.screenshot()).pixels != before.pixels and shot,
                                 STEP_TIMEOUT, 0.2)
                self.assertTrue(after, f"{name}: nothing on screen changed")
                changed = [i for i in range(0, len(before.pixels), 3)
                           if before.pixels[i:i + 3] != after.pixels[i:i + 3]]
                self.assertLessEqual(len(changed), 36 * 36 + 2 * 26 * 26, f"{name}: only the buttons")
                brightest = max(sum(before.pixels[i:i + 3]) for i in changed)
                self.assertGreater(brightest, 3 * 200, f"{name}: a speaker was shown bright")
                self.assertLess(max(sum(after.pixels[i:i + 3]) for i in changed), 0.7 * brightest, name)

                run.press("p")
                run.press("Right")
                moved = run.wait_for_settings_change(DEFAULT_SETTINGS)
                self.assertEqual(moved, settings_with_index(1), name)
                self.assertIsNone(run.process.poll(), name)
                self.assertFalse(self.audio.exists(), f"{name}: nothing was played")
                errors = (run.logs / "stderr").read_text(errors="replace").splitlines()
                self.assertEqual([line for line in errors if not line.startswith("CRITICAL")],
                                 [next(line for line in errors if "speech is unavailable" in line)],
                                 f"{name}: one line, once")
                self.assertEqual(run.end("sigterm"), 0, name)


if __name__ == "__main__":
    unittest.main()
