#!/usr/bin/env python3
"""Checks the program's scheduler against this script's own reading of the FSRS-6 formulas.

The formulas below are written from the published algorithm (FSRS-6 with its default
parameters), not from the C++ code. The script makes random review
histories with a fixed seed, replays them here and through the program's
replay_histories, and compares every grade's stability and difficulty (relative
difference at most 1e-6) and its due day, review and lapse counts (exactly). The exit
status is 1 at the first difference, which is printed.

    replay.py --program build/tests/replay_histories
"""

import argparse
import math
import random
import subprocess
import sys

# w0 ... w20
W = [0.212, 1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194, 0.001, 1.8722,
     0.1666, 0.796, 1.4835, 0.0614, 0.2629, 1.6483, 0.6014, 1.8729, 0.5425,
     0.0912, 0.0658, 0.1542]
DECAY = -W[20]
FACTOR = 0.9 ** (1 / DECAY) - 1
RETENTION = 0.9
LEAST_STABILITY, MOST_STABILITY = 0.001, 36500
LONGEST_INTERVAL = 36500
AGAIN, HARD, GOOD, EASY = 1, 2, 3, 4
RELATIVE_TOLERANCE = 1e-6


def clamp(value, low, high):
    return min(max(value, low), high)


def recall_chance(days, stability):
    return (1 + FACTOR * days / stability) ** DECAY


def interval(stability):
    days = stability / FACTOR * (RETENTION ** (1 / DECAY) - 1)
    rounded = math.floor(days + 0.5)  # half away from zero: days is positive
    return int(clamp(rounded, 1, LONGEST_INTERVAL))


def initial_difficulty(grade):
    return clamp(W[4] - math.exp(W[5] * (grade - 1)) + 1, 1, 10)


def later_difficulty(difficulty, grade):
    damped = difficulty - W[6] * (grade - 3) * (10 - difficulty) / 9
    target = W[4] - math.exp(3 * W[5]) + 1  # not clamped
    return clamp(W[7] * target + (1 - W[7]) * damped, 1, 10)


def later_stability(stability, difficulty, grade, days):
    if days == 0:
        growth = math.exp(W[17] * (grade - 3 + W[18])) * stability ** -W[19]
        return stability * (max(growth, 1) if grade >= HARD else growth)
    r = recall_chance(days, stability)
    if grade == AGAIN:
        forgotten = (W[11] * difficulty ** -W[12] * ((stability + 1) ** W[13] - 1)
                     * math.exp(W[14] * (1 - r)))
        return min(forgotten, stability / math.exp(W[17] * W[18]))
    hard = W[15] if grade == HARD else 1
    easy = W[16] if grade == EASY else 1
    return stability * (1 + math.exp(W[8]) * (11 - difficulty) * stability ** -W[9]
                        * (math.exp(W[10] * (1 - r)) - 1) * hard * easy)


def memory_after(state, grade, days):
    """(stability, difficulty) after `grade`; `state` is None for a card never graded."""
    if state is None:
        stability, difficulty = W[grade - 1], initial_difficulty(grade)
    else:
        # Both from the card's state before this grade.
        stability = later_stability(*state, grade, days)
        difficulty = later_difficulty(state[1], grade)
    return clamp(stability, LEAST_STABILITY, MOST_STABILITY), difficulty


def button_days(memories):
    """The days each of Hard, Good and Easy promise, from the memory each would give."""
    hard, good, easy = (interval(memories[grade][0]) for grade in (HARD, GOOD, EASY))
    hard = min(hard, good)
    good = max(good, hard + 1)
    easy = max(easy, good + 1)
    # At the longest interval, stepped down from it so the order holds.
    easy = min(easy, LONGEST_INTERVAL)
    good = min(good, easy - 1)
    hard = min(hard, good - 1)
    return {AGAIN: 0, HARD: hard, GOOD: good, EASY: easy}


def replay(history):
    """(stability, difficulty, due, reviews, lapses) after each (day, grade) of `history`."""
    states = []
    state = last = None
    reviews = lapses = 0
    for day, grade in history:
        days = 0 if state is None else max(day - last, 0)
        memories = {g: memory_after(state, g, days) for g in (AGAIN, HARD, GOOD, EASY)}
        state = memories[grade]
        lapses += 1 if grade == AGAIN and days >= 1 else 0
        reviews += 1
        last = day
        states.append((*state, day + button_days(memories)[grade], reviews, lapses))
    return states


