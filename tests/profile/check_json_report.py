#!/usr/bin/env python3
"""Runs fagmosaik-profile check --json on a file and checks that the report is
valid JSON of the documented shape, with the tool's exit status in it."""

import json
import subprocess
import sys

tool, profile = sys.argv[1], sys.argv[2]
run = subprocess.run([tool, "check", "--json", profile], capture_output=True, text=True, encoding="utf-8")
report = json.loads(run.stdout)
assert report["file"] == profile, report["file"]
assert report["status"] == run.returncode, (report["status"], run.returncode)
severities = [d["severity"] for d in report["diagnostics"]]
assert report["errors"] == severities.count("error")
assert report["warnings"] == severities.count("warning")
for d in report["diagnostics"]:
    assert isinstance(d["line"], int) and isinstance(d["column"], int), d
    assert d["severity"] in ("error", "warning") and d["kind"] and d["message"], d
    assert isinstance(d["hint"], str), d
print("ok:", len(report["diagnostics"]), "diagnostics")
