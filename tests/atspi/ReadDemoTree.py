# SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
# SPDX-License-Identifier: MIT
"""Reads the running demo through AT-SPI, as a screen reader does.

Usage: ReadDemoTree.py PROJECT1. Runs inside a D-Bus session with DISPLAY
set; exits 0 when every control of every page reads with its expected role
and name, 1 on a mismatch, 77 when the accessibility bus cannot be reached.
"""
import fnmatch
import os
import subprocess
import sys
import time

SKIP = 77
COLOURS = ["Black", "Maroon", "Green", "Olive", "Navy", "Purple", "Teal", "Silver",
           "Gray", "Red", "Lime", "Yellow", "Blue", "Fuchsia", "Aqua", "White"]

# Every object of each page in tree order, as (role, name); a name may hold
# "*" for the parts that come from the machine or the clock. The cells of a
# colour grid are checked apart.
PAGES = {
    "Bevel Label": [
        ("panel", "Demo Bevel Label"), ("label", "Bevel Label"),
        ("panel", "Params Bevel Label"),
        ("panel", "Bevel Style"), ("radio button", "Lowered"), ("radio button", "Raised"),
        ("panel", "Alignment"), ("radio button", "Left"), ("radio button", "Right"), ("radio button", "Center"),
        ("panel", "Style"), ("radio button", "Normal"), ("radio button", "Lowered"), ("radio button", "Raised"),
        ("label", "Spacing:"), ("text", "Spacing:"),
        ("spin button", "Spacing:"), ("push button", "Up"), ("push button", "Down"),
        ("check box", "Enabled"), ("label", "Color:"), ("list", "Color:"),
        ("label", "Text:"), ("text", "Text:"),
    ],
    "3D Label": [
        ("panel", "Demo 3D Label"), ("label", "Label with 3D effects"),
        ("panel", "Params 3D Label"),
        ("panel", "Style"), ("radio button", "Normal"), ("radio button", "Lowered"), ("radio button", "Raised"),
        ("check box", "Enabled"), ("label", "Color:"), ("list", "Color:"),
        ("label", "Text:"), ("text", "Text:"),
    ],
    "Link Label": [
        ("panel", "Demo Link Label"), ("link", "Vellmark Technologies LLC"),
        ("panel", "Params Link Label"),
        ("check box", "Enabled"), ("label", "Active Color:"), ("list", "Active Color:"),
        ("label", "Caption:"), ("text", "Caption:"), ("label", "Command:"), ("text", "Command:"),
        ("panel", "Click Action"), ("radio button", "None"), ("radio button", "DblClick"), ("radio button", "Click"),
        ("label", "Show Command:"), ("combo box", "Show Command:"), ("text", "Show Command:"),
    ],
    "Gradient Label": [
        ("panel", "Demo Gradient Label"), ("label", "GradientLabel1"),
        ("panel", "Params Gradient Label"),
        ("panel", "Gradient params"), ("label", "Start Color:"), ("label", "End Color:"),
        ("list", "Start Color:"), ("list", "End Color:"),
        ("panel", "Shadow Params"), ("check box", "Enabled Shadow"),
        ("label", "Shadow offset:"), ("text", "Shadow offset:"),
        ("spin button", "Shadow offset:"), ("push button", "Up"), ("push button", "Down"),
        ("label", "Text:"), ("text", "Text:"), ("label", "Shadow color:"), ("list", "Shadow color:"),
        ("panel", "Shadow direction"), ("radio button", "UpLeft"), ("radio button", "DownLeft"),
        ("radio button", "UpRight"), ("radio button", "DownRight"),
    ],
    "Filename Datetime and Led Labels": [
        ("panel", "Demo for Filename, DateTime and Led Labels"),
        ("label", "No file name"), ("label", "*"), ("label", "0"),
        ("panel", "Params for Filename, DateTime and Led Labels"),
        ("label", "Select FileName"), ("text", "Select FileName"), ("push button", "Open file"),
        ("check box", "Active DateTime Label"),
        ("label", "Enter numerics for Led Label"), ("text", "Enter numerics for Led Label"),
    ],
    "Version Labels": [
        ("panel", "Demo for Version Label"), ("label", "Comments: This is a comments"),
        ("panel", "Params"), ("check box", "Show Title"), ("panel", "Information"),
    ] + [("radio button", n) for n in [
        "Comments", "CompanyName", "FileDescription", "FileVersion", "InternalName", "LegalCopyright",
        "LegalTrademarks", "OriginalFilename", "ProductVersion", "ProductName", "SpecialBuild", "PrivateBuild"]],
    "SystemInfo Label": [
        ("panel", "Demo for System Info Label"), ("label", "Total Physical Memory: *"),
        ("panel", "Params"), ("check box", "Show Title"), ("panel", "Information"),
    ] + [("radio button", n) for n in [
        "TotalPhysicalMemory", "AvailPhysicalMemory", "TotalVirtualMemory", "AvailVirtualMemory",
        "TotalPageFile", "AvailPageFile", "MemoryLoad", "ProductName", "RegisteredOrganization",
        "RegisteredOwner", "WindowsDir", "SystemDir", "Version", "VersionNumber", "CPUIdentifier",
        "CPUMMXIdentifier", "CPUVendorIdentifier"]],
}

