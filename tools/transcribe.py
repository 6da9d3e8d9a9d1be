#!/usr/bin/env python3
"""Propose the English-reader respelling of a Spanish phrase, following docs/transcription.md."""

import json
import re
import sys
import unicodedata
from pathlib import Path

DOC = Path(__file__).resolve().parent.parent / "docs" / "transcription.md"

PLAIN = str.maketrans("áéíóúü", "aeiouu")
ACCENTED = set("áéíóú")
STRONG = set("aeoáéó")
WEAK = set("iuyíúü")
VOWELS = set("aeiouáéíóúü")
FRONT = set("eiéí")  # c and g soften before these
# Consonant pairs that may open a syllable together.
ONSETS = {"pl", "pr", "bl", "br", "fl", "fr", "cl", "cr", "gl", "gr", "tr", "dr"}
SIMPLE = {"b": "b", "v": "b", "z": "s", "k": "k", "qu": "k", "j": "h", "gu": "g",
          "h": "", "ch": "ch", "ll": "y", "y": "y", "ñ": "ny", "rr": "rr"}


def units(word):
    """Split a lower-case word into (letters, is_vowel) units; ch ll rr and the
    qu/gu before e, i (whose u is silent) count as one consonant."""
    out, i = [], 0
    while i < len(word):
        two, nxt = word[i:i + 2], word[i + 2:i + 3]
        if two in ("ch", "ll", "rr") or (two in ("qu", "gu") and nxt in FRONT):
            out.append((two, False))
            i += 2
            continue
        ch = word[i]
        if ch == "y":
            # y is a consonant before a vowel, otherwise a weak vowel ("hoy", lone "y").
            out.append((ch, word[i + 1:i + 2] not in VOWELS))
        else:
            out.append((ch, ch in VOWELS))
        i += 1
    return out


def joins(a, b):
    """Two adjacent vowels share a syllable unless both are strong or an accented
    í/ú stands next to a strong vowel. Two weak vowels always share one: an
    accent on either only marks the stress ("cuí-da-te", "cons-truí")."""
    if a in WEAK and b in WEAK:
        return True
    return not ({a, b} <= STRONG or a in "íú" or b in "íú")


def syllabify(us):
    """Return the syllables as lists of unit indexes, plus the index list of each nucleus."""
    nuclei = []
    for i, (u, vowel) in enumerate(us):
        if not vowel:
            continue
        if nuclei and nuclei[-1][-1] == i - 1 and joins(us[i - 1][0], u):
            nuclei[-1].append(i)
        else:
            nuclei.append([i])
    if not nuclei:  # no vowel at all: keep the word as one piece
        return [list(range(len(us)))], []
    starts = [0]
    for prev, nxt in zip(nuclei, nuclei[1:]):
        gap = list(range(prev[-1] + 1, nxt[0]))
        # One consonant goes to the next syllable; of several, the last one,
        # or the last two when they form an allowed onset pair.
        take = 1 if gap else 0
        if len(gap) >= 2 and us[gap[-2]][0] + us[gap[-1]][0] in ONSETS:
            take = 2
        starts.append(nxt[0] - take)
    starts.append(len(us))
    return [list(range(a, b)) for a, b in zip(starts, starts[1:])], nuclei


def stressed(word, sylls, us):
    for k, syl in enumerate(sylls):
        if any(us[i][0] in ACCENTED for i in syl):
            return k
    # A final y counts as a consonant here: "estoy" is stressed on "toy".
    if len(sylls) > 1 and word[-1] in "aeiouns":
        return len(sylls) - 2
    return len(sylls) - 1


def vowel_sounds(us, nucleus, out):
    """Write a nucleus: its peak keeps its vowel, weak vowels before it glide
    to y/w and after it to i/u."""
    letters = [us[i][0] for i in nucleus]
    peak = next((j for j, v in enumerate(letters) if v in STRONG or v in "íú"), None)
    if peak is None:
        # Two weak vowels: the second is the peak ("ciudad", "cuida"),
        # except a final y, which always glides ("muy").
        last = len(letters) - 1
        peak = last - 1 if last and letters[last] == "y" and nucleus[-1] == len(us) - 1 else last
    for j, i in enumerate(nucleus):
        v = letters[j].translate(PLAIN).replace("y", "i")
        if j < peak:
            v = "y" if v == "i" else "w"
        out[i] = v


