#!/usr/bin/env python3
"""Lists every Spanish text of the catalog (phrases and example sentences) that the
speech clean-up changes, as `before → after`, through the program's own code built as
spoken_markup; the rest are read as written.

    list_changes.py --program build/spoken_markup [--catalog assets/catalog.json]
"""

import argparse
import json
import subprocess
import sys
from pathlib import Path

CATALOG = Path(__file__).resolve().parents[2] / "assets" / "catalog.json"


def spanish_texts(catalog):
    """The phrases and example sentences, in catalog order, each once."""
    texts = []
    for expression in json.loads(catalog.read_text(encoding="utf-8"))["expressions"]:
        texts.append(expression["spanish"])
        texts.extend(example[0] for example in expression["examples"])
    return list(dict.fromkeys(texts))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--program", required=True, help="the spoken_markup program")
    parser.add_argument("--catalog", type=Path, default=CATALOG)
    args = parser.parse_args()

    texts = spanish_texts(args.catalog)
    if any("\n" in text for text in texts):
        sys.exit("a text holds a line break")
    result = subprocess.run([args.program], input="".join(text + "\n" for text in texts),
                            capture_output=True, text=True, check=True)
    markups = result.stdout.split("\n")[:-1]
    if len(markups) != len(texts):
        sys.exit(f"{len(texts)} texts in, {len(markups)} lines out")
    changed = [(text, markup) for text, markup in zip(texts, markups) if markup != text]
    for text, markup in changed:
        print(f"{text} → {markup}")
    sys.stdout.flush()  # the count comes last even when both streams share a pipe
    print(f"{len(changed)} of {len(texts)} texts changed", file=sys.stderr)


if __name__ == "__main__":
    main()
