#!/usr/bin/env python3
"""scripts/check_layers.py on small trees of its own: each fault named, a relative root read
as any other, and a folder that is not the game's tree refused by name."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "check_layers.py"
LAYERS = ("rules", "solver", "platform", "dialogs", "board")

# (name, file, its text, the fault the script must print)
FAULTS = [
    ("tests_from_a_layer", "board/play.cpp", '#include "tests/support/fakes.h"\n',
     "board/play.cpp includes tests/"),
    ("tests_include_root", "platform/form.cpp", '#include "support/fakes.h"\n',
     "platform/form.cpp includes tests/"),
    ("angle_brackets_upwards", "rules/moves.h", "#include <platform/form.h>\n",
     "rules/moves.h includes platform/"),
    ("angle_brackets_allowed_folder", "dialogs/bars.cpp", "#include <rules/moves.h>\n",
     "dialogs/bars.cpp includes <rules/moves.h>: the game's headers take quotes"),
    ("relative_path_upwards", "rules/clock.cpp", '#include "../board/assistant.h"\n',
     "rules/clock.cpp includes board/"),
    ("qt_in_the_solver", "solver/cli.cpp", "#include <QString>\n",
     "solver/cli.cpp includes <QString>"),
]


def make_tree(root):
    for layer in LAYERS:
        (root / layer).mkdir(parents=True)
    for path in ("rules/moves.h", "platform/form.h", "board/assistant.h",
                 "tests/support/fakes.h"):
        (root / path).parent.mkdir(parents=True, exist_ok=True)
        (root / path).write_text("#pragma once\n", encoding="utf-8")
    (root / "board/main.cpp").write_text(
        '#include "rules/moves.h"\n#include "platform/form.h"\n#include <vector>\n',
        encoding="utf-8")


def run(root_argument, cwd):
    return subprocess.run([sys.executable, str(SCRIPT), root_argument], cwd=cwd,
                          capture_output=True, text=True, check=False)


class CheckLayers(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.TemporaryDirectory()
        self.parent = pathlib.Path(self.scratch.name)
        make_tree(self.parent / "tree")

    def tearDown(self):
        self.scratch.cleanup()

    def test_a_clean_tree_passes_from_a_relative_root(self):
        for argument, cwd in (("tree", self.parent), (".", self.parent / "tree"),
                              ("..", self.parent / "tree" / "board")):
            result = run(argument, cwd)
            self.assertEqual(result.returncode, 0, (argument, result.stdout, result.stderr))
            self.assertIn("board     -> platform, rules", result.stdout)

    def test_each_fault_is_named(self):
        for name, path, text, fault in FAULTS:
            with self.subTest(name):
                source = self.parent / "tree" / path
                source.write_text(text, encoding="utf-8")
                try:
                    result = run("..", self.parent / "tree" / "board")
                finally:
                    source.unlink()
                self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
                self.assertIn("not allowed: " + fault + "\n", result.stdout)
                self.assertEqual(result.stderr, "")

    def test_a_folder_that_is_not_the_tree_is_refused_by_name(self):
        result = run("elsewhere", self.parent)
        self.assertEqual(result.returncode, 2)
        self.assertIn("elsewhere is not the game's tree", result.stdout)
        self.assertEqual(result.stderr, "")


if __name__ == "__main__":
    unittest.main()
