"""The places and sizes of the game's windows, read from the game's own layout headers, so
that the end-to-end tests repeat none of the numbers.

Each header (board/main_window_layout.h, dialogs/*_layout.h) holds one constant a line, in
one of these forms:

    inline constexpr int kName = 123;                                  -> 123
    inline constexpr platform::TwipsRect kName{left, top, width, height};  -> Rect
    inline constexpr platform::TwipsPoint kName{left, top};             -> Point
    inline constexpr std::array<int, 5> kName{1, 2, 3, 4, 5};           -> a tuple

Any other line that declares a constant, and any name a header does not hold, fails the test
at once. The headers are read from the source tree this file lies in, whether the test runs
from a fresh clone or from a build folder.
"""
import collections
import math
import os
import re

# The end-to-end tests' screens have 96 dots per inch: 15 twips to the pixel.
TWIPS_PER_PIXEL = 15

SOURCE_ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

Rect = collections.namedtuple("Rect", "left top width height")
Point = collections.namedtuple("Point", "left top")

_DECLARES = re.compile(r"^\s*(inline\s+)?constexpr\b")
_CONSTANT = re.compile(
    r"^\s*inline\s+constexpr\s+(?P<type>[\w:<>, ]+?)\s+(?P<name>k\w+)\s*"
    r"(?:=\s*(?P<value>-?\d+)|\{(?P<items>\s*-?\d+(?:\s*,\s*-?\d+)*\s*)\})\s*;\s*(?://.*)?$")


class LayoutError(Exception):
    pass


class Layout:
    """The constants of one header, as attributes: layout.kTopPixels."""

    def __init__(self, header):
        self._header = header
        self._values = {}
        path = os.path.join(SOURCE_ROOT, header)
        with open(path, encoding="utf-8") as f:
            for number, line in enumerate(f, start=1):
                if _DECLARES.match(line):
                    name, value = self._parse(line, number)
                    self._values[name] = value
        if not self._values:
            raise LayoutError(f"{path} names no constant")

    def _parse(self, line, number):
        match = _CONSTANT.match(line)
        if not match:
            raise LayoutError(f"{self._header}:{number}: not a constant in a form "
                              f"tests/e2e/layout.py reads: {line.strip()}")
        if match["value"] is not None:
            return match["name"], int(match["value"])
        items = tuple(int(item) for item in match["items"].split(","))
        kind = match["type"].split("::")[-1]
        if kind == "TwipsRect" and len(items) == 4:
            return match["name"], Rect(*items)
        if kind == "TwipsPoint" and len(items) == 2:
            return match["name"], Point(*items)
        if kind.startswith("array<"):
            return match["name"], items
        raise LayoutError(f"{self._header}:{number}: {len(items)} values for a {kind}")

    def __getattr__(self, name):
        if name.startswith("_"):
            raise AttributeError(name)
        try:
            return self._values[name]
        except KeyError:
            raise LayoutError(f"{self._header} names no {name}") from None


MAIN = Layout("board/main_window_layout.h")
NOTICE_BARS = Layout("dialogs/notice_bars_layout.h")
NAME_ENTRY = Layout("dialogs/name_entry_layout.h")
NEW_BITMAP = Layout("dialogs/new_bitmap_layout.h")
TOP_FIVE = Layout("dialogs/top_five_layout.h")


def pixels(twips):
    """Twips as the game turns them into pixels: to the nearest, halves away from zero."""
    return int(math.copysign(math.floor(abs(twips) / TWIPS_PER_PIXEL + 0.5), twips))


def rect_pixels(rect):
    return tuple(pixels(value) for value in rect)


def centre(rect):
    """The middle of a control placed in twips, in pixels from its window's inside corner."""
    left, top, width, height = rect_pixels(rect)
    return (left + width // 2, top + height // 2)
