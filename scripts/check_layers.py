#!/usr/bin/env python3
"""Prints which folders of the game include which, and fails when one includes a folder it
may not (ARCHITECTURE.md lists what may include what), includes the tests, includes a header
of the game in angle brackets, or when the two libraries that must stay free of Qt include a
Qt header.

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
# What no layer may include: the tests (tests/support is the tests' own include root).
TEST_FOLDERS = {"tests", "support"}
QT_FREE = {"rules", "solver"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.MULTILINE)


def target_folder(root, source, name):
    """The folder of the tree that an include names, or None for a header from elsewhere."""
    for base in (source.parent, root, root / "tests"):
        candidate = (base / name).resolve()
        if candidate.is_file() and root in candidate.parents:
            parts = candidate.relative_to(root).parts
            return "support" if parts[:2] == ("tests", "support") else parts[0]
    first = name.split("/")[0]
    return first if first in ALLOWED or first in TEST_FOLDERS else None


def graph(root):
    edges, faults = {}, []
    for folder in ALLOWED:
        for source in sorted((root / folder).rglob("*")):
            if source.suffix not in (".h", ".cpp"):
                continue
            where = source.relative_to(root)
            for bracket, name in INCLUDE.findall(source.read_text(encoding="utf-8")):
                target = target_folder(root, source, name)
                if target is not None and bracket == "<":
                    faults.append(f"{where} includes <{name}>: the game's headers take quotes")
                if target is not None and target != folder:
                    edges.setdefault(folder, {}).setdefault(target, []).append(where)
                if folder in QT_FREE and bracket == "<" and re.match(r"Q[A-Za-z]|SDL", name):
                    faults.append(f"{where} includes <{name}>")
    return edges, faults


def main():
    given = sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent
    root = pathlib.Path(given).resolve()
    missing = [folder for folder in ALLOWED if not (root / folder).is_dir()]
    if missing:
        print(f"check_layers: {given} is not the game's tree: no {', '.join(missing)} folder")
        return 2
    edges, faults = graph(root)
    for folder in ALLOWED:
        targets = edges.get(folder, {})
        print(f"{folder:9} -> {', '.join(sorted(targets)) or '(nothing)'}")
        for target, sources in sorted(targets.items()):
            if target not in ALLOWED[folder]:
                shown = "tests/" if target in TEST_FOLDERS else f"{target}/"
                faults += [f"{s} includes {shown}" for s in sources]
    for fault in faults:
        print("not allowed:", fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
