#!/usr/bin/env python3
"""Start-up time, idle CPU and resident memory of the program against a bare window.

Both run on one Xvfb of our own, one at a time, each from a copy in a fresh
empty directory. The program's first frame ends when it writes settings.json;
the baseline's when it creates the marker file named on its command line. The
baseline runs a second time with the speech library loaded, for what linking it
costs a program that never speaks. Given a phrases.json, the program runs a second
time with it in its folder, for what reading the learner's phrases costs.

Prints one JSON document with the figures on stdout; progress goes to stderr.
"""

import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

FIRST_FRAME_LIMIT = 30.0  # seconds; far above any real start, so a hang fails fast
POLL_SECONDS = 0.001
CLOCK_TICKS = os.sysconf("SC_CLK_TCK")


def log(*parts):
    print(*parts, file=sys.stderr, flush=True)


# The real-window tests already know how to run an X server of our own.
sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tests" / "e2e"))
from xvfb_session import XvfbServer, stop_process as stop  # noqa: E402


class Xvfb:
    """An X server on a display number it picks itself, so parallel runs never collide."""

    def __enter__(self):
        self.server = XvfbServer()
        self.server.start()
        self.env = self.server.environment()
        return self

    def __exit__(self, *exc):
        self.server.stop()


class Subject:
    """One of the two programs: how to start a copy and how its first frame shows."""

    def __init__(self, name, binary, marker_arg, environment=None, files=()):
        self.name = name
        self.binary = Path(binary)
        self.marker_arg = marker_arg  # the baseline is told where to write; the program is not
        self.environment = environment or {}
        self.files = files  # put beside the copy, where the program reads its files

    def start(self, server, work):
        """Starts a copy in an empty directory under `work`; returns the process, its start
        time and the file that marks its first frame."""
        directory = work / "app"
        directory.mkdir()
        copy = directory / self.binary.name
        shutil.copy2(self.binary, copy)
        for file in self.files:
            shutil.copy2(file, directory / Path(file).name)
        marker = directory / ("first_frame" if self.marker_arg else "settings.json")
        command = [str(copy)] + ([str(marker)] if self.marker_arg else [])
        with open(work / "stderr", "wb") as errors:
            started = time.monotonic()
            process = subprocess.Popen(command, cwd=directory, env={**server.env, **self.environment},
                                       stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                       stderr=errors)
        process.errors_path = errors.name
        return process, started, marker


def wait_first_frame(process, started, marker):
    """Seconds from process start to the marker appearing."""
    while True:
        if marker.exists():
            return time.monotonic() - started
        if process.poll() is not None:
            raise RuntimeError(f"{process.args[0]} exited with {process.returncode} before its first "
                               f"frame: {Path(process.errors_path).read_text(errors='replace')}")
        if time.monotonic() - started > FIRST_FRAME_LIMIT:
            raise RuntimeError(f"{process.args[0]}: no first frame within {FIRST_FRAME_LIMIT} s")
        time.sleep(POLL_SECONDS)


def cpu_seconds(pid):
    """utime + stime of every thread of the process so far."""
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    # fields[0] is the state (field 3 of the line); utime and stime are fields 14 and 15.
    return (int(fields[11]) + int(fields[12])) / CLOCK_TICKS


def context_switches(pid):
    """Voluntary and forced context switches of every thread so far: each is a wake-up."""
    total = 0
    for status_path in Path(f"/proc/{pid}/task").glob("*/status"):
        try:
            with open(status_path) as status:
                for line in status:
                    key, _, rest = line.partition(":")
                    if key in ("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches"):
                        total += int(rest)
        except FileNotFoundError:
            pass  # a thread that ended meanwhile
    return total


def memory_kib(pid):
    values = {}
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            key, _, rest = line.partition(":")
            if key in ("VmHWM", "VmRSS"):
                values[key] = int(rest.split()[0])
    return values


def snapshot_of(binary, directory):
    directory.mkdir()
    copy = directory / Path(binary).name
    shutil.copy2(binary, copy)
    if not os.access(copy, os.X_OK):
        raise RuntimeError(f"{binary} is not an executable (still being linked?)")
    return copy


def one_start(server, subject):
    with tempfile.TemporaryDirectory(prefix="dravelo-bench-") as directory:
        process, started, marker = subject.start(server, Path(directory))
        try:
            return wait_first_frame(process, started, marker)
        finally:
            stop(process)


