#!/usr/bin/env python3
"""The counsellor's overviews of a profile under today's rules: plans in its three formats
and levels agree with each other and with check's counts, and fag --regler 2017 lists
today's catalogue.

Usage: check_todays_overview.py TOOL PROFILE
"""
import csv
import io
import json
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

    checked = run("check", "--json", profile)
    expect(checked.returncode == 0, f"check: exit {checked.returncode}")
    counts = {d["direction"]: d["plans"] for d in json.loads(checked.stdout)["directions"]}
    expect(counts and all(n > 0 for n in counts.values()), "every direction has legal plans")

    plans = run("plans", profile, "--format", "csv")
    expect(plans.returncode == 0, f"plans --format csv: exit {plans.returncode}: {plans.stderr}")
    expect(plans.stdout.splitlines()[:1] == ["area,direction,A,B,C,picks"], "CSV header")
    rows = list(csv.reader(io.StringIO(plans.stdout)))[1:]
    expect(all(len(row) == 6 for row in rows), "every CSV row has six fields")
    expect(len({tuple(row[:5]) for row in rows}) == len(rows), "each plan of a direction is listed once")
    per_direction = {}
    for row in rows:
        per_direction[row[1]] = per_direction.get(row[1], 0) + 1
        expect("Dansk" in row[2].split(" - ") and "Historie" in row[2].split(" - "), "Dansk and Historie at A")
    expect(per_direction == counts, "plans lists as many plans per direction as check counts")

    markdown = run("plans", profile, "--format", "markdown")
    expect(markdown.stdout.count("\n| ") - markdown.stdout.count("| A | B | C | Valg |") == len(rows),
           "plans as Markdown: a row for each plan")
    first = next(iter(counts))
    one = run("plans", profile, "--direction", first, "--format", "csv")
    expect(len(one.stdout.splitlines()) - 1 == counts[first], "--direction gives that direction's plans only")
    expect(run("plans", profile, "--direction", "Ingen Retning A").returncode == 1, "an unknown direction")

    levels = run("levels", profile)
    expect(levels.returncode == 0, "levels")
    for direction, n in counts.items():
        expect(f"{direction} (" in levels.stdout, f"levels names {direction}")
    dansk = [line.split() for line in levels.stdout.splitlines() if line.strip().startswith("Dansk ")]
    expect([int(d[1]) for d in dansk] == list(counts.values()), "levels: every plan has Dansk at A")
    expect("| Fag | A | B | C |" in run("levels", profile, "--format", "markdown").stdout, "levels as Markdown")

    subjects = run("fag", "--regler", "2017", "--format", "markdown")
    names = [line.split(" | ")[0][2:] for line in subjects.stdout.splitlines()[2:]]
    expect(len(names) == 42 and "Spansk fortsætter" in names and "Informatik" in names,
           "fag --regler 2017: today's 42 subjects")

    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
