#!/usr/bin/env python3
"""The counsellor's overviews: fagmosaik-profile plans and levels of a profile, and fag
(the handout, levels --format html, has check_handout.py).

Usage: check_overview.py TOOL PROFILE
"""
import csv
import io
import subprocess
import sys


def run(*args):
    return subprocess.run([sys.argv[1], *args], capture_output=True, text=True)


def main():
    profile = sys.argv[2]
    failures = []

    def expect(condition, what):
        if not condition:
            failures.append(what)

    plans = run("plans", profile, "--format", "csv")
    expect(plans.returncode == 0, f"plans --format csv: exit {plans.returncode}: {plans.stderr}")
    lines = plans.stdout.splitlines()
    expect(lines and lines[0] == "area,direction,A,B,C,picks", f"CSV header: {lines[:1]}")
    rows = list(csv.reader(io.StringIO(plans.stdout)))[1:]
    expect(rows and all(len(row) == 6 for row in rows), "every CSV row has six fields")
    worked = ["naturvidenskabelige", "Biologi A - Kemi B - Matematik B", "Biologi - Dansk - Historie - Spansk",
              "Engelsk - Kemi - Matematik",
              "Astronomi - Fysik - Idræt - Musik - Oldtidskundskab - Religion - Samfundsfag",
              "Musik | Spansk | Astronomi C"]
    expect(worked in rows, "the worked plan with its shortest picks is listed")
    expect(len({tuple(row[:5]) for row in rows}) == len(rows), "each plan of a direction is listed once")

    one = run("plans", profile, "--direction", "Biologi A - Kemi B - Matematik B", "--format", "csv")
    one_rows = list(csv.reader(io.StringIO(one.stdout)))[1:]
    expect(one.returncode == 0 and one_rows and all(r[1] == "Biologi A - Kemi B - Matematik B" for r in one_rows),
           "--direction gives that direction's plans only")

    unknown = run("plans", profile, "--direction", "Biologi Z")
    expect(unknown.returncode == 1 and "Biologi Z" in unknown.stderr, "an unknown direction is an error")
    wrong = run("levels", profile, "--format", "csv")
    expect(wrong.returncode == 2, "levels has no CSV form: usage error")

    markdown = run("levels", profile, "--format", "markdown")
    expect(markdown.returncode == 0 and "| Fag | A | B | C |" in markdown.stdout, "levels as Markdown")

    subjects = run("fag")
    expect(subjects.returncode == 0, "fag: the list of subjects")
    rows = {line.split()[0]: line for line in subjects.stdout.splitlines() if line}
    expect("Tyrkisk" in rows and "A C " in rows["Tyrkisk"] and "valgfag_b" not in rows["Tyrkisk"],
           "fag: Tyrkisk at A and C only, since \"Tyrkisk B\" reads as Tysk Begynder")
    expect(run("fag", "--format", "csv").returncode == 2, "fag has no CSV form: usage error")

    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
