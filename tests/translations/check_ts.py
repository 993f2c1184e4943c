#!/usr/bin/env python3
"""Fails on a translation that is unfinished, empty, or loses a placeholder.

usage: check_ts.py FILE.ts...
"""
import re
import sys
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%(?:L?[1-9]|n)")
# A Greek word left in a translation into another language: three letters in a row.
GREEK_WORD = re.compile(r"[\u0370-\u03ff\u1f00-\u1fff]{3}")


def faults(path):
    found = []
    root = ET.parse(path).getroot()
    language = root.get("language", "")
    count = 0
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            count += 1
            source = message.findtext("source") or ""
            translation = message.find("translation")
            where = f"{path}: {name}: {source[:60]!r}"
            kind = translation.get("type") if translation is not None else "missing"
            if kind in ("unfinished", "missing"):
                found.append(f"{where}: not translated")
                continue
            if kind in ("vanished", "obsolete"):
                found.append(f"{where}: no longer in the code")
                continue
            forms = [f.text or "" for f in translation.iter("numerusform")] or [translation.text or ""]
            for text in forms:
                if not text.strip() and source.strip():
                    found.append(f"{where}: empty translation")
                if not language.startswith("el") and GREEK_WORD.search(text):
                    found.append(f"{where}: Greek left in {text[:60]!r}")
                if sorted(set(PLACEHOLDER.findall(text))) != sorted(set(PLACEHOLDER.findall(source))):
                    found.append(f"{where}: placeholders {PLACEHOLDER.findall(text)} for {PLACEHOLDER.findall(source)}")
    if count == 0:
        found.append(f"{path}: no messages at all")
    return found, count


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    failed = False
    for path in sys.argv[1:]:
        found, count = faults(path)
        for line in found:
            print(line)
        print(f"{path}: {count} messages, {len(found)} faults")
        failed = failed or bool(found)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
