#!/usr/bin/env python3
"""Copies the list of subjects that `fagmosaik-profile fag --format markdown` prints into
docs/skoleprofil.md, between the doc's two "fagliste" marker comments, so that the
counsellor's guide names exactly the subjects and keys the program accepts.

Usage: scripts/update-subject-list.py [--check] [TOOL [DOC]]
  TOOL  the built fagmosaik-profile (default: build/tools/profile/fagmosaik-profile)
  DOC   the guide (default: docs/skoleprofil.md)
  --check  change nothing; exit 1 when the guide's list differs (the test
           profile.tool.subjectListInDocs runs this)
"""
import pathlib
import re
import subprocess
import sys

SOURCE = pathlib.Path(__file__).resolve().parent.parent
BEGIN = re.compile(r"^<!-- fagliste: begynder.*-->\n", re.MULTILINE)
END = re.compile(r"^<!-- fagliste: slutter -->\n", re.MULTILINE)


def main():
    args = sys.argv[1:]
    check = "--check" in args
    args = [a for a in args if a != "--check"]
    tool = args[0] if args else str(SOURCE / "build/tools/profile/fagmosaik-profile")
    doc = pathlib.Path(args[1] if len(args) > 1 else SOURCE / "docs/skoleprofil.md")

    listed = subprocess.run([tool, "fag", "--format", "markdown"], capture_output=True, text=True, check=True).stdout
    text = doc.read_text(encoding="utf-8")
    begin, end = BEGIN.search(text), END.search(text)
    if not begin or not end or end.start() < begin.end():
        print(f"{doc}: the two marker comments <!-- fagliste: begynder ... --> and <!-- fagliste: slutter --> are missing")
        return 2
    if text[begin.end():end.start()] == listed:
        return 0
    if check:
        print(f"{doc}: the list of subjects differs from `fagmosaik-profile fag --format markdown`.\n"
              f"Regenerate it: scripts/update-subject-list.py {tool} {doc}")
        return 1
    doc.write_text(text[:begin.end()] + listed + text[end.start():], encoding="utf-8")
    print(f"{doc}: list of subjects updated")
    return 0


if __name__ == "__main__":
    sys.exit(main())
