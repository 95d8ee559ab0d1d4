# SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
# SPDX-License-Identifier: MIT
"""Drives the demo on a Wayland compositor through AT-SPI.

Usage: DriveDemoWayland.py PROJECT1. Everything here goes the way a screen
reader's user goes: AT-SPI actions, text and focus over D-Bus, with no key
or pointer of the test seat (DriveInputWayland.py presses those). Exits 0
when every step holds, 1 on a mismatch, 77 when the accessibility bus cannot
be reached.
"""
import os
import subprocess
import sys
import tempfile
import time

SKIP = 77
failures = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message)


def walk(node):
    yield node
    for c in node:
        if c is not None:
            yield from walk(c)


def find(root, role, name):
    return next((n for n in walk(root) if n.getRoleName() == role and n.name == name), None)


def find_outside_tables(root, role, name):
    def walk_outside(node):
        yield node
        if node.getRoleName() in ("table", "tree table", "tree", "list"):
            return
        for c in node:
            if c is not None:
                yield from walk_outside(c)
    return next((n for n in walk_outside(root) if n.getRoleName() == role and n.name == name), None)


def wait_for(condition, seconds=30):
    deadline = time.time() + seconds
    while time.time() < deadline:
        try:
            value = condition()
        except Exception as error:
            # A window closing while the condition reads it leaves an
            # object path that no longer answers: read the tree again.
            if type(error).__name__ != "GError":
                raise
            value = None
        if value:
            return value
        time.sleep(0.1)
    return None


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        fail("%s %r offers no Press (%s)" % (node.getRoleName(), node.name, names))
        return
    action.doAction(names.index("Press"))


def press_aside(node_path):
    """Presses the object at node_path (role and name, window first) from a
    process of its own: what it opens is modal, and the press answers only
    once that closes."""
    script = (
        "import pyatspi, sys\n"
        "path = %r\n"
        "def walk(n):\n"
        "    yield n\n"
        "    for c in n:\n"
        "        if c is not None: yield from walk(c)\n"
        "app = next(a for a in pyatspi.Registry.getDesktop(0) if a is not None and a.name == 'Project1')\n"
        "node = next(n for n in walk(app) if (n.getRoleName(), n.name) == path)\n"
        "a = node.queryAction()\n"
        "a.doAction([a.getName(i) for i in range(a.nActions)].index('Press'))\n" % (node_path,))
    return subprocess.Popen([sys.executable, "-c", script], stderr=subprocess.DEVNULL)


def window(app, role, name):
    return next((w for w in app if w is not None and w.getRoleName() == role and w.name == name), None)


def windows(app):
    return [(w.getRoleName(), w.name) for w in app if w is not None]


def main():
    program = sys.argv[1]
    try:
        import pyatspi
        pyatspi.Registry.getDesktop(0).childCount
    except Exception as error:  # the bus or the registry cannot start here
        print("the AT-SPI bus cannot be reached (%s): skipped" % error)
        return SKIP
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    # The open-file dialog opens in the working folder: one of its own.
    folder = tempfile.mkdtemp()
    demo = subprocess.Popen([program], env=env, cwd=folder,
                            stderr=subprocess.PIPE, text=True)
    try:
        def application():
            for app in pyatspi.Registry.getDesktop(0):
                if app is not None and app.name == "Project1" and app.childCount > 0:
                    return app
        app = wait_for(application, 60)
        if app is None:
            print("the demo never showed on the accessibility bus")
            return 1
        frame = wait_for(lambda: find(app, "frame", "Form1"))
        if frame is None or not wait_for(lambda: frame.getState().contains(pyatspi.STATE_SHOWING)):
            fail("the window does not show")
            return 1

        # Page switching: each tab's press shows its page.
        tabs = find(frame, "page tab list", "Form1")
        for tab in [t for t in tabs if t is not None and t.getRoleName() == "page tab"]:
            press(tab)
            page = find(tabs, "panel", tab.name)
            if not wait_for(lambda: tab.getState().contains(pyatspi.STATE_SELECTED)
                            and page.getState().contains(pyatspi.STATE_SHOWING)):
                fail("pressing the tab %r does not show its page" % tab.name)

        # A colour cell, selected as a screen reader's user selects it.
        press(find(tabs, "page tab", "Gradient Label"))
        grid = find(frame, "list", "Start Color:")
        press(grid[12])
        if not wait_for(lambda: grid[12].getState().contains(pyatspi.STATE_SELECTED)):
            fail("pressing the cell Blue does not select it")

        # The open-file dialog of page 5, opened and cancelled as a screen
        # reader's user does.
        press(find(tabs, "page tab", "Filename Datetime and Led Labels"))
        opener = press_aside(("push button", "Open file"))
        dialog = wait_for(lambda: window(app, "dialog", "Open"))
        if dialog is None:
            fail("pressing Open file shows no Open dialog")
        else:
            # Its buttons are found without reading the file list: Qt 6.4's
            # accessible tables warn ("QAccessibleTable::child: Invalid
            # index", "QAccessibleTree::indexFromLogical") when the bus reads
            # rows the file model is still filling in.
            press(find_outside_tables(dialog, "push button", "Cancel"))
            if not wait_for(lambda: window(app, "dialog", "Open") is None):
                fail("Cancel does not close the Open dialog")
        opener.wait(timeout=30)

        # A number the LED label cannot show: "Invalid number", in a message
        # box that OK closes.
        box = find(frame, "text", "Enter numerics for Led Label")
        if box is None:
            fail("page 5 has no box named 'Enter numerics for Led Label'")
        else:
            typing = subprocess.Popen([sys.executable, "-c", (
                "import pyatspi\n"
                "def walk(n):\n"
                "    yield n\n"
                "    for c in n:\n"
                "        if c is not None: yield from walk(c)\n"
                "app = next(a for a in pyatspi.Registry.getDesktop(0) if a is not None and a.name == 'Project1')\n"
                "box = next(n for n in walk(app) if n.getRoleName() == 'text' and n.name == 'Enter numerics for Led Label')\n"
                "box.queryEditableText().setTextContents('99999999999')\n")], stderr=subprocess.DEVNULL)
            alert = wait_for(lambda: next((w for w in app if w is not None and w.getRoleName() in ("alert", "dialog")
                                           and find(w, "label", "Invalid number")), None))
            if alert is None:
                fail("a number too large shows no 'Invalid number'")
            else:
                press(find(alert, "push button", "OK"))
                if not wait_for(lambda: not any(w is not None and w.getRoleName() in ("alert", "dialog") for w in app)):
                    fail("OK does not close the message box")
            typing.wait(timeout=30)
    finally:
        demo.terminate()
        _, errors = demo.communicate(timeout=30)
    # Qt's warnings count as faults, as in every other test.
    noise = [line for line in errors.splitlines() if line.strip()]
    if noise:
        fail("the demo printed:\n  " + "\n  ".join(noise))
    print("%d failures" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
