#!/usr/bin/env python3
"""Builds the benchmarks, runs every one of them and prints one table of figures and goals.

Speed and memory are compared with goals here, never asserted in tests: every
ratio is against a baseline measured in the same run. Missed goals are shown in
the table; the exit status is non-zero only when a measurement could not be made.
"""

import argparse
import json
import os
import platform
import shutil
import statistics
import subprocess
import sys
import tempfile
from datetime import datetime, timezone
from pathlib import Path

HERE = Path(__file__).resolve().parent
REPETITIONS = 15  # of each Google Benchmark case; the median of their means is reported
FRAMES_SHORT, FRAMES_LONG = 10, 110


def log(*parts):
    print(*parts, file=sys.stderr, flush=True)


def run(command, **kwargs):
    log("$", " ".join(str(part) for part in command))
    return subprocess.run([str(part) for part in command], check=True, **kwargs)


def google_benchmark(binary):
    """Median wall-clock and CPU time per iteration, in seconds, and the label, for every case.

    Goals are judged on wall-clock time, what a person waits; the CPU time beside
    it shows how much of that other processes on the machine took."""
    with tempfile.NamedTemporaryFile(suffix=".json") as out:
        run([binary, f"--benchmark_repetitions={REPETITIONS}", "--benchmark_report_aggregates_only=true",
             "--benchmark_min_time=0.2", f"--benchmark_out={out.name}", "--benchmark_out_format=json"],
            stdout=sys.stderr)
        document = json.load(open(out.name))
    scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
    cases = {}
    for entry in document["benchmarks"]:
        if entry.get("aggregate_name") != "median":
            continue
        name = entry["run_name"]
        cases[name] = {"seconds": entry["real_time"] * scale[entry["time_unit"]],
                       "cpu_seconds": entry["cpu_time"] * scale[entry["time_unit"]],
                       "label": entry.get("label", "")}
    return cases


def instructions(frame_count, frames):
    """Instructions executed by `frame_count frames` under callgrind."""
    with tempfile.TemporaryDirectory(prefix="dravelo-callgrind-") as directory:
        out = Path(directory) / "callgrind.out"
        run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}", frame_count, frames],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for line in out.read_text().splitlines():
            if line.startswith(("summary:", "totals:")):
                return int(line.split()[1])
    raise RuntimeError("callgrind wrote no total")


SPEECH_RUNS, SPEECH_PRESSES = 5, 11


def speech_figures(binary, runs):
    """Medians over `runs` processes of the first press of P after the start-up check
    and of the later ones, and of the memory the check added. Without a sound system of
    its own the machine plays through SDL's dummy driver, whose thread calls the audio
    callback at the pace of a real device."""
    env = dict(os.environ)
    env.setdefault("SDL_AUDIODRIVER", "dummy")
    results = [json.loads(run([binary, SPEECH_PRESSES], env=env, stdout=subprocess.PIPE, text=True).stdout)
               for _ in range(runs)]
    return {"first_press_ms": statistics.median(r["first_press_ms"] for r in results),
            "later_presses_ms": statistics.median(ms for r in results for ms in r["later_presses_ms"]),
            "check_rss_mib": statistics.median(
                (r["rss_after_check_kib"] - r["rss_before_kib"]) / 1024 for r in results),
            "audio_driver": results[0]["audio_driver"], "runs": results}


def machine():
    model = "unknown CPU"
    with open("/proc/cpuinfo") as info:
        for line in info:
            if line.startswith("model name"):
                model = line.split(":", 1)[1].strip()
                break
    return f"{os.cpu_count()} cores, {model}, Xvfb + Mesa llvmpipe, {platform.system()} {platform.release()}"


def ms(seconds):
    return f"{seconds * 1000:.3f} ms" if seconds < 0.01 else f"{seconds * 1000:.1f} ms"


def us(seconds):
    if seconds < 1e-6:
        return f"{seconds * 1e9:.0f} ns"
    return f"{seconds * 1e6:.1f} µs" if seconds < 1e-3 else ms(seconds)


