#!/usr/bin/env python3
"""Checks of the Debian package, one per command; see tests/package/CMakeLists.txt.

Every check but "build" unpacks the .deb into a fresh temporary root and looks
at what the package really ships, not at the source tree.
"""

import argparse
import configparser
import gzip
import os
import re
import signal
import struct
import subprocess
import sys
import tempfile
import tomllib
import time
import xml.etree.ElementTree as ElementTree
from pathlib import Path

ICON_SIZES = (16, 32, 48, 64, 128, 256)
START_SECONDS = 3
WINDOW_WAIT_SECONDS = 20


class CheckFailed(Exception):
    pass


def run(command, **kwargs):
    """Runs a command; its output goes into the failure message if it fails."""
    result = subprocess.run(command, capture_output=True, text=True, **kwargs)
    if result.returncode != 0:
        raise CheckFailed(f"{' '.join(map(str, command))} ended with {result.returncode}:\n"
                          f"{result.stdout}{result.stderr}")
    return result.stdout


def unpack(deb, root):
    run(["dpkg-deb", "-x", deb, root])
    return Path(root)


def desktop_entry(root):
    entries = list((root / "usr/share/applications").glob("*.desktop"))
    if len(entries) != 1:
        raise CheckFailed(f"expected one desktop entry, found {entries}")
    parser = configparser.ConfigParser(interpolation=None)
    parser.optionxform = str
    parser.read(entries[0], encoding="utf-8")
    return entries[0], parser["Desktop Entry"]


def png_size(path):
    header = path.read_bytes()[:24]
    if header[:8] != b"\x89PNG\r\n\x1a\n":
        raise CheckFailed(f"{path} is not a PNG file")
    return struct.unpack(">II", header[16:24])


def check_build(args):
    print(run([args.source / "scripts/package.sh", args.build, *args.cmake_option]))


def check_desktop_entry(args, root):
    path, entry = desktop_entry(root)
    run(["desktop-file-validate", path])
    app_id = path.name.removesuffix(".desktop")
    expected = {"Name": "Fagmosaik", "Exec": "fagmosaik", "Icon": app_id}
    for key, value in expected.items():
        if entry.get(key) != value:
            raise CheckFailed(f"{key}={entry.get(key)} in {path.name}, expected {value}")
    if "Education" not in entry.get("Categories", "").split(";"):
        raise CheckFailed(f"{path.name} is not in the Education menu")
    if not (root / "usr/bin" / entry["Exec"]).is_file():
        raise CheckFailed(f"Exec={entry['Exec']} is not a program of the package")


def check_metainfo(args, root):
    run(["appstreamcli", "validate", "--no-net", *(root / "usr/share/metainfo").glob("*.xml")])
    # The tree check also finds the desktop entry the metadata launches.
    run(["appstreamcli", "validate-tree", "--no-net", root])


def check_icons(args, root):
    path, entry = desktop_entry(root)
    icon = entry["Icon"]
    apps = root / "usr/share/icons/hicolor"
    expected = [apps / "scalable/apps" / f"{icon}.svg"]
    expected += [apps / f"{size}x{size}/apps" / f"{icon}.png" for size in ICON_SIZES]
    missing = [str(p.relative_to(root)) for p in expected if not p.is_file()]
    if missing:
        raise CheckFailed(f"icon {icon} of {path.name} is missing: {missing}")
    for size, png in zip(ICON_SIZES, expected[1:]):
        width, height = png_size(png)
        if (width, height) != (size, size):
            raise CheckFailed(f"{png.relative_to(root)} is {width}x{height} pixels, expected {size}x{size}")


def check_lintian(args, root):
    # Warnings are accepted; any error fails.
    print(run(["lintian", "--fail-on", "error", args.deb]))


def check_version(args, root):
    versions = {"package": run(["dpkg-deb", "--field", args.deb, "Version"]).strip()}
    changelog = gzip.decompress((root / "usr/share/doc/fagmosaik/changelog.gz").read_bytes()).decode()
    versions["changelog"] = re.match(r"fagmosaik \(([^)]+)\)", changelog).group(1)
    metainfo = ElementTree.parse(next((root / "usr/share/metainfo").glob("*.xml")))
    versions["metainfo"] = metainfo.find("releases/release").get("version")
    if set(versions.values()) != {args.version}:
        raise CheckFailed(f"versions differ from the project's {args.version}: {versions}")


