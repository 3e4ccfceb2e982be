#!/usr/bin/env python3
"""Runs one end-to-end scenario through fagmosaik-driver and checks its output.

A scenario is two files in scenarios/: NAME.script (driver commands) and
NAME.expected (one JSON object a line; blank lines and lines starting with #
are skipped). In both, @VAR@ is replaced by the value given with --var VAR=...
(@SCHOOL_NAME@ also by the "skole" of the profile file given with --profile);
@OUT@ is a fresh directory for files the script writes; @HOME@ is a fresh,
empty directory that the driver runs with as its HOME, so that nothing it
writes by default lands in the real home.

Lines of NAME.expected, checked against the driver's output lines:
  {...}                       a subset: the next output line (after the one
                              matched by the previous expected line) that has
                              every key with an equal value; objects compare
                              as subsets, arrays element by element.
  {"grab": P, "pixels": [[x, y, "$00BBGGRR"], ...]}
                              matched like a subset line; then the PNG at P
                              must show these colours at client coordinates.
  {"absent": {...}}           no output line matches the subset.
  {"count": {...}, "equals": N}
                              exactly N of the output lines up to the one
                              matched by the previous expected line match.
  {"exitCode": N}             the driver's exit code (0 when not given).
  {"pdf": P, "pages": [[LINE, ...], ...]}
                              after the run: the PDF at P, as `pdftotext -layout`
                              reads it, holds these pages of text lines. The
                              reader places text by position, so blanks compare
                              loosely: blank lines at a page's top and bottom are
                              dropped, runs of blanks count as one, and a line
                              indented more than the page's least indented line
                              starts with one blank.
  {"pdf": P, "exists": false} after the run: there is no file at P.
"""

import argparse
import json
import os
import struct
import subprocess
import sys
import tempfile
import tomllib
import zlib


def substitute(text, variables):
    for key, value in variables.items():
        text = text.replace("@" + key + "@", value)
    return text


def substitute_json(value, variables):
    if isinstance(value, str):
        return substitute(value, variables)
    if isinstance(value, list):
        return [substitute_json(v, variables) for v in value]
    if isinstance(value, dict):
        return {k: substitute_json(v, variables) for k, v in value.items()}
    return value


def matches(expected, actual):
    if isinstance(expected, dict):
        return isinstance(actual, dict) and all(k in actual and matches(v, actual[k]) for k, v in expected.items())
    if isinstance(expected, list):
        return (isinstance(actual, list) and len(expected) == len(actual)
                and all(matches(e, a) for e, a in zip(expected, actual)))
    if isinstance(expected, bool) or isinstance(actual, bool):
        return isinstance(expected, bool) and isinstance(actual, bool) and expected == actual
    return expected == actual


def differences(expected, actual):
    return {k: {"expected": v, "actual": actual.get(k, "<missing>")}
            for k, v in expected.items() if k not in actual or not matches(v, actual[k])}


def page_lines(lines):
    """The lines of one page with blanks compared loosely (see the top)."""
    lines = list(lines)
    while lines and not lines[0].strip():
        lines.pop(0)
    while lines and not lines[-1].strip():
        lines.pop()
    indents = [len(line) - len(line.lstrip()) for line in lines if line.strip()]
    least = min(indents, default=0)
    result = []
    for line in lines:
        words = " ".join(line.split())
        indented = words and len(line) - len(line.lstrip()) > least
        result.append((" " if indented else "") + words)
    return result


def check_pdf(expected, problems):
    path = expected["pdf"]
    if expected.get("exists", True) is False:
        if os.path.exists(path):
            problems.append("%s exists, expected none" % path)
        return
    try:
        run = subprocess.run(["pdftotext", "-layout", path, "-"], capture_output=True, timeout=60)
    except OSError as e:
        problems.append("cannot run pdftotext: %s" % e)
        return
    if run.returncode != 0:
        problems.append("pdftotext %s: %s" % (path, run.stderr.decode("utf-8", "replace").strip()))
        return
    pages = run.stdout.decode("utf-8").split("\f")
    if pages and not pages[-1].strip():
        pages.pop()
    actual = [page_lines(page.split("\n")) for page in pages]
    wanted = [page_lines(page) for page in expected["pages"]]
    if len(actual) != len(wanted):
        problems.append("%s has %d page(s), expected %d" % (path, len(actual), len(wanted)))
    for number, (got, want) in enumerate(zip(actual, wanted), 1):
        if got != want:
            problems.append("%s page %d differs:\n    expected %s\n    actual   %s"
                            % (path, number, json.dumps(want, ensure_ascii=False), json.dumps(got, ensure_ascii=False)))


