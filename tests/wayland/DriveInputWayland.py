# SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
# SPDX-License-Identifier: MIT
"""Real keys and pointer moves on a Wayland compositor, read back over AT-SPI.

Usage: DriveInputWayland.py PROJECT1 INPUT_FORM. The input goes in through the
test seat (seat/TestSeat.c) on the socket $LABELPACK_TEST_SEAT, so it reaches
the programs as a user's would, through the compositor's focus and grabs; what
it did is read from the accessibility bus and from where the compositor shows
its surfaces. The demo window takes the keyboard: Tab and Shift+Tab, typing
into a filtered box, Enter on the Close button. The input form
(InputForm.cpp) takes the pointer: a hint's tooltip, a label's popup menu, a
drag onto another label and a dock drag into a floating window. Exits 0 when
every step holds, 1 on a mismatch, 77 when the bus cannot be reached.
"""
import os
import socket
import subprocess
import sys
import tempfile

from DriveDemoWayland import SKIP, fail, failures, find, walk, wait_for

# Linux evdev codes (linux/input-event-codes.h) of the keys and buttons used.
KEYS = {"Escape": 1, "Backspace": 14, "Tab": 15, "Enter": 28, "Shift": 42, "x": 45, "c": 46,
        "o": 24, "1": 2, "2": 3, "7": 8}
BUTTON_LEFT, BUTTON_RIGHT = 272, 273