def random_histories(count, seed):
    """Histories of 1 to 30 grades of every kind; the gaps from 0 to 400 days, with
    several grades on a day, and many that keep to the schedule as a learner would."""
    rng = random.Random(seed)
    histories = []
    for _ in range(count):
        day = rng.randint(19000, 22000)
        history = []
        for _ in range(rng.randint(1, 30)):
            history.append((day, rng.choices([AGAIN, HARD, GOOD, EASY], weights=[2, 2, 4, 2])[0]))
            due = replay(history)[-1][2]
            kind = rng.random()
            if kind < 0.25:
                gap = 0
            elif kind < 0.6:
                gap = min(max(due - day + rng.randint(-2, 5), 0), 400)
            else:
                gap = rng.randint(0, 400)
            day += gap
        histories.append(history)
    # Again after Again on one day, down to the least stability, then a lapse from there;
    # Easy every 400 days, down to the least difficulty; Easy on each due day, up to the
    # longest stability.
    histories.append([(20000, AGAIN)] * 12 + [(20001, AGAIN), (20002, GOOD)])
    histories.append([(20000 + 400 * i, EASY) for i in range(15)])
    # At the longest stability, the three passes step down from the longest interval.
    on_time = [(20000, EASY)]
    while replay(on_time)[-1][0] < MOST_STABILITY:
        on_time.append((replay(on_time)[-1][2], EASY))
    for grade in (HARD, GOOD, EASY):
        histories.append(on_time + [(on_time[-1][0] + 36500, grade)])
    return histories


def missing_cases(histories):
    """What the histories fail to hold of: every grade first and later, on the same and on
    later days; the bounds of stability and difficulty; a pass whose days the ordering
    of the buttons moved, away from the longest interval and at it."""
    seen = set()
    for history in histories:
        seen.add(("first", history[0][1]))
        for (before, _), (day, grade) in zip(history, history[1:]):
            seen.add(("same day" if day == before else "later", grade))
        for (day, grade), (stability, difficulty, due, _, _) in zip(history, replay(history)):
            seen.add(("stability", stability))
            seen.add(("difficulty", difficulty))
            if grade != AGAIN and due - day != interval(stability):
                seen.add(("moved", due - day == LONGEST_INTERVAL or interval(stability) == LONGEST_INTERVAL))
    wanted = [(when, grade) for when in ("first", "same day", "later") for grade in (AGAIN, HARD, GOOD, EASY)]
    wanted += [("stability", LEAST_STABILITY), ("stability", MOST_STABILITY), ("difficulty", 1),
               ("moved", False), ("moved", True)]
    return [case for case in wanted if case not in seen]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True, help="the replay_histories program")
    parser.add_argument("--count", type=int, default=200, help="random histories (at least 50)")
    parser.add_argument("--seed", type=int, default=20261215)
    args = parser.parse_args()

    histories = random_histories(max(args.count, 50), args.seed)
    if missing := missing_cases(histories):
        sys.exit(f"the histories do not hold {missing}")
    text = "".join(" ".join(f"{day}:{grade}" for day, grade in history) + "\n" for history in histories)
    run = subprocess.run([args.program], input=text, capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit(f"{args.program} failed ({run.returncode}): {run.stderr.strip()}")
    lines = run.stdout.splitlines()

    expected_lines = sum(len(history) for history in histories)
    names = ("stability", "difficulty", "due", "reviews", "lapses")
    at = 0
    for number, history in enumerate(histories):
        for step, state in enumerate(replay(history)):
            if at >= len(lines):
                sys.exit(f"the program wrote {len(lines)} lines, {expected_lines} expected")
            words = lines[at].split()
            at += 1
            theirs = (float(words[2]), float(words[3]), *map(int, words[4:7]))
            if (int(words[0]), int(words[1])) != (number, step):
                sys.exit(f"line {at}: history {words[0]} grade {words[1]}, expected {number} {step}")
            for name, ours, program in zip(names, state, theirs):
                exact = name not in ("stability", "difficulty")
                if (ours != program) if exact else abs(program - ours) > RELATIVE_TOLERANCE * abs(ours):
                    so_far = " ".join(f"{day}:{grade}" for day, grade in history[:step + 1])
                    sys.exit(f"history {number}, grade {step} ({so_far}): {name} is {program!r} in the "
                             f"program, {ours!r} here")
    if at != len(lines):
        sys.exit(f"the program wrote {len(lines)} lines, {expected_lines} expected")
    print(f"{len(histories)} histories, {expected_lines} grades: the program agrees")


if __name__ == "__main__":
    main()