failures = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message)


def role_and_name(node):
    return node.getRoleName(), node.name or ""


def children(node):
    return [c for c in node if c is not None]


def walk(node):
    yield node
    for c in children(node):
        yield from walk(c)


def is_selected(node, pyatspi):
    return node.getState().contains(pyatspi.STATE_SELECTED)


def find_application(pyatspi, deadline):
    while time.time() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "Project1" and app.childCount > 0:
                return app
        time.sleep(0.2)
    return None


def check_list(node, pyatspi, where):
    cells = children(node)
    names = [c.name for c in cells]
    if names != COLOURS:
        fail("%s: the cells read %s" % (where, names))
        return
    roles = {c.getRoleName() for c in cells}
    if roles != {"list item"}:
        fail("%s: the cells read as %s" % (where, sorted(roles)))
    selected = [c.name for c in cells if is_selected(c, pyatspi)]
    if selected != ["Black"]:
        fail("%s: selected at start %s, not Black" % (where, selected))


def check_page(page, pyatspi):
    title = page.name
    expected = PAGES.get(title)
    if expected is None:
        fail("an unexpected page %r" % title)
        return
    seen = []
    lists = []
    for node in list(walk(page))[1:]:
        if node.getRoleName() == "list item":
            continue
        seen.append(role_and_name(node))
        if node.getRoleName() == "list":
            lists.append(node)
    ok = len(seen) == len(expected) and all(
        role == want_role and fnmatch.fnmatchcase(name, want_name)
        for (role, name), (want_role, want_name) in zip(seen, expected))
    if not ok:
        fail("page %r reads\n  %s\nexpected\n  %s" % (title, seen, expected))
    for node in lists:
        check_list(node, pyatspi, "%s / %s" % (title, node.name))


def pump(until, seconds=10):
    """Runs the client's event loop until until() holds or time is up."""
    from gi.repository import GLib
    context = GLib.MainContext.default()
    deadline = time.time() + seconds
    while time.time() < deadline:
        while context.pending():
            context.iteration(False)
        if until():
            return True
        time.sleep(0.05)
    return False


