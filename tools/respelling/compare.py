#!/usr/bin/env python3
"""Compare the program's respellings with tools/transcribe.py on texts the catalog does
not respell: every example sentence of the catalog, and the made-up hard cases of
hard_cases.txt (one text a line; lines starting with # are comments).

usage: compare.py --program BUILD/tests/respell_lines [--catalog assets/catalog.json]
"""

import argparse
import json
import subprocess
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
from transcribe import transcribe  # noqa: E402

# Fewer texts than this means the catalog or the list was not read as it should be.
AT_LEAST = 1000


def texts(catalog):
    data = json.loads(catalog.read_text(encoding="utf-8"))
    found = [spanish for entry in data["expressions"] for spanish, _ in entry["examples"]]
    hard = (HERE / "hard_cases.txt").read_text(encoding="utf-8").split("\n")
    found += [line for line in hard if line and not line.startswith("#")]
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.strip().splitlines()[0])
    parser.add_argument("--program", required=True, help="the respell_lines program")
    parser.add_argument("--catalog", type=Path, default=HERE.parent.parent / "assets" / "catalog.json")
    args = parser.parse_args()

    inputs = texts(args.catalog)
    if any("\n" in text for text in inputs):
        print("a text holds a line break", file=sys.stderr)
        return 2
    run = subprocess.run([args.program], input="".join(t + "\n" for t in inputs).encode(),
                         capture_output=True, check=True)
    outputs = run.stdout.decode("utf-8").split("\n")[:-1]
    if len(outputs) != len(inputs):
        print(f"{len(inputs)} texts in, {len(outputs)} lines out", file=sys.stderr)
        return 1
    differ = 0
    for text, got in zip(inputs, outputs):
        expected = transcribe(text)
        if got != expected:
            differ += 1
            print(f"{text!r}: transcribe.py {expected!r}, program {got!r}")
    print(f"{differ} of {len(inputs)} texts differ")
    if len(inputs) < AT_LEAST:
        print(f"only {len(inputs)} texts: expected at least {AT_LEAST}", file=sys.stderr)
        return 1
    return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main())