def program_environment(home, platform):
    env = dict(os.environ, QT_QPA_PLATFORM=platform, HOME=home, XDG_RUNTIME_DIR=home)
    env.pop("DISPLAY", None)
    return env


def stop(program):
    """Stops a program that should still be running; fails if it had ended."""
    if program.poll() is not None:
        output = program.communicate()[0]
        raise CheckFailed(f"the program ended by itself with {program.returncode}:\n{output}")
    program.send_signal(signal.SIGTERM)
    program.communicate(timeout=10)
    if program.returncode != -signal.SIGTERM:
        raise CheckFailed(f"the program ended with {program.returncode} on SIGTERM")


def check_starts_offscreen(args, root):
    # Offscreen there is no window to look at from outside: the program counts
    # as started when it is still running its event loop after a while.
    with tempfile.TemporaryDirectory() as home:
        program = subprocess.Popen([root / "usr/bin/fagmosaik"], env=program_environment(home, "offscreen"),
                                   stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        time.sleep(START_SECONDS)
        stop(program)


def find_window(display, title):
    listing = run(["xwininfo", "-display", display, "-root", "-tree"])
    for line in listing.splitlines():
        match = re.match(r'\s*(0x[0-9a-f]+) "(.*)":', line)
        if match and match.group(2) == title:
            return match.group(1)
    return None


def start_x_server():
    """Starts a virtual X server on a free display; returns it and the display's name.

    -noreset: a server that resets when its last client leaves refuses the
    clients that connect meanwhile."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-noreset"],
                              pass_fds=(write_end, ), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as display_number:
        return server, ":" + display_number.readline().strip()


def wait_for_window(program, display, title):
    deadline = time.monotonic() + WINDOW_WAIT_SECONDS
    while program.poll() is None and time.monotonic() < deadline:
        window = find_window(display, title)
        if window is not None:
            return window
        time.sleep(0.2)
    raise CheckFailed(f'no window "{title}" within {WINDOW_WAIT_SECONDS} s')


def check_shows_window(args, root):
    # Under a virtual X server the main window can be seen as the desktop sees
    # it: by its title, mapped and viewable, with the class the menu entry names.
    with open(args.profile, "rb") as profile:
        title = f"Fagmosaik på {tomllib.load(profile)['skole']} 2008-11"
    server, display = start_x_server()
    try:
        with tempfile.TemporaryDirectory() as home:
            env = dict(program_environment(home, "xcb"), DISPLAY=display)
            program = subprocess.Popen([root / "usr/bin/fagmosaik"], env=env, stdout=subprocess.PIPE,
                                       stderr=subprocess.STDOUT, text=True)
            try:
                window = wait_for_window(program, display, title)
                info = run(["xwininfo", "-display", display, "-id", window])
                wm_class = run(["xprop", "-display", display, "-id", window, "WM_CLASS"])
            finally:
                stop(program)
        if "Map State: IsViewable" not in info:
            raise CheckFailed(f"the main window is not viewable:\n{info}")
        startup_class = desktop_entry(root)[1]["StartupWMClass"]
        if f'"{startup_class}"' not in wm_class:
            raise CheckFailed(f"the window's {wm_class.strip()} does not match StartupWMClass={startup_class}")
    finally:
        server.terminate()
        server.wait()


CHECKS = {
    "desktop-entry": check_desktop_entry,
    "metainfo": check_metainfo,
    "icons": check_icons,
    "lintian": check_lintian,
    "version": check_version,
    "starts-offscreen": check_starts_offscreen,
    "shows-window": check_shows_window,
}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("check", choices=["build", *CHECKS])
    parser.add_argument("--source", type=Path, help="the source tree (build)")
    parser.add_argument("--build", type=Path, help="the package's build directory (build)")
    parser.add_argument("--deb", type=Path, help="the package file (every other check)")
    parser.add_argument("--version", help="the project's version (version)")
    parser.add_argument("--profile", help="the school profile the package is built from (shows-window)")
    parser.add_argument("--cmake-option", action="append", default=[], help="an option of the package's build (build)")
    args = parser.parse_args()
    try:
        if args.check == "build":
            check_build(args)
        else:
            with tempfile.TemporaryDirectory() as root:
                CHECKS[args.check](args, unpack(args.deb, root))
    except CheckFailed as failure:
        print(f"{args.check}: {failure}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
