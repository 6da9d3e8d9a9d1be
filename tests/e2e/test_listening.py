"""Listening in the real window: P and Read aloud write speech to SDL's disk audio
driver, P held down says the phrase once, and a move stops it; a sound system that
cannot open, or a missing voice, leaves the program running with its speaker buttons
dimmed from the start and one line on standard error."""

import array
import shutil
import tempfile
import time
import unittest
from pathlib import Path

from xvfb_session import DEFAULT_SETTINGS, STEP_TIMEOUT, session, settings_with_index, wait_for

# Loud enough to be speech, not the disk driver's silence (zeros) or noise.
AUDIBLE = 2000
# The engine's samples per second, which the disk driver writes as they are played.
RATE = 22050
BYTES_PER_SECOND = 2 * RATE
READ_ALOUD = '{\n  "slow_speech": false,\n  "read_aloud": true\n}'
SLOW = '{\n  "slow_speech": true,\n  "read_aloud": false\n}'
INTERVAL = 5.0
ADVANCING = DEFAULT_SETTINGS.replace('"auto_scroll": false', '"auto_scroll": true').replace(
    '"auto_scroll_interval": 10.0', f'"auto_scroll_interval": {INTERVAL}')
# "¿Dónde está la parada de autobús?", the catalog's longest phrase: more than two
# seconds at the slow rate.
LONG_PHRASE = 487


def samples_from(path, offset):
    """The signed 16-bit samples written to `path` from byte `offset` on."""
    try:
        data = path.read_bytes()[offset - offset % 2:]
    except FileNotFoundError:
        return array.array("h")
    return array.array("h", data[:len(data) - len(data) % 2])


def audible_from(path, offset):
    """Whether the samples written to `path` from byte `offset` on hold speech."""
    return any(abs(s) > AUDIBLE for s in samples_from(path, offset))


def audible_seconds(samples):
    """From the first audible sample to the last, in seconds; 0 when none is."""
    loud = [i for i, s in enumerate(samples) if abs(s) > AUDIBLE]
    return (loud[-1] - loud[0]) / RATE if loud else 0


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
        time.sleep(1)  # the check at start opens the device and closes it again
        self.assertFalse(audible_from(self.audio, 0), "nothing heard before the first request")
        run.press("p")
        heard = wait_for(lambda: audible_from(self.audio, 0), STEP_TIMEOUT, 0.1)
        self.assertTrue(heard, f"{size_of(self.audio)} bytes, none audible" + run.describe_output())
        self.assertEqual(run.settings_text(), DEFAULT_SETTINGS, "P moves nothing")

    def test_p_held_down_says_the_phrase_once(self):
        run = self.enterContext(session(env=self.disk))
        # Through the X server's test extension, which repeats a key held down as a
        # keyboard does; xdotool's --window would send single events that never repeat.
        run.xdotool("windowfocus", "--sync", run.window_id)
        run.xdotool("keydown", "p")
        time.sleep(3)
        run.xdotool("keyup", "p")
        heard = wait_for(lambda: audible_from(self.audio, 0), STEP_TIMEOUT, 0.1)
        self.assertTrue(heard, "nothing audible" + run.describe_output())
        # Once the last sound has had time to end, the file holds what was said.
        time.sleep(2)
        # "Hola" takes a third of a second; begun again at every repeat, it would sound
        # for as long as the key was held.
        said = audible_seconds(samples_from(self.audio, 0))
        self.assertGreater(said, 0.1)
        self.assertLess(said, 1.0)

    def test_a_move_stops_the_phrase_with_read_aloud_off(self):
        run = self.enterContext(session(settings_with_index(LONG_PHRASE), env=self.disk,
                                        files={"speech.json": SLOW}))
        run.press("p")
        heard = wait_for(lambda: audible_from(self.audio, 0), STEP_TIMEOUT, 0.05)
        self.assertTrue(heard, "nothing audible" + run.describe_output())
        run.press("Right")
        moved = run.wait_for_settings_change(settings_with_index(LONG_PHRASE))
        self.assertEqual(moved, settings_with_index(LONG_PHRASE + 1))
        # The disk driver writes in real time: what follows this offset, past what the
        # device had already taken, was played after the move.
        offset = size_of(self.audio) + BYTES_PER_SECOND // 5
        time.sleep(1.5)
        self.assertGreater(size_of(self.audio), offset + BYTES_PER_SECOND, "the device went on")
        self.assertFalse(audible_from(self.audio, offset), "the phrase played on after the move")

    def test_read_aloud_speaks_each_card_the_automatic_advance_brings(self):
        run = self.enterContext(session(ADVANCING, env=self.disk,
                                        files={"speech.json": READ_ALOUD}))
        time.sleep(1)
        self.assertFalse(audible_from(self.audio, 0), "the first card is shown, not read")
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

    def test_without_speech_the_buttons_are_dimmed_from_the_start_and_everything_else_works(self):
        with session(env={"SDL_AUDIODRIVER": "dummy"}) as working:
            usable = working.settled_screenshot()
        empty = Path(tempfile.mkdtemp(prefix="dravelo-no-voice-"))
        self.addCleanup(shutil.rmtree, empty, ignore_errors=True)
        cases = {
            "audio driver that cannot open": {"SDL_AUDIODRIVER": "nonexistent"},
            "voice data missing": {**self.disk, "ESPEAK_DATA_PATH": str(empty)},
        }
        for name, environment in cases.items():
            with self.subTest(name), session(env=environment) as run:
                # Known without pressing anything.
                warned = wait_for(lambda: "speech is unavailable" in run.describe_output(), STEP_TIMEOUT)
                self.assertTrue(warned, name + run.describe_output())
                # The buttons are dimmed: the three squares differ from those of a
                # program that can speak, and the speaker pictures, the brightest of
                # them there, are no longer bright.
                dimmed = run.settled_screenshot()
                changed = [i for i in range(0, len(usable.pixels), 3)
                           if usable.pixels[i:i + 3] != dimmed.pixels[i:i + 3]]
                self.assertTrue(changed, f"{name}: the buttons look usable")
                self.assertLessEqual(len(changed), 36 * 36 + 2 * 26 * 26, f"{name}: only the buttons")
                brightest = max(sum(usable.pixels[i:i + 3]) for i in changed)
                self.assertGreater(brightest, 3 * 200, f"{name}: a speaker was shown bright")
                self.assertLess(max(sum(dimmed.pixels[i:i + 3]) for i in changed), 0.7 * brightest, name)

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
