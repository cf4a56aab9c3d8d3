#!/usr/bin/env python3
"""The reader of the windows' layout headers (tests/e2e/layout.py): every header of the game
reads, and what it cannot read fails loudly rather than losing a name."""
import glob
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import layout  # noqa: E402


class LayoutHeaders(unittest.TestCase):
    def test_every_layout_header_of_the_game_reads(self):
        headers = sorted(glob.glob(os.path.join(layout.SOURCE_ROOT, "*", "*_layout.h")))
        self.assertGreaterEqual(len(headers), 5)
        for header in headers:
            with self.subTest(header=header):
                layout.Layout(header)

    def header(self, text):
        f = tempfile.NamedTemporaryFile("w", suffix="_layout.h", delete=False)
        self.addCleanup(os.unlink, f.name)
        f.write(text)
        f.close()
        return f.name

    def test_reads_each_form_and_refuses_a_missing_name(self):
        read = layout.Layout(self.header(
            "// kNotAConstant = 1;\n"
            "inline constexpr int kTop = 424;  // pixels\n"
            "inline constexpr platform::TwipsRect kOk{5100, 60, 855, 525};\n"
            "inline constexpr platform::TwipsPoint kIcon{60, 90};\n"
            "inline constexpr std::array<int, 3> kWidths{645, 675, 765};\n"))
        self.assertEqual(read.kTop, 424)
        self.assertEqual(read.kOk, layout.Rect(5100, 60, 855, 525))
        self.assertEqual(read.kIcon, layout.Point(60, 90))
        self.assertEqual(read.kWidths, (645, 675, 765))
        with self.assertRaisesRegex(layout.LayoutError, "names no kBottom"):
            read.kBottom

    def test_a_constant_in_another_form_fails_with_its_line(self):
        for line in ("inline constexpr double kScale = 1.5;",
                     "inline constexpr int kSum = 4470 + 1275;",
                     "inline constexpr platform::TwipsRect kCut{1, 2, 3};",
                     "constexpr int kNotInline = 3;"):
            with self.subTest(line=line):
                path = self.header("inline constexpr int kFine = 1;\n" + line + "\n")
                with self.assertRaisesRegex(layout.LayoutError, ":2: "):
                    layout.Layout(path)

    def test_twips_become_pixels_as_the_game_rounds_them(self):
        self.assertEqual([layout.pixels(t) for t in (0, 7, 8, 22, 23, 5100)], [0, 0, 1, 1, 2, 340])
        self.assertEqual(layout.centre(layout.Rect(5100, 60, 855, 525)), (368, 21))


if __name__ == "__main__":
    unittest.main()
