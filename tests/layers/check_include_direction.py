#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
# SPDX-License-Identifier: MIT
"""Checks that quoted includes run one way between the source folders.

Headers are included by name, as they are installed side by side, so the
compiler would accept any direction; this keeps the layers honest. Each folder
has a rank, and a file may include a header of its own folder or of a folder
of lower rank only. Folders of equal rank (graphics and system) do not include
each other. It also refuses a circle of headers that include one another.

Usage: check_include_direction.py SOURCE_DIR
"""
import re
import sys
from pathlib import Path

RANKS = {
    "platform/core": 0,
    "platform/graphics": 1,
    "platform/system": 1,
    "platform/controls": 2,
    "platform/stock": 3,
    "platform/forms": 4,
    "labels": 5,
    "widgets": 6,
    "qml": 6,
    "demo": 6,
    "designer": 7,
    "program": 7,
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def main(root: Path) -> int:
    files = {}
    for folder in RANKS:
        for path in sorted((root / folder).glob("*")):
            if path.suffix in (".h", ".cpp"):
                files[path] = folder
    headers = {p.name: p for p in files if p.suffix == ".h"}
    faults = []
    graph = {}
    for path, folder in files.items():
        edges = []
        for name in INCLUDE.findall(path.read_text(encoding="utf-8")):
            target = headers.get(Path(name).name)
            if target is None:
                continue
            edges.append(target)
            to = files[target]
            if to != folder and RANKS[to] >= RANKS[folder]:
                faults.append(f"{path.relative_to(root)} includes {target.relative_to(root)}: "
                              f"{folder} may not include {to}")
        graph[path] = edges
    # A circle of headers: followed depth-first from every header.
    state = {}

    def visit(node, trail):
        state[node] = 1
        for nxt in graph.get(node, []):
            if state.get(nxt) == 1:
                loop = trail[trail.index(nxt):] + [nxt]
                faults.append("headers include each other: " + " -> ".join(p.name for p in loop))
            elif nxt not in state:
                visit(nxt, trail + [nxt])
        state[node] = 2

    for h in sorted(headers.values()):
        if h not in state:
            visit(h, [h])
    for f in faults:
        print(f)
    print(f"{len(files)} files read, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1]).resolve()))