def one_idle(server, subject, settle, idle):
    with tempfile.TemporaryDirectory(prefix="dravelo-bench-") as directory:
        process, started, marker = subject.start(server, Path(directory))
        try:
            wait_first_frame(process, started, marker)
            time.sleep(settle)
            before, switches_before = cpu_seconds(process.pid), context_switches(process.pid)
            time.sleep(idle)
            after, switches_after = cpu_seconds(process.pid), context_switches(process.pid)
            memory = memory_kib(process.pid)
            if process.poll() is not None:
                raise RuntimeError(f"{subject.name} exited during the idle period")
            return {"cpu_seconds": after - before, "wakeups_per_second": (switches_after - switches_before) / idle,
                    "peak_kib": memory["VmHWM"],
                    "steady_kib": memory["VmRSS"]}
        finally:
            stop(process)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--baseline", required=True)
    parser.add_argument("--speech-library", default="libespeak-ng.so.1",
                        help="loaded into the baseline to measure what linking it costs")
    parser.add_argument("--phrases", help="a phrases.json the program also starts with")
    parser.add_argument("--starts", type=int, default=12, help="start-ups of each (at least 10)")
    parser.add_argument("--idle-rounds", type=int, default=3, help="idle measurements of each")
    parser.add_argument("--settle", type=float, default=2.0)
    parser.add_argument("--idle", type=float, default=10.0)
    args = parser.parse_args()
    if shutil.which("Xvfb") is None:
        sys.exit("Xvfb is not installed (scripts/setup.sh installs it)")

    # Both binaries are copied once before anything runs, so a rebuild in the build
    # tree while this runs cannot hand a half-written file to a later start.
    with tempfile.TemporaryDirectory(prefix="dravelo-bench-binaries-") as snapshot, Xvfb() as server:
        program = Subject("program", snapshot_of(args.program, Path(snapshot) / "program"),
                          marker_arg=False)
        baseline = Subject("baseline", snapshot_of(args.baseline, Path(snapshot) / "baseline"),
                           marker_arg=True)
        # What linking the speech engine costs a program that never speaks: the same
        # bare window with the library loaded as the program loads it.
        baseline_speech = Subject("baseline_speech", baseline.binary, marker_arg=True,
                                  environment={"LD_PRELOAD": args.speech_library})
        subjects = [program, baseline, baseline_speech]
        if args.phrases:
            phrases = Path(snapshot) / "phrases" / "phrases.json"
            phrases.parent.mkdir()
            shutil.copy2(args.phrases, phrases)
            subjects.append(Subject("program_phrases", program.binary, marker_arg=False, files=[phrases]))
        # The A2 to B2 pack switched on, as packs.json keeps the choice.
        packs = Path(snapshot) / "pack" / "packs.json"
        packs.parent.mkdir()
        packs.write_text('{\n  "a2_b2": true\n}')
        subjects.append(Subject("program_pack", program.binary, marker_arg=False, files=[packs]))
        # One start of each first, unmeasured: the files and libraries come into the cache.
        for subject in subjects:
            one_start(server, subject)
        starts = {subject.name: [] for subject in subjects}
        for round_number in range(args.starts):
            for subject in subjects:
                starts[subject.name].append(one_start(server, subject))
            log(f"start-up {round_number + 1}/{args.starts}: "
                + ", ".join(f"{name} {times[-1] * 1000:.0f} ms" for name, times in starts.items()))
        idles = {subject.name: [] for subject in subjects}
        for round_number in range(args.idle_rounds):
            for subject in subjects:
                idles[subject.name].append(one_idle(server, subject, args.settle, args.idle))
            log(f"idle {round_number + 1}/{args.idle_rounds}: program {idles['program'][-1]}, "
                f"baseline {idles['baseline'][-1]}")

    ratios = [p / b for p, b in zip(starts["program"], starts["baseline"])]
    speech_ratios = [s / b for s, b in zip(starts["baseline_speech"], starts["baseline"])]
    phrases_ratios = [p / b for p, b in zip(starts.get("program_phrases", []), starts["baseline"])]
    pack_ratios = [p / b for p, b in zip(starts["program_pack"], starts["baseline"])]
    cpu = {name: statistics.median(r["cpu_seconds"] for r in rounds) for name, rounds in idles.items()}
    peak = {name: statistics.median(r["peak_kib"] for r in rounds) for name, rounds in idles.items()}
    wakeups = {name: statistics.median(r["wakeups_per_second"] for r in rounds) for name, rounds in idles.items()}
    steady = {name: statistics.median(r["steady_kib"] for r in rounds) for name, rounds in idles.items()}
    result = {
        "startup_seconds": starts,
        "startup_median_seconds": {name: statistics.median(v) for name, v in starts.items()},
        "startup_ratio_median": statistics.median(ratios),
        "speech_library_startup_ratio_median": statistics.median(speech_ratios),
        "phrases_startup_ratio_median": statistics.median(phrases_ratios) if phrases_ratios else None,
        "pack_startup_ratio_median": statistics.median(pack_ratios),
        "pack_idle_cpu_ratio": cpu["program_pack"] / cpu["baseline"] if cpu["baseline"] > 0 else None,
        "pack_steady_rss_difference_mib": (steady["program_pack"] - steady["baseline"]) / 1024,
        "speech_library_steady_rss_difference_mib": (steady["baseline_speech"] - steady["baseline"]) / 1024,
        "idle_seconds": args.idle,
        "idle": idles,
        "idle_cpu_seconds_median": cpu,
        "idle_wakeups_per_second_median": wakeups,
        "idle_cpu_ratio": cpu["program"] / cpu["baseline"] if cpu["baseline"] > 0 else None,
        "peak_rss_mib": {name: kib / 1024 for name, kib in peak.items()},
        "steady_rss_mib": {name: kib / 1024 for name, kib in steady.items()},
        "peak_rss_difference_mib": (peak["program"] - peak["baseline"]) / 1024,
        "steady_rss_difference_mib": (steady["program"] - steady["baseline"]) / 1024,
        "phrases_steady_rss_difference_mib":
            (steady["program_phrases"] - steady["program"]) / 1024 if "program_phrases" in steady else None,
        "phrases_peak_rss_difference_mib":
            (peak["program_phrases"] - peak["program"]) / 1024 if "program_phrases" in peak else None,
    }
    json.dump(result, sys.stdout, indent=2)
    print()


if __name__ == "__main__":
    main()
