#!/usr/bin/env python3
"""Runs Fagmosaik as a screen reader meets it and checks what it sees.

Starts, on a free display, an X server (Xvfb), a session bus (dbus-launch) and
the accessibility bus (at-spi-bus-launcher), runs the real program with Qt's
accessibility on, and walks its tree through AT-SPI (pyatspi):
  - the area panels and "Fortryd valg" are buttons named by their captions;
  - the combo boxes are named by their headings, the choice box described by
    the instruction;
  - plan and block fields say their slot, their subject and what its colour says;
  - the Grundforløb field, narrower than its text, reads its whole text;
  - pressing an area panel through its accessible action chooses the area:
    the panel is checked and the direction box enabled;
  - with the keyboard alone (keys sent through AT-SPI) a direction and a
    subject are picked, and Ctrl+Z takes the pick back;
  - "Find studieretning" opens by Alt+F, its wishes are named by subject and
    level, a wish is set with the arrows, and Return on the answer shows its
    first direction's plan in the main window.
Everything started is stopped again, also when a check fails.

Usage: check_atspi.py --program PATH/fagmosaik
"""

import argparse
import os
import re
import select
import signal
import subprocess
import sys
import tempfile
import time

TIMEOUT = 30  # seconds for anything to appear

KEYSYM = {"Tab": 0xFF09, "Return": 0xFF0D, "Down": 0xFF54, "f": 0x0066, "z": 0x007A}
CONTROL_MASK = 1 << 2
ALT_MASK = 1 << 3


class Failure(Exception):
    pass


