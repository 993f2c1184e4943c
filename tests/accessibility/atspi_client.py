"""What both screen-reader tests need of the AT-SPI bus: finding the program, its
windows and controls, pressing and typing, and waiting with the bus's main loop
running (events reach a listener only then)."""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TIMEOUT = 10.0


class Failure(Exception):
    pass


def check(description, condition):
    if not condition:
        raise Failure(description)
    print(f"   ok: {description}")


def pump(seconds):
    """Runs the bus client's main loop for `seconds`."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if not context.iteration(False):
            time.sleep(0.01)


def wait_for(what, probe, timeout=TIMEOUT):
    """Polls probe() while the main loop runs until it returns something true; returns
    that or fails with what."""
    end = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > end:
            raise Failure(what)
        pump(0.05)


def has(node, state):
    return node.getState().contains(state)


def children(node):
    return [child for child in node if child is not None]


def descendants(node):
    for child in children(node):
        yield child
        yield from descendants(child)


def application(pid):
    for app in children(pyatspi.Registry.getDesktop(0)):
        try:
            if app.get_process_id() == pid:
                return app
        except Exception:  # an application that left the bus meanwhile
            continue
    return None


def shown_window(app, title):
    for window in children(app):
        if window.name == title and has(window, pyatspi.STATE_SHOWING):
            return window
    return None


def control(window, role, name):
    for node in descendants(window):
        if node.getRoleName() == role and node.name == name:
            return node
    return None


def focused(window):
    for node in descendants(window):
        if has(node, pyatspi.STATE_FOCUSED):
            return (node.getRoleName(), node.name)
    return None


def press(node):
    """Runs the node's "Press" action, as a screen reader's activate command does."""
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        raise Failure(f"{node.getRoleName()} {node.name!r} has no Press action (has {names})")
    action.doAction(names.index("Press"))


def key(*names):
    """Keys as typed on the keyboard, into the window that has the focus."""
    subprocess.run(["xdotool", "key", "--clearmodifiers", *names], check=True)


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def run_checks(run, passed):
    """The script's exit code: 0 when run(PID from the command line) passes, else 1."""
    pid = int(sys.argv[1])
    try:
        run(pid)
    except Failure as failure:
        print(f"   FAIL: {failure}", file=sys.stderr)
        return 1
    print(f"\n{passed}")
    return 0
