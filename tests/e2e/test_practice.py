"""Practice in the real window: cards graded with the keys, kept across a restart.

The program is driven as a learner would: the Practice button, then Space to see
the answer and a digit to grade it. What it saved is read from practice.json.
"""

import json
import unittest
from datetime import date

from xvfb_session import STEP_TIMEOUT, ProgramRun, session, wait_for

# The side panel's Practice button in a 1200 × 800 window, just under Fullscreen.
PRACTICE_BUTTON = (120, 647)
# Ten grades: a card graded Again (1) comes back after three others.
GRADES = "3314234333"


def practice_record(run):
    """practice.json as JSON, or None while there is none."""
    try:
        return json.loads((run.data_directory / "practice.json").read_text(encoding="utf-8"))
    except (FileNotFoundError, ValueError):
        return None


def open_practice(run):
    run.click_at(*PRACTICE_BUTTON)


def grade(run, key, grades_before):
    """Shows the answer with Space and grades it with `key`; waits for the save."""
    run.press("space")
    run.press(key)
    saved = wait_for(lambda: (record := practice_record(run)) and len(record["log"]) == grades_before + 1,
                     STEP_TIMEOUT)
    if not saved:
        raise AssertionError(f"grade {grades_before + 1} was not saved" + run.describe_output())


class Practice(unittest.TestCase):
    def test_ten_grades_by_key_are_kept_across_a_restart(self):
        run = self.enterContext(session())
        open_practice(run)
        for count, key in enumerate(GRADES):
            grade(run, key, count)
        record = practice_record(run)
        today = date.today().isoformat()
        self.assertEqual([int(line["grade"]) for line in record["log"]], [int(key) for key in GRADES])
        self.assertTrue(all(line["date"] == today for line in record["log"]))
        self.assertEqual(len(record["log"]), 10)
        # Nine new cards, within the day's ten; the one graded Again came back after three others.
        cards = record["cards"]
        self.assertEqual(len(cards), 9, sorted(cards))
        again = record["log"][2]["spanish"]
        self.assertEqual([line["spanish"] == again for line in record["log"]].count(True), 2)
        self.assertEqual(record["log"][6]["spanish"], again)
        self.assertEqual(cards[again]["spanish_to_english"]["reviews"], 2)
        for entry in cards.values():
            memory = entry["spanish_to_english"]
            self.assertEqual(memory["last_review"], today)
            self.assertGreaterEqual(memory["due"], today)
        saved = (run.data_directory / "practice.json").read_bytes()
        self.assertEqual(run.end("close"), 0, run.describe_output())

        # A new start reads the file and does not write it; the next grade keeps every
        # earlier card as it was and adds one line to the log.
        again_run = ProgramRun(run.server, run.directory)
        self.addCleanup(again_run.stop)
        again_run.start()
        open_practice(again_run)
        self.assertEqual((run.data_directory / "practice.json").read_bytes(), saved)
        grade(again_run, "3", len(GRADES))
        after = practice_record(again_run)
        self.assertEqual(after["log"][:10], record["log"])
        changed = [key for key in after["cards"] if after["cards"][key] != cards.get(key)]
        self.assertEqual(len(changed), 1, changed)
        self.assertEqual(again_run.end("close"), 0, again_run.describe_output())


if __name__ == "__main__":
    unittest.main()