def respell_word(word):
    us = units(word)
    sylls, nuclei = syllabify(us)
    out = [""] * len(us)
    for nucleus in nuclei:
        vowel_sounds(us, nucleus, out)
    mexican = re.match(r"m[eé]xi(c|qu)", word) is not None
    for i, (u, vowel) in enumerate(us):
        if vowel:
            continue
        prev = us[i - 1][0] if i else ""
        nxt = us[i + 1][0][0] if i + 1 < len(us) else ""
        if u in SIMPLE:
            out[i] = SIMPLE[u]
        elif u in "cg":
            out[i] = ({"c": "s", "g": "h"} if nxt in FRONT else {"c": "k", "g": "g"})[u]
        elif u == "d":
            out[i] = "d" if i == 0 or prev in ("n", "l") else "th"
        elif u == "r":
            out[i] = "rr" if i == 0 or prev in ("l", "n", "s") else "r"
        elif u == "x":
            out[i] = "h" if mexican else "ks"
        else:
            out[i] = u
    parts = ["".join(out[i] for i in syl) for syl in sylls]
    # An x between vowels is said k|s: its k closes the syllable before
    # ("examen" → "ek'samen"), so a stress mark falls between k and s.
    for k in range(1, len(parts)):
        first = sylls[k][0]
        if us[first][0] == "x" and out[first] == "ks" and us[first - 1][1]:
            parts[k - 1] += "k"
            parts[k] = parts[k][1:]
    if len(parts) > 1:
        k = stressed(word, sylls, us)
        parts[k] = "'" + parts[k]
    return "".join(parts)


def transcribe(text):
    text = unicodedata.normalize("NFC", text).lower()
    # Words are runs of letters; everything else (punctuation, digits) is dropped.
    return " ".join(respell_word(w) for w in re.findall(r"[^\W\d_]+", text))


def doc_examples(doc_text):
    """Every "spanish" → "respelling" pair in the doc, then the worked-examples table."""
    pairs = re.findall(r'"([^"]+)"\s*→\s*"([^"]*)"', doc_text)
    section = doc_text.split("## Worked examples", 1)
    worked = []
    if len(section) == 2:
        for line in section[1].splitlines():
            cells = [c.strip() for c in line.strip().strip("|").split("|")]
            if line.startswith("|") and len(cells) == 2 and not set(cells[0]) <= set("-: "):
                worked.append((cells[0], cells[1]))
        worked = worked[1:]  # header row
    return pairs, worked


def self_test():
    pairs, worked = doc_examples(DOC.read_text(encoding="utf-8"))
    passed = failed = 0
    # An empty list means the doc layout changed and nothing would be checked.
    for name, found in (("example pairs", pairs), ("worked examples", worked)):
        if not found:
            print(f"FAIL: no {name} found in {DOC}")
            failed += 1
    for spanish, expected in pairs + worked:
        got = transcribe(spanish)
        if got == expected:
            passed += 1
        else:
            failed += 1
            print(f"FAIL: {spanish!r}: expected {expected!r}, got {got!r}")
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


def check(path):
    try:
        data = json.loads(Path(path).read_text(encoding="utf-8"))
    except (OSError, ValueError) as err:
        print(f"cannot read {path}: {err}", file=sys.stderr)
        return 2
    entries = data.get("expressions") if isinstance(data, dict) else data
    if not isinstance(entries, list):
        print(f"{path}: expected a JSON array of entries or an object with \"expressions\"",
              file=sys.stderr)
        return 2
    differ = 0
    for n, entry in enumerate(entries, 1):
        if not isinstance(entry, dict) or not isinstance(entry.get("spanish"), str):
            differ += 1
            print(f"entry {n}: no \"spanish\" text")
            continue
        stored = entry.get("transcription", "")
        proposed = transcribe(entry["spanish"])
        if stored != proposed:
            differ += 1
            print(f"{entry['spanish']}\tstored: {stored}\tproposed: {proposed}")
    print(f"{differ} of {len(entries)} entries differ")
    # Differences are only proposals to review by hand, never a failure.
    return 0


def main(argv):
    if len(argv) == 2 and argv[0] == "--check":
        return check(argv[1])
    if argv == ["--self-test"]:
        return self_test()
    if not argv or argv[0].startswith("--"):
        print(__doc__.strip(), file=sys.stderr)
        print('usage: transcribe.py "TEXT" | --check FILE.json | --self-test', file=sys.stderr)
        return 2
    print(transcribe(" ".join(argv)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