def read_png(path):
    """Width, height and a function giving the (r, g, b) of a pixel."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(path + " is not a PNG")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour_type, _, _, interlace = header
    if depth != 8 or colour_type not in (2, 6) or interlace:
        raise ValueError("unsupported PNG layout in " + path)
    bpp = 3 if colour_type == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * bpp
    rows, previous, pos = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[pos], bytearray(raw[pos + 1:pos + 1 + stride])
        pos += 1 + stride
        for i in range(stride):
            left = line[i - bpp] if i >= bpp else 0
            up = previous[i]
            upleft = previous[i - bpp] if i >= bpp else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - upleft
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - upleft)
                pred = left if pa <= pb and pa <= pc else (up if pb <= pc else upleft)
                line[i] = (line[i] + pred) & 0xFF
        rows.append(line)
        previous = line

    def pixel(x, y):
        row = rows[y]
        return tuple(row[x * bpp:x * bpp + 3])

    return width, height, pixel


def colour_of(rgb):
    r, g, b = rgb
    return "$00%02X%02X%02X" % (b, g, r)


def check_pixels(expected, grab_line, problems):
    try:
        width, height, pixel = read_png(grab_line["grab"])
    except (OSError, ValueError) as e:
        problems.append("cannot read grab: %s" % e)
        return
    if (width, height) != (grab_line["width"], grab_line["height"]):
        problems.append("grab size %dx%d, reported %dx%d" % (width, height, grab_line["width"], grab_line["height"]))
    for x, y, colour in expected["pixels"]:
        at = y + grab_line["clientTop"]
        if not (0 <= x < width and 0 <= at < height):
            problems.append("pixel %d,%d lies outside the grab" % (x, y))
        elif colour_of(pixel(x, at)) != colour:
            problems.append("pixel %d,%d is %s, expected %s" % (x, y, colour_of(pixel(x, at)), colour))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--driver", required=True)
    parser.add_argument("--scenario", required=True, help="path of the scenario without extension")
    parser.add_argument("--var", action="append", default=[], help="VAR=VALUE for @VAR@")
    parser.add_argument("--profile", help="the build's school profile file; gives @SCHOOL_NAME@")
    args = parser.parse_args()

    out_dir = tempfile.mkdtemp(prefix="fagmosaik-e2e-")
    home_dir = tempfile.mkdtemp(prefix="fagmosaik-e2e-home-")
    variables = {"OUT": out_dir, "HOME": home_dir}
    if args.profile:
        with open(args.profile, "rb") as f:
            variables["SCHOOL_NAME"] = tomllib.load(f)["skole"]
    for item in args.var:
        key, _, value = item.partition("=")
        variables[key] = value

    with open(args.scenario + ".script", encoding="utf-8") as f:
        script = substitute(f.read(), variables)
    expected = []
    with open(args.scenario + ".expected", encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            if line.strip() and not line.lstrip().startswith("#"):
                try:
                    expected.append((number, substitute_json(json.loads(line), variables)))
                except json.JSONDecodeError as e:
                    sys.exit("%s.expected:%d: %s" % (args.scenario, number, e))

    env = dict(os.environ)
    env.setdefault("QT_QPA_PLATFORM", "offscreen")
    env["HOME"] = home_dir
    run = subprocess.run([args.driver], input=script.encode("utf-8"), capture_output=True, env=env, timeout=300)
    output = []
    for line in run.stdout.decode("utf-8").splitlines():
        try:
            output.append(json.loads(line))
        except json.JSONDecodeError:
            print("driver wrote a line that is not JSON: " + line)
            return 1

    problems = []
    exit_code = 0
    position = 0
    for number, item in expected:
        where = "%s.expected:%d" % (os.path.basename(args.scenario), number)
        if "exitCode" in item:
            exit_code = item["exitCode"]
        elif "pdf" in item:
            before = len(problems)
            check_pdf(item, problems)
            for i in range(before, len(problems)):
                problems[i] = "%s: %s" % (where, problems[i])
        elif "absent" in item:
            for line in output:
                if matches(item["absent"], line):
                    problems.append("%s: unexpected line %s" % (where, json.dumps(line, ensure_ascii=False)))
        elif "count" in item:
            count = sum(1 for line in output[:position] if matches(item["count"], line))
            if count != item["equals"]:
                problems.append("%s: %d lines match %s, expected %d" % (where, count, json.dumps(item["count"], ensure_ascii=False), item["equals"]))
        else:
            subset = {k: v for k, v in item.items() if k != "pixels"}
            found = next((i for i in range(position, len(output)) if matches(subset, output[i])), None)
            if found is None:
                problems.append("%s: no line matches %s" % (where, json.dumps(subset, ensure_ascii=False)))
                key = next(iter(subset))
                for line in output[position:]:
                    if line.get(key) == subset[key]:
                        problems.append("    nearest: " + json.dumps(differences(subset, line), ensure_ascii=False))
                        break
                continue
            position = found + 1
            if "pixels" in item:
                before = len(problems)
                check_pixels(item, output[found], problems)
                for i in range(before, len(problems)):
                    problems[i] = "%s: %s" % (where, problems[i])

    if run.returncode != exit_code:
        problems.append("driver exit code %d, expected %d" % (run.returncode, exit_code))
    if problems:
        print("\n".join(problems))
        print("--- driver output ---")
        print(run.stdout.decode("utf-8"), end="")
        print("--- driver errors ---")
        print(run.stderr.decode("utf-8", "replace"), end="")
        return 1
    print("%s: %d expectations met" % (os.path.basename(args.scenario), len(expected)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