def selection_follows_keys(app, pyatspi):
    """The start-colour grid, focused, reads out its selected cell, moves the
    selection with Right, and tells the screen reader of both cells."""
    frame = children(app)[0]
    grid = next((n for n in walk(frame) if role_and_name(n) == ("list", "Start Color:")), None)
    if grid is None:
        fail("no start-colour grid")
        return
    events = []
    listener = lambda event: events.append((event.type, event.source.name if event.source else None))
    pyatspi.Registry.registerEventListener(listener, "object:selection-changed", "object:state-changed:selected",
                                           "object:state-changed:focused")
    try:
        if not grid.queryComponent().grabFocus():
            fail("the start-colour grid does not take the focus")
            return
        # The last focus heard is what Orca reads: the selected cell, not
        # the list alone.
        focus = lambda: [name for kind, name in events if kind == "object:state-changed:focused"]
        pump(lambda: focus() and focus()[-1] == "Black", 5)
        if not focus() or focus()[-1] != "Black":
            fail("on taking the focus the grid's focus reads %s, not the cell Black" % focus())
        cell = children(grid)[0]
        if not (cell.getState().contains(pyatspi.STATE_FOCUSED) and is_selected(cell, pyatspi)):
            fail("the cell Black is not focused and selected")
        del events[:]
        subprocess.run(["xdotool", "key", "Right"], check=True)
        pump(lambda: [c.name for c in children(grid) if is_selected(c, pyatspi)] == ["Maroon"]
             and ("object:state-changed:selected", "Black") in events)
        if ("object:state-changed:selected", "Black") not in events:
            fail("the old cell was not heard deselected (heard %s)" % events)
        selected = [c.name for c in children(grid) if is_selected(c, pyatspi)]
        if selected != ["Maroon"]:
            fail("after Right the selected cell is %s, not Maroon" % selected)
        if not any(kind.startswith("object:selection-changed") or kind.startswith("object:state-changed:selected")
                   for kind, _ in events):
            fail("no selection change was announced (heard %s)" % events)
    finally:
        pyatspi.Registry.deregisterEventListener(listener, "object:selection-changed",
                                                 "object:state-changed:selected", "object:state-changed:focused")


def main():
    program = sys.argv[1]
    try:
        import pyatspi
        pyatspi.Registry.getDesktop(0).childCount
    except Exception as error:  # the bus or the registry cannot start here
        print("the AT-SPI bus cannot be reached (%s): skipped" % error)
        return SKIP
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    demo = subprocess.Popen([program], env=env, cwd=os.environ.get("TMPDIR", "/tmp"))
    try:
        app = find_application(pyatspi, time.time() + 60)
        if app is None:
            print("the demo never showed on the accessibility bus")
            return 1
        frames = children(app)
        if [role_and_name(f) for f in frames] != [("frame", "Form1")]:
            fail("the application holds %s" % [role_and_name(f) for f in frames])
            return 1
        frame = frames[0]
        fillers = [role_and_name(n) for n in walk(frame) if n.getRoleName() == "filler"]
        if fillers:
            fail("objects read as filler: %s" % fillers)
        unnamed = [n.getRoleName() for n in walk(frame) if not n.name]
        if unnamed:
            fail("objects without a name: %s" % unnamed)
        focused = [role_and_name(n) for n in walk(frame) if n.getState().contains(pyatspi.STATE_FOCUSED)]
        if focused != [("page tab list", "Form1"), ("page tab", "Gradient Label")]:
            fail("at start the focus is on %s, not the active tab" % focused)
        tabs_list = [n for n in children(frame) if n.getRoleName() == "page tab list"]
        if [role_and_name(t) for t in tabs_list] != [("page tab list", "Form1")]:
            fail("the page tab lists read %s" % [role_and_name(t) for t in tabs_list])
            return 1
        tabs = [n for n in children(tabs_list[0]) if n.getRoleName() == "page tab"]
        if [t.name for t in tabs] != list(PAGES):
            fail("the tabs read %s" % [t.name for t in tabs])
        if [t.name for t in tabs if is_selected(t, pyatspi)] != ["Gradient Label"]:
            fail("the selected tab is not Gradient Label")
        pages = [n for n in walk(tabs_list[0]) if n.getRoleName() == "panel" and n.name in PAGES]
        if [p.name for p in pages] != list(PAGES):
            fail("the pages read %s" % [p.name for p in pages])
        for page in pages:
            check_page(page, pyatspi)
        close = [role_and_name(n) for n in children(frame) if n.getRoleName() == "push button"]
        if close != [("push button", "Close")]:
            fail("the window's buttons read %s" % close)
        selection_follows_keys(app, pyatspi)
    finally:
        demo.terminate()
        demo.wait(30)
    print("%d failures" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