def timed(case, unit=ms):
    return f"{unit(case['seconds'])} (CPU {unit(case['cpu_seconds'])})"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build-dir", default="build")
    parser.add_argument("--jobs", default=str(os.cpu_count() or 2))
    parser.add_argument("--quick", action="store_true", help="fewer runs, for trying the script out")
    args = parser.parse_args()
    build = Path(args.build_dir).resolve()

    run(["cmake", "--build", build, "-j", args.jobs, "--target", "bench_programs"], stdout=sys.stderr)
    program = build / "dravelo"
    baseline = build / "bench" / "baseline_window"

    frames = google_benchmark(build / "bench" / "frame_bench")
    keys = google_benchmark(build / "bench" / "keystroke_bench")
    practice = google_benchmark(build / "bench" / "practice_save_bench")
    queues = google_benchmark(build / "bench" / "practice_queue_bench")
    imports = google_benchmark(build / "bench" / "phrase_import_bench")

    per_frame = None
    if shutil.which("valgrind"):
        counts = {n: instructions(build / "bench" / "frame_count", n) for n in (FRAMES_SHORT, FRAMES_LONG)}
        per_frame = (counts[FRAMES_LONG] - counts[FRAMES_SHORT]) / (FRAMES_LONG - FRAMES_SHORT)
    else:
        log("valgrind is not installed: no instruction count")

    speech = speech_figures(build / "bench" / "speech_latency", 2 if args.quick else SPEECH_RUNS)

    window_args = ["--starts", "10", "--idle-rounds", "1"] if args.quick else []
    with tempfile.TemporaryDirectory(prefix="dravelo-bench-phrases-") as phrases_folder:
        run([build / "bench" / "write_learner_phrases", phrases_folder])
        phrases_file = Path(phrases_folder) / "phrases.json"
        phrases_mib = phrases_file.stat().st_size / 2**20
        window = json.loads(run([sys.executable, HERE / "startup_idle.py", "--program", program,
                                 "--baseline", baseline, "--phrases", phrases_file, *window_args],
                                stdout=subprocess.PIPE, text=True).stdout)

    startup = window["startup_median_seconds"]
    cpu = window["idle_cpu_seconds_median"]
    wakeups = window["idle_wakeups_per_second_median"]
    idle_s = window["idle_seconds"]
    rss = window["steady_rss_mib"]
    peak = window["peak_rss_mib"]
    side_label = frames["category_list_open"]["label"]

    # figure, measured, goal (text), met (True/False/None when there is no goal)
    rows = [
        ("start-up to first frame, program ÷ baseline (median of pairs)",
         f"{window['startup_ratio_median']:.2f} ({ms(startup['program'])} vs {ms(startup['baseline'])})",
         "≤ 1.15", window["startup_ratio_median"] <= 1.15),
        (f"start-up to first frame with 50,000 phrases of the learner's in phrases.json ({phrases_mib:.1f} MiB), "
         "program ÷ baseline (median of pairs)",
         f"{window['phrases_startup_ratio_median']:.2f} ({ms(startup['program_phrases'])} vs "
         f"{ms(startup['baseline'])})",
         "≤ 1.15", window["phrases_startup_ratio_median"] <= 1.15),
        ("start-up to first frame with the A2–B2 pack on, program ÷ baseline (median of pairs)",
         f"{window['pack_startup_ratio_median']:.2f} ({ms(startup['program_pack'])} vs "
         f"{ms(startup['baseline'])})",
         "≤ 1.15", window["pack_startup_ratio_median"] <= 1.15),
        ("idle CPU over 10 s, program ÷ baseline (60 Hz)",
         f"{window['idle_cpu_ratio']:.2f} ({cpu['program']:.2f} s vs {cpu['baseline']:.2f} s in {idle_s:.0f} s)",
         "≤ 0.3", window["idle_cpu_ratio"] <= 0.3),
        ("idle wake-ups per second (context switches of every thread)",
         f"{wakeups['program']:.1f} (baseline at 60 Hz: {wakeups['baseline']:.1f})",
         "≤ 1", wakeups["program"] <= 1),
        ("steady RSS, program − baseline",
         f"{window['steady_rss_difference_mib']:.1f} MiB ({rss['program']:.1f} vs {rss['baseline']:.1f} MiB)",
         "≤ 15 MiB", window["steady_rss_difference_mib"] <= 15),
        ("idle CPU over 10 s with the A2–B2 pack on, program ÷ baseline",
         f"{window['pack_idle_cpu_ratio']:.2f} ({cpu['program_pack']:.2f} s vs {cpu['baseline']:.2f} s)",
         "≤ 0.3", window["pack_idle_cpu_ratio"] <= 0.3),
        ("steady RSS with the A2–B2 pack on, program − baseline",
         f"{window['pack_steady_rss_difference_mib']:.1f} MiB ({rss['program_pack']:.1f} vs "
         f"{rss['baseline']:.1f} MiB)",
         "≤ 15 MiB", window["pack_steady_rss_difference_mib"] <= 15),
        ("peak RSS, program − baseline",
         f"{window['peak_rss_difference_mib']:.1f} MiB ({peak['program']:.1f} vs {peak['baseline']:.1f} MiB)",
         "—", None),
        ("steady RSS, program with those 50,000 phrases − without",
         f"{window['phrases_steady_rss_difference_mib']:.1f} MiB (peak: "
         f"{window['phrases_peak_rss_difference_mib']:.1f} MiB)", "—", None),
        ("frame, normal layout, headless (median)", timed(frames["normal_layout"]),
         "≤ 0.5 ms", frames["normal_layout"]["seconds"] <= 0.5e-3),
        ("frame, full-screen layout, headless (median)", timed(frames["fullscreen_layout"]), "—", None),
        (f"frame, side panel with category list open ({side_label})",
         timed(frames["category_list_open"]), "—", None),
        ("instructions per normal-layout frame (callgrind)",
         f"{per_frame:,.0f}" if per_frame is not None else "not measured (no valgrind)", "—", None),
        ("start-up, bare window with the speech library loaded ÷ without (median of pairs)",
         f"{window['speech_library_startup_ratio_median']:.2f}", "—", None),
        ("steady RSS, bare window with the speech library loaded − without",
         f"{window['speech_library_steady_rss_difference_mib']:.1f} MiB", "—", None),
        (f"P to the first audible sample taken by SDL's audio callback, speech ready: device open "
         f"(median, {speech['audio_driver']})",
         f"{speech['later_presses_ms']:.1f} ms", "≤ 30 ms", speech["later_presses_ms"] <= 30),
        (f"P to the first audible sample taken by SDL's audio callback, first press after the start-up "
         f"check: device opens (median, {speech['audio_driver']})",
         f"{speech['first_press_ms']:.1f} ms", "—", None),
        ("RSS added by the start-up check of speech: engine started, device opened and closed (median)",
         f"{speech['check_rss_mib']:.1f} MiB", "—", None),
    ]
    for query, case in (("a", "one_char"), ("graci", "five_chars")):
        small = keys[f"filter/{case}/1/0"]
        large = keys[f"filter/{case}/100/0"]
        rows.append((f"apply_filter \"{query}\", shipped catalog (587), median", timed(small, us), "≤ 50 µs",
                     small["seconds"] <= 50e-6))
        rows.append((f"apply_filter \"{query}\", catalog × 100 (58,700), median", timed(large, us), "≤ 5 ms",
                     large["seconds"] <= 5e-3))
    with_pack = keys["filter/one_char/100/1"]
    rows.append(("apply_filter \"a\", (catalog + A2–B2 pack) × 100 (164,900), median", timed(with_pack, us),
                 "≤ 5 ms", with_pack["seconds"] <= 5e-3))
    own = keys["filter_own_phrases/one_char"]
    rows.append(("apply_filter \"a\", shipped catalog + 50,000 phrases of the learner's, median", timed(own, us),
                 "≤ 5 ms", own["seconds"] <= 5e-3))
    save = keys["note_change_saved/handed_over"]
    rows.append(("note keystroke + save, GUI thread: change, format, hand-over to the writer; "
                 "587 notes of 300 chars, median", timed(save, us), "≤ 0.3 ms", save["seconds"] <= 0.3e-3))
    rows.append(("that keystroke until durably on disk (synced, renamed, folder synced), median",
                 timed(keys["note_change_saved/on_disk"]), "—", None))
    grade = practice["grade_saved/handed_over"]
    rows.append((f"grade + atomic save of practice.json, GUI thread: grade, format, hand-over to the writer; "
                 f"both directions of every card and a year of 30 grades a day ({grade['label']}), median",
                 timed(grade), "≤ 3 ms", grade["seconds"] <= 3e-3))
    rows.append(("that grade until durably on disk (GUI thread, then the writer's flushed replacement), median",
                 timed(practice["grade_saved/on_disk"]), "—", None))
    rows.append(("formatting that practice.json alone, median", timed(practice["format_only"]), "—", None))
    rows.append(("its durable atomic replacement alone, median", timed(practice["write_only"]), "—", None))
    rows.append(("reading that practice.json, median", timed(practice["parse_only"]), "—", None))
    small = queues["day_queue/1"]
    large = queues["day_queue/100"]
    rows.append(("day's practice queue, shipped catalog (587), a year of log, median", timed(small, us),
                 "≤ 1 ms", small["seconds"] <= 1e-3))
    rows.append(("day's practice queue, catalog × 100 (58,700), a year of log, median", timed(large),
                 "≤ 50 ms", large["seconds"] <= 50e-3))
    own = queues["own_phrases_queue"]
    rows.append(("day's practice queue made again with its pool, shipped catalog + 50,000 phrases of the "
                 "learner's, about 5,000 of them practised, a year of log, median", timed(own),
                 "≤ 50 ms", own["seconds"] <= 50e-3))
    rows.append(("the card asked found by each practice frame, last of a pool of 50,587 entries, median",
                 timed(queues["asked_card"], us), "—", None))
    preview = imports["preview"]
    rows.append(("import of 50,000 tab-separated rows until the preview: rows read and sorted from those "
                 "the catalog has, median", timed(preview), "≤ 2 s", preview["seconds"] <= 2))
    saved = imports["saved"]
    rows.append(("saving that import: phrases added, phrases.json formatted and durably replaced, median",
                 timed(saved), "≤ 1 s", saved["seconds"] <= 1))

    stamp = datetime.now(timezone.utc).strftime("%a %b %d %H:%M:%S UTC %Y")
    print(f"Measured {stamp} on {machine()}.")
    print()
    print("| figure | measured | goal | met? |")
    print("|---|---|---|---|")
    for figure, measured, goal, met in rows:
        verdict = "—" if met is None else ("yes" if met else "**no**")
        print(f"| {figure} | {measured} | {goal} | {verdict} |")

    results = {"date": stamp, "machine": machine(), "frame_bench": frames, "keystroke_bench": keys,
               "practice_save_bench": practice, "practice_queue_bench": queues,
               "phrase_import_bench": imports,
               "instructions_per_frame": per_frame, "window": window, "speech": speech}
    (build / "bench-results.json").write_text(json.dumps(results, indent=2))
    log(f"all figures: {build / 'bench-results.json'}")


if __name__ == "__main__":
    main()
