#!/usr/bin/env python3
"""Runs two driver scripts and checks that they report the same: every output
line but the modal windows' reports must be equal, in order. For the plan the
wishes window shows against the same picks clicked by hand."""

import argparse
import os
import subprocess
import sys
import tempfile


def reported(driver, script):
    with tempfile.TemporaryDirectory() as home:
        env = dict(os.environ, HOME=home, QT_QPA_PLATFORM="offscreen")
        run = subprocess.run([driver, script], capture_output=True, text=True, env=env, timeout=240)
    if run.returncode != 0:
        sys.exit(f"{script}: exit code {run.returncode}\n{run.stdout}\n{run.stderr}")
    return [line for line in run.stdout.splitlines() if not line.startswith('{"modal"')]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--driver", required=True)
    parser.add_argument("scripts", nargs=2)
    args = parser.parse_args()
    left, right = (reported(args.driver, s) for s in args.scripts)
    if not left:
        sys.exit("nothing reported")
    for n, (a, b) in enumerate(zip(left, right)):
        if a != b:
            sys.exit(f"line {n + 1} differs:\n  {a}\n  {b}")
    if len(left) != len(right):
        sys.exit(f"{len(left)} lines against {len(right)}")


main()
