#!/usr/bin/env python3
"""Copies the lists of subjects that `fagmosaik-profile fag --format markdown` prints into
docs/skoleprofil.md, between the doc's marker comments, so that the counsellor's guide names
exactly the subjects and keys the program accepts: the 2005 rules' list between the two
"fagliste" markers, today's rules' list (`fag --regler 2017`) between the two
"dagens fagliste" markers.

Usage: scripts/update-subject-list.py [--check] [TOOL [DOC]]
  TOOL  the built fagmosaik-profile (default: build/tools/profile/fagmosaik-profile)
  DOC   the guide (default: docs/skoleprofil.md)
  --check  change nothing; exit 1 when a list in the guide differs (the test
           profile.tool.subjectListInDocs runs this)
"""
import pathlib
import re
import subprocess
import sys

SOURCE = pathlib.Path(__file__).resolve().parent.parent
LISTS = [
    # (marker name, the tool's arguments before --format)
    ("fagliste", []),
    ("dagens fagliste", ["--regler", "2017"]),
]


def markers(name):
    begin = re.compile(r"^<!-- " + re.escape(name) + r": begynder.*-->\n", re.MULTILINE)
    end = re.compile(r"^<!-- " + re.escape(name) + r": slutter -->\n", re.MULTILINE)
    return begin, end


def main():
    args = sys.argv[1:]
    check = "--check" in args
    args = [a for a in args if a != "--check"]
    tool = args[0] if args else str(SOURCE / "build/tools/profile/fagmosaik-profile")
    doc = pathlib.Path(args[1] if len(args) > 1 else SOURCE / "docs/skoleprofil.md")

    text = doc.read_text(encoding="utf-8")
    changed = text
    for name, extra in LISTS:
        listed = subprocess.run([tool, "fag", *extra, "--format", "markdown"], capture_output=True, text=True,
                                check=True).stdout
        begin_re, end_re = markers(name)
        begin, end = begin_re.search(changed), end_re.search(changed)
        if not begin or not end or end.start() < begin.end():
            print(f"{doc}: the two marker comments <!-- {name}: begynder ... --> and <!-- {name}: slutter --> are missing")
            return 2
        changed = changed[:begin.end()] + listed + changed[end.start():]
    if changed == text:
        return 0
    if check:
        print(f"{doc}: a list of subjects differs from `fagmosaik-profile fag --format markdown`.\n"
              f"Regenerate it: scripts/update-subject-list.py {tool} {doc}")
        return 1
    doc.write_text(changed, encoding="utf-8")
    print(f"{doc}: lists of subjects updated")
    return 0


if __name__ == "__main__":
    sys.exit(main())