class Seat:
    """The test seat's pointer and keyboard, and where the compositor shows
    each surface."""

    def __init__(self, path):
        self.socket = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.socket.connect(path)
        self.stream = self.socket.makefile("rw")

    def command(self, line):
        self.stream.write(line + "\n")
        self.stream.flush()
        answer = []
        while True:
            reply = self.stream.readline()
            if not reply:
                raise RuntimeError("the test seat closed its socket at %r" % line)
            reply = reply.rstrip("\n")
            if reply == "ok":
                return answer
            if reply.startswith("error"):
                raise RuntimeError("the test seat refused %r: %s" % (line, reply))
            answer.append(reply)

    def views(self):
        """(x, y, width, height, title) of each surface shown, topmost first."""
        shown = []
        for line in self.command("views"):
            x, y, width, height, title = (line.split(" ", 4) + [""])[:5]
            shown.append((int(x), int(y), int(width), int(height), title))
        return shown

    def view(self, title):
        return next((v for v in self.views() if v[4] == title), None)

    def move(self, x, y):
        self.command("motion %d %d" % (x, y))

    def click(self, x, y, button=BUTTON_LEFT):
        self.move(x, y)
        self.command("button %d press" % button)
        self.command("button %d release" % button)

    def drag(self, points):
        """Presses the left button at the first point, moves through the
        others in steps, and lets go at the last."""
        self.move(*points[0])
        self.command("button %d press" % BUTTON_LEFT)
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            for step in range(1, 5):
                self.move(x0 + (x1 - x0) * step // 4, y0 + (y1 - y0) * step // 4)
        self.command("button %d release" % BUTTON_LEFT)

    def key(self, name, *modifiers):
        for m in modifiers:
            self.command("key %d press" % KEYS[m])
        self.command("key %d press" % KEYS[name])
        self.command("key %d release" % KEYS[name])
        for m in reversed(modifiers):
            self.command("key %d release" % KEYS[m])

    def rest(self):
        """Puts the pointer where no surface is, so that nothing stays
        hovered."""
        views = self.views()
        for x, y in ((2, 2), (1021, 2), (2, 765), (1021, 765)):
            if not any(vx <= x < vx + w and vy <= y < vy + h for vx, vy, w, h, _ in views):
                self.move(x, y)
                return
        fail("every corner of the screen is covered: nowhere to rest the pointer")


def start(program, folder):
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    return subprocess.Popen([program], env=env, cwd=folder, stderr=subprocess.PIPE, text=True)


def application(pyatspi, name):
    def shown():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name and app.childCount > 0:
                return app
    return wait_for(shown, 60)


def window(app, name):
    return next((w for w in app if w is not None and w.name == name), None)


def focused(pyatspi, root):
    return next((n for n in walk(root) if n.getState().contains(pyatspi.STATE_FOCUSED)), None)


class Aim:
    """Screen points of a window's accessible objects: the compositor tells
    where the window's surface is, the bus where the object is in it."""

    def __init__(self, pyatspi, seat, frame):
        self.pyatspi = pyatspi
        self.seat = seat
        self.frame = frame

    def at(self, node, fx=0.5, fy=0.5):
        view = wait_for(lambda: self.seat.view(self.frame.name))
        if view is None:
            fail("the compositor shows no window titled %r" % self.frame.name)
            return 0, 0
        # Relative to the window, whatever Qt makes of global positions on a
        # platform that gives it none.
        coords = self.pyatspi.DESKTOP_COORDS
        outer = self.frame.queryComponent().getExtents(coords)
        inner = node.queryComponent().getExtents(coords)
        return (view[0] + inner.x - outer.x + int(inner.width * fx),
                view[1] + inner.y - outer.y + int(inner.height * fy))


def finish(demo, name):
    """Ends the program if it still runs; Qt's warnings count as faults."""
    if demo.poll() is None:
        demo.terminate()
    _, errors = demo.communicate(timeout=30)
    noise = [line for line in errors.splitlines() if line.strip()]
    if noise:
        fail("%s printed:\n  %s" % (name, "\n  ".join(noise)))


def keyboard(pyatspi, seat, program, folder):
    demo = start(program, folder)
    try:
        app = application(pyatspi, "Project1")
        frame = app and wait_for(lambda: find(app, "frame", "Form1"))
        if frame is None:
            fail("the demo window never showed on the bus")
            return
        aim = Aim(pyatspi, seat, frame)
        # A click on the page's tab, with the pointer: the page shows and
        # the page control has the keyboard, where the page's chain starts.
        tab = find(frame, "page tab", "Filename Datetime and Led Labels")
        seat.click(*aim.at(tab))
        seat.rest()
        if not wait_for(lambda: tab.getState().contains(pyatspi.STATE_SELECTED)):
            fail("a click on the tab of page 5 does not show the page")
        if not wait_for(lambda: focused(pyatspi, frame) is not None
                        and focused(pyatspi, frame).getRoleName() == "page tab list"):
            fail("after a click on its tab the page control has no keyboard focus (%r)"
                 % (focused(pyatspi, frame),))

        # Tab walks the page's stored order, Shift+Tab walks back.
        chain = [("check box", "Active DateTime Label"), ("text", "Select FileName"),
                 ("text", "Enter numerics for Led Label"), ("push button", "Close")]

        def now():
            node = focused(pyatspi, frame)
            return node and (node.getRoleName(), node.name)
        for stop in chain:
            seat.key("Tab")
            if wait_for(lambda: now() == stop, 10) is None:
                fail("Tab gives the focus to %r, not %r" % (now(), stop))
        seat.key("Tab", "Shift")
        if wait_for(lambda: now() == chain[2], 10) is None:
            fail("Shift+Tab from Close gives the focus to %r, not the LED box" % (now(),))

        # Typed keys reach the box through its filter: digits and Backspace,
        # and no letter.
        box = find(frame, "text", "Enter numerics for Led Label")
        for name in ("1", "2", "x", "Backspace", "7"):
            seat.key(name)
        if not wait_for(lambda: box.queryText().getText(0, -1) == "17", 10):
            fail("typing 1 2 x Backspace 7 into the LED box gives %r, not '17'"
                 % box.queryText().getText(0, -1))

        # Enter on the focused Close button ends the program, and well.
        seat.key("Tab")
        if wait_for(lambda: now() == chain[3], 10) is None:
            fail("Tab from the LED box gives the focus to %r, not Close" % (now(),))
        seat.key("Enter")
        try:
            status = demo.wait(timeout=30)
            if status != 0:
                fail("Enter on Close ends the demo with status %d" % status)
        except subprocess.TimeoutExpired:
            fail("Enter on the focused Close button does not end the demo")
    finally:
        finish(demo, "the demo")


def pointer(pyatspi, seat, program, folder):
    form = start(program, folder)
    try:
        app = application(pyatspi, os.path.basename(program))
        frame = app and wait_for(lambda: window(app, "Input"))
        if frame is None:
            fail("the input form never showed on the bus")
            return
        aim = Aim(pyatspi, seat, frame)
        seat.rest()

        # The hint shows as a tooltip while the pointer rests on the label,
        # and goes when it leaves.
        hinted = find(frame, "label", "Label with a menu")
        seat.move(*aim.at(hinted, 0.2))
        if not wait_for(lambda: window(app, "Right-click for the menu"), 15):
            fail("no tooltip 'Right-click for the menu' over the hinted label: %r"
                 % [(w.getRoleName(), w.name) for w in app if w is not None])
        seat.rest()
        if not wait_for(lambda: window(app, "Right-click for the menu") is None, 15):
            fail("the tooltip stays after the pointer left the label")

        # A right click pops the label's menu up at the pointer, and hides the
        # tooltip. Qt leaves menus out of the application's windows on the
        # bus, so the compositor tells that it shows and where; the entry
        # chosen, by its accelerator or by a click, names itself in the
        # window's title. A right click soon after a menu closed by its key is
        # a double click to Qt, and still shows the menu.
        def menu(before):
            return next((v for v in seat.views() if v[4] == "" and v not in before), None)
        for choose, expected in (("key", "Input: Open1"), ("click", "Input: Close1"), ("key", "Input: Open1")):
            before = seat.views()
            x, y = aim.at(hinted, 0.3)
            seat.click(x, y, BUTTON_RIGHT)
            shown = wait_for(lambda: menu(before), 15)
            if shown is None:
                fail("a right click on the label shows no menu (the compositor shows %r, before %r)"
                     % (seat.views(), before))
                continue
            if shown[:2] != (x, y):
                fail("the menu shows at %r, not at the pointer %r" % (shown[:2], (x, y)))
            if choose == "key":
                seat.key("o")
            else:
                # The second of two entries of one height.
                seat.click(shown[0] + shown[2] // 2, shown[1] + shown[3] * 3 // 4)
            if not wait_for(lambda: frame.name == expected, 15):
                fail("choosing from the menu by %s gives the title %r, not %r" % (choose, frame.name, expected))
            if not wait_for(lambda: menu(before) is None, 15):
                fail("the menu stays after an entry was chosen")
            if window(app, "Right-click for the menu") is not None:
                fail("the tooltip stays up with the menu")
            seat.rest()

        # A drag of one label onto the other, which takes it.
        source = find(frame, "label", "Drag me")
        target = find(frame, "label", "Drop here")
        seat.drag([aim.at(source), aim.at(target)])
        if not wait_for(lambda: target.name == "Dropped Source", 15):
            fail("a drag of 'Drag me' onto 'Drop here' leaves it %r" % target.name)
        seat.rest()

        # A dock drag off the window floats the label in a window of its own,
        # named after it, which the compositor shows.
        docked = find(frame, "label", "Dock me")
        x, y = aim.at(docked)
        view = seat.view(frame.name)
        seat.drag([(x, y), (x + 20, y + 10), (view[0] + view[2] + 60, view[1] + view[3] + 30)])
        floating = wait_for(lambda: window(app, "Dock me"), 15)
        if floating is None:
            fail("a dock drag off the window shows no window 'Dock me' on the bus: %r"
                 % [(w.getRoleName(), w.name) for w in app if w is not None])
        else:
            if find(floating, "label", "Dock me") is None:
                fail("the floating window does not hold the label")
            if find(frame, "label", "Dock me") is not None:
                fail("the label stays in the form after it floated")
            if wait_for(lambda: seat.view("Dock me"), 15) is None:
                fail("the compositor shows no floating window 'Dock me'")
    finally:
        finish(form, "the input form")


def main():
    project1, input_form = sys.argv[1], sys.argv[2]
    try:
        import pyatspi
        pyatspi.Registry.getDesktop(0).childCount
    except Exception as error:  # the bus or the registry cannot start here
        print("the AT-SPI bus cannot be reached (%s): skipped" % error)
        return SKIP
    seat = Seat(os.environ["LABELPACK_TEST_SEAT"])
    folder = tempfile.mkdtemp()
    keyboard(pyatspi, seat, project1, folder)
    seat.rest()
    pointer(pyatspi, seat, input_form, folder)
    print("%d failures" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
