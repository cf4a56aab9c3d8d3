#!/usr/bin/env python3
"""Prints which folders of the game include which, and fails when one includes a folder it
may not (ARCHITECTURE.md lists what may include what) or when the two libraries that must
stay free of Qt include a Qt header.

    scripts/check_layers.py [ROOT]
"""
import pathlib
import re
import sys

# Each folder and the folders it may include; the rest of the tree (tests, bench, main.cpp)
# may include any of them.
ALLOWED = {
    "rules": set(),
    "solver": set(),
    "platform": {"rules"},
    "dialogs": {"rules", "platform"},
    "board": {"rules", "platform", "dialogs", "solver"},
}
QT_FREE = {"rules", "solver"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.MULTILINE)


def graph(root):
    edges, qt_includes = {}, []
    for folder in ALLOWED:
        for source in sorted((root / folder).rglob("*")):
            if source.suffix not in (".h", ".cpp"):
                continue
            for bracket, name in INCLUDE.findall(source.read_text(encoding="utf-8")):
                first = name.split("/")[0]
                if bracket == '"' and first in ALLOWED and first != folder:
                    edges.setdefault(folder, {}).setdefault(first, []).append(source)
                if folder in QT_FREE and bracket == "<" and re.match(r"Q[A-Za-z]|SDL", name):
                    qt_includes.append((source, name))
    return edges, qt_includes


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent)
    edges, qt_includes = graph(root.resolve())
    faults = []
    for folder in ALLOWED:
        targets = edges.get(folder, {})
        print(f"{folder:9} -> {', '.join(sorted(targets)) or '(nothing)'}")
        for target, sources in sorted(targets.items()):
            if target not in ALLOWED[folder]:
                faults += [f"{s.relative_to(root)} includes {target}/" for s in sources]
    faults += [f"{s.relative_to(root)} includes <{name}>" for s, name in qt_includes]
    for fault in faults:
        print("not allowed:", fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