def start_xvfb(processes):
    """An X server on the first free display, which Xvfb reports itself.

    -noreset: without it the server resets when the probe below disconnects as
    its last client, and a client connecting during the reset is refused."""
    read_end, write_end = os.pipe()
    processes.append(subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True))
    os.close(write_end)
    number = b""
    deadline = time.monotonic() + TIMEOUT
    while not number.endswith(b"\n"):
        if not select.select([read_end], [], [], max(0.0, deadline - time.monotonic()))[0]:
            raise Failure("Xvfb reported no display")
        chunk = os.read(read_end, 16)
        if not chunk:
            raise Failure("Xvfb ended before reporting a display")
        number += chunk
    os.close(read_end)
    display = ":" + number.decode().strip()
    wait_for("the X server on " + display, lambda: subprocess.run(
        ["xdpyinfo", "-display", display], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0)
    return display


def start_session_bus():
    """A session bus of our own; returns its address and the daemon's process id."""
    output = subprocess.run(["dbus-launch", "--sh-syntax"], capture_output=True, text=True, check=True).stdout
    values = {}
    for line in output.splitlines():
        key, _, value = line.partition("=")
        values[key] = value.rstrip(";").strip("'")
    return values["DBUS_SESSION_BUS_ADDRESS"], int(values["DBUS_SESSION_BUS_PID"])


def wait_for(what, probe):
    deadline = time.monotonic() + TIMEOUT
    while True:
        result = probe()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure("timed out waiting for " + what)
        time.sleep(0.1)


def run_checks(pyatspi, program):
    desktop = pyatspi.Registry.getDesktop(0)

    def started():
        if program.poll() is not None:
            raise Failure("the program ended with %d before it was seen" % program.returncode)
        return next((a for a in desktop if a is not None and a.name == "fagmosaik"), None)

    app = wait_for("the program on the accessibility bus", started)

    def nodes(node):
        yield node
        for child in node:
            if child is not None:
                yield from nodes(child)

    def find(role, name):
        return next((n for n in nodes(app) if n.getRoleName() == role and n.name == name), None)

    def expect(role, name):
        node = wait_for('%s "%s"' % (role, name), lambda: find(role, name))
        return node

    def has(node, state):
        return node.getState().contains(state)

    def keys(*names, modifier=0):
        if modifier:
            pyatspi.Registry.generateKeyboardEvent(modifier, None, pyatspi.KEY_LOCKMODIFIERS)
        for name in names:
            pyatspi.Registry.generateKeyboardEvent(KEYSYM[name], None, pyatspi.KEY_SYM)
            time.sleep(0.2)
        if modifier:
            pyatspi.Registry.generateKeyboardEvent(modifier, None, pyatspi.KEY_UNLOCKMODIFIERS)

    # Names and roles at start.
    for caption in ("Naturvidenskabelige", "Samfundsvidenskabelige", "Sproglige", "Kunstneriske", "Fortryd valg"):
        expect("push button", caption)
    direction_box = expect("combo box", "Studieretninger")
    choice_box = expect("combo box", "Fagvalg")
    if choice_box.description != "Vælg først område for din ønskede studieretning øverst til venstre.":
        raise Failure("choice box description: %r" % choice_box.description)
    for name in ("A-niveau, fag 1: Dansk", "B-niveau, fag 3: Naturvidensk. fag", "C-niveau, fag 8: ledig"):
        expect("text", name)
    for name in ("Valgblok A 1: ledig", "Valgblok C 3: ledig"):
        expect("text", name)
    # A read-only field too narrow for its text gives all of it to the screen reader.
    grund = expect("text", "Grundforløb, linje 1").queryText()
    if not grund.getText(0, -1).endswith("Naturvidenskabeligt fag, Samfundsfag,"):
        raise Failure("Grundforløb, linje 1 reads %r" % grund.getText(0, -1))

    # The area panel pressed through its accessible action.
    natur = find("push button", "Naturvidenskabelige")
    action = natur.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        raise Failure("area panel actions: %r" % names)
    action.doAction(names.index("Press"))
    wait_for("the area panel checked", lambda: has(natur, pyatspi.STATE_CHECKED))
    direction_box = expect("combo box", "Naturvidenskabelige studieretninger")
    wait_for("the direction box enabled", lambda: has(direction_box, pyatspi.STATE_ENABLED))

    # Keyboard alone: from the first area, Tab to the direction box, open its
    # list and pick its first direction; Tab on to the choice box and pick the
    # second subject; then Ctrl+Z takes that pick back.
    wait_for("the first area focused", lambda: has(natur, pyatspi.STATE_FOCUSED))
    keys("Tab", "Tab", "Tab", "Tab")
    wait_for("the direction box focused", lambda: has(direction_box, pyatspi.STATE_FOCUSED))
    keys("Down", "Return")
    choice_box = expect("combo box", "Obligatorisk kunstnerisk fag")
    if choice_box.description != "Du skal vælge et kunstnerisk fag på C-niveau.":
        raise Failure("choice box description: %r" % choice_box.description)
    expect("text", "A-niveau, fag 1: Biologi, studieretningsfag")
    keys("Tab")
    wait_for("the choice box focused", lambda: has(choice_box, pyatspi.STATE_FOCUSED))
    keys("Down", "Down", "Return")
    expect("combo box", "Sprogvalg")
    keys("z", modifier=CONTROL_MASK)
    expect("combo box", "Obligatorisk kunstnerisk fag")

    # "Find studieretning" by keyboard alone: Alt+F opens it on the first wish,
    # Down wishes that subject at C or higher, Tab past the other wishes reaches
    # the answer, and Return shows its first direction's plan in the main window.
    keys("f", modifier=ALT_MASK)
    first_wish = wait_for("a wish focused", lambda: next(
        (n for n in nodes(app) if n.getRoleName() == "combo box" and n.name.endswith(": intet ønske")
         and has(n, pyatspi.STATE_FOCUSED)), None))
    subject = first_wish.name[:-len(": intet ønske")]
    wishes = [n for n in nodes(app) if n.getRoleName() == "combo box" and n.name.endswith(": intet ønske")]
    keys("Down")
    expect("combo box", subject + ": mindst C-niveau")
    answer = expect("list", "Studieretninger, der opfylder dine ønsker")
    keys(*["Tab"] * len(wishes))
    wait_for("the answer focused", lambda: has(answer, pyatspi.STATE_FOCUSED))
    keys("Return")
    in_plan = re.compile(r"[ABC]-niveau, fag \d+: %s(,|$)" % re.escape(subject))
    wait_for(subject + " in the plan", lambda: next(
        (n for n in nodes(app) if n.getRoleName() == "text" and in_plan.match(n.name)), None))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    args = parser.parse_args()

    processes = []
    bus_pid = None
    log = tempfile.TemporaryFile()
    try:
        os.environ["DISPLAY"] = start_xvfb(processes)
        os.environ["DBUS_SESSION_BUS_ADDRESS"], bus_pid = start_session_bus()
        processes.append(subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                          stdout=log, stderr=log, start_new_session=True))
        home = tempfile.mkdtemp()
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   HOME=home, XDG_RUNTIME_DIR=home)
        program = subprocess.Popen([args.program], env=env, stdout=log, stderr=log, start_new_session=True)
        processes.append(program)
        # Imported only now: pyatspi finds the accessibility bus through the session bus.
        import pyatspi
        run_checks(pyatspi, program)
        if program.poll() is not None:
            raise Failure("the program ended with %d" % program.returncode)
        print("ok")
        return 0
    except (Failure, subprocess.CalledProcessError) as failure:
        print("FAILED:", failure)
        log.seek(0)
        sys.stdout.write(log.read().decode(errors="replace"))
        return 1
    finally:
        for process in reversed(processes):
            try:
                os.killpg(process.pid, signal.SIGTERM)
                process.wait(timeout=10)
            except (ProcessLookupError, subprocess.TimeoutExpired):
                pass
        if bus_pid:
            try:
                os.kill(bus_pid, signal.SIGTERM)
            except ProcessLookupError:
                pass


if __name__ == "__main__":
    sys.exit(main())
