#!/usr/bin/env python3
# Plays Tilewarp with the keyboard only, as a blind player does, while the real Orca speaks
# into a transcript (tests/e2e/orca_session.py): the opening notice, arrow-key moves, a hint,
# Solve, the congratulations, a second game won with the arrow keys, the name entry, the
# top-five table, Clear Times, New Bitmap to 5 x 5 and Exit. Then a game started before Orca,
# read once Orca runs. Every stretch of the transcript is checked against what the player
# must hear, and the whole transcript is printed.
#
# The board is read through AT-SPI (pyatspi) only to choose the keys to press.
#
# --program PATH    the built program; it runs from a scratch copy
# --work-dir DIR    scratch folder (removed first)
# --record-only     prints the transcript without checking it
#
# Missing tools skip the test (exit 77), except under CI=true, where they fail it.
import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import screen_reader as reader  # noqa: E402  (re-runs itself under the system Python)
import slide_board as board  # noqa: E402
from orca_session import OrcaSession, missing_orca_tools, pid_namespace_problem  # noqa: E402
from skipping import skip  # noqa: E402
from xsession import Failure, XSession, wait_until  # noqa: E402

PLAYER = "Ann"
# The arrow key that slides the tile from `offset` (tile cell minus blank cell) into the blank.
KEY_FOR_OFFSET = {(1, 0): "Left", (-1, 0): "Right", (0, 1): "Up", (0, -1): "Down"}


def neighbours_of_blank(cells, side):
    """The tiles beside the blank; sliding one there and back needs no search."""
    blank = cells.index(board.BLANK)
    column, row = blank % side, blank // side
    return [cells[r * side + c] for c, r in ((column + 1, row), (column - 1, row),
                                             (column, row + 1), (column, row - 1))
            if 0 <= c < side and 0 <= r < side]


def tab_order_from_the_clock(side):
    """The main window's tab order after Reset Puzzle: the two clock boxes, then the tiles by
    their number, with tile 1 last, right before Exit."""
    return ["Minutes", "Seconds"] + [str(n) for n in range(2, side * side)] + ["1"]


class Expect:
    """What one stretch of the transcript must (or must not) hold."""

    def __init__(self, step, must=(), must_not=()):
        self.step, self.must, self.must_not = step, must, must_not


class KeyboardGame:
    def __init__(self, session, bus, orca, work, program, record_only):
        self.session, self.bus, self.orca = session, bus, orca
        self.work, self.program, self.record_only = work, program, record_only
        self.spoken = orca.transcript
        self.steps = []  # (step, lines spoken during it)
        self.failures = []
        self.process = None
        self.main = None

    # --- the program -------------------------------------------------------------------------

    def start_program(self, name):
        run = os.path.join(self.work, name)
        os.makedirs(run)
        copy = os.path.join(run, "tilewarp")
        shutil.copy2(self.program, copy)
        home = os.path.join(run, "home")
        runtime = os.path.join(run, "runtime")
        os.makedirs(home)
        os.makedirs(runtime, mode=0o700)
        env = dict(self.bus.env(), QT_QPA_PLATFORM="xcb", HOME=home, XDG_RUNTIME_DIR=runtime,
                   SDL_AUDIODRIVER="dummy")
        env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
        self.process = self.session.launch([copy], env, os.path.join(run, "program.log"))

    def main_frame(self, timeout=30):
        import pyatspi

        def probe():
            if self.process.poll() is not None:
                raise Failure(f"the program ended early with status {self.process.returncode}")
            app = reader.find_app(pyatspi.Registry, self.process.pid)
            if app is None:
                return None
            return next((f for f in reader.frames(app)
                         if f is not None and f.name == reader.MAIN_TITLE), None)
        self.main = wait_until("the main window on the accessibility bus", probe, timeout=timeout)
        return self.main

    def arrangement(self, side):
        """board[cell] = tile index (face number - 1), or board.BLANK, read through AT-SPI."""
        cells = [board.BLANK] * (side * side)
        for name, (column, row, _) in reader.tiles_of(self.main).items():
            cells[row * side + column] = int(name) - 1
        return cells

    def radio_checked(self, name):
        """Whether the game's radio button of that name is checked, read through AT-SPI."""
        import pyatspi
        app = reader.find_app(pyatspi.Registry, self.process.pid)
        for frame in reader.frames(app) if app is not None else []:
            for _, node in reader.walk(frame) if frame is not None else []:
                if reader.role_is(node, "RADIO_BUTTON") and node.name == name:
                    return node.getState().contains(pyatspi.STATE_CHECKED)
        return False

    # --- the keyboard and the transcript ------------------------------------------------------

    def key(self, *keys):
        self.session.run(["xdotool", "key", "--delay", "80"] + list(keys))

    def step(self, name, action, until=None, quiet=0.8, timeout=20):
        """Runs the action and records what Orca spoke until it fell quiet (and, when given,
        until(text) held)."""
        self.spoken.mark()
        action()
        if until is not None:
            try:
                self.spoken.wait_for(name, until, timeout=timeout)
            except Failure as failure:
                if not self.record_only:
                    self.failures.append(str(failure))
        self.spoken.wait_quiet(quiet)
        lines = self.spoken.since()
        self.steps.append((name, lines))
        print(f"-- {name}")
        for line in lines:
            print(f"   {line}")
        return " | ".join(lines)

    def tab_through(self, stops):
        """Presses Tab once for each stop of the game's tab order, from the focus as it stands:
        Orca must speak each stop's caption on its Tab (each Tab is one recorded step)."""
        for number, caption in enumerate(stops, start=1):
            heard = re.compile(rf"(?:^|[|\s]){re.escape(caption)}(?:[.\s]|$)")
            said = self.step(f"Tab to {caption}", lambda: self.key("Tab"),
                             until=None if self.record_only else heard.search, quiet=0.5)
            if not self.record_only and not heard.search(said):
                raise Failure(f"Tab {number} of {len(stops)} went elsewhere than {caption}: "
                              f"Orca spoke {said!r}")

    def slide(self, side, tile, cells):
        blank = cells.index(board.BLANK)
        offset = (cells.index(tile) % side - blank % side, cells.index(tile) // side - blank // side)
        key = KEY_FOR_OFFSET[offset]
        following = board.apply_move(cells, side, tile)
        spoken = None if self.record_only else (lambda t: f"{tile + 1} to row" in t)
        self.step(f"{key} (slides {tile + 1})", lambda: self.key(key), until=spoken, quiet=0.3)
        wait_until(f"tile {tile + 1} to slide", lambda: self.arrangement(side) == following)
        return following

    # --- the game ----------------------------------------------------------------------------

    def play(self):
        import pyatspi  # noqa: F401
        self.start_program("first")
        self.main_frame()
        self.step("the game opens", lambda: None, until=lambda t: "Ok" in t, quiet=1.5)
        self.step("Space on the notice's Ok", lambda: self.key("space"), quiet=1.5)
        wait_until("the scrambled board", lambda: self.arrangement(4) != board.solved_board(4))
        cells = self.arrangement(4)
        moves = board.solve(cells, 4)
        for tile in moves[:3]:
            cells = self.slide(4, tile, cells)
        self.step("H", lambda: self.key("h"), until=lambda t: "Hint" in t, quiet=1.0,
                  timeout=60)
        self.step("S, until the congratulations", lambda: self.key("s"),
                  until=lambda t: "Congratulations" in t, quiet=1.5, timeout=120)
        self.step("Space on the congratulations' Ok", lambda: self.key("space"), quiet=1.5)

        # The focus is where it was at the start, on tile 1, the last tile of the tab order.
        self.tab_through(["Exit", "New Bitmap", "Reset Puzzle"])
        self.step("Space on Reset Puzzle", lambda: self.key("space"),
                  until=lambda t: "solution" in t, quiet=1.5)
        self.step("Space on the notice's Ok", lambda: self.key("space"), quiet=1.5)
        wait_until("the scrambled board", lambda: self.arrangement(4) != board.solved_board(4))
        cells = self.arrangement(4)
        for tile in board.solve(cells, 4)[:-1]:
            cells = self.slide(4, tile, cells)
        last = board.solve(cells, 4)[0]
        blank = cells.index(board.BLANK)
        key = KEY_FOR_OFFSET[(cells.index(last) % 4 - blank % 4,
                              cells.index(last) // 4 - blank // 4)]
        self.step(f"{key}, the solving move", lambda: self.key(key),
                  until=lambda t: "Congratulations" in t, quiet=1.5)
        self.step("Space on the congratulations' Ok", lambda: self.key("space"),
                  until=lambda t: "name" in t, quiet=1.5)
        self.step(f"typing {PLAYER}", lambda: self.session.type_text(PLAYER), quiet=1.0)
        self.step("Tab", lambda: self.key("Tab"), quiet=0.8)
        self.step("Space on the name entry's Ok", lambda: self.key("space"),
                  until=lambda t: "Top Five" in t, quiet=1.5)
        self.step("Tab", lambda: self.key("Tab"), quiet=0.8)
        self.step("Space on Clear Times", lambda: self.key("space"), quiet=1.5)
        self.step("Shift+Tab", lambda: self.key("shift+Tab"), quiet=0.8)
        self.step("Space on the table's Ok", lambda: self.key("space"), quiet=1.5)

        # Back on the main window the focus is on New Bitmap.
        self.new_bitmap_to_five_by_five()
        self.tab_through(["Reset Puzzle"] + tab_order_from_the_clock(5) + ["Exit"])
        self.step("Space on Exit", lambda: self.key("space"), quiet=1.0)
        wait_until("the program to end", lambda: self.process.poll() is not None)

    def new_bitmap_to_five_by_five(self):
        # Back from the top five the focus is on Reset Puzzle.
        self.tab_through(tab_order_from_the_clock(4) + ["Exit", "New Bitmap"])
        self.step("Space on New Bitmap", lambda: self.key("space"),
                  until=lambda t: "New Bitmap" in t, quiet=1.5)
        # The dialog opens on Cancel; the Bitmap frame's stop is its selected option.
        self.tab_through(["Ok", "Numbers", "4 x 4"])
        self.step("Down to 5 x 5", lambda: self.key("Down"), quiet=0.8)
        wait_until("5 x 5 to be chosen", lambda: self.radio_checked("5 x 5"), timeout=10)
        self.tab_through(["Cancel", "Ok"])
        self.step("Space on Ok", lambda: self.key("space"), until=lambda t: "solution" in t,
                  quiet=1.5)
        self.step("Space on the notice's Ok", lambda: self.key("space"), quiet=1.5)
        tiles = reader.tiles_of(self.main)
        named = sorted(tiles, key=int)
        self.steps.append(("the 5 x 5 board as a reader's review finds it", [", ".join(named)]))
        if named != [str(n) for n in range(1, 25)]:
            self.failures.append(f"the 5 x 5 board reads as tiles {named}")
        cells = self.arrangement(5)
        for tile in neighbours_of_blank(cells, 5)[:1] * 2:
            cells = self.slide(5, tile, cells)

    def play_started_before_orca(self):
        """A game that was running when Orca started: read as soon as Orca runs."""
        self.start_program("before-orca")
        time.sleep(3)  # the window stands, the solution notice over it
        # The player hears the notice before pressing its Ok: a key given while Orca is still
        # starting (Orca 48 reads the focus before it listens for the game's events) would
        # find a reader that misses the window the key opens.
        self.step("Orca starts over the game's notice", self.orca.start,
                  until=lambda t: "This is what the puzzle solution looks like" in t, quiet=1.0)
        self.step("Space on the notice's Ok, with Orca started after the game",
                  lambda: self.key("space"), until=lambda t: re.search(rf"\d+ {BUTTON}", t),
                  quiet=1.5)
        self.main_frame(timeout=10)
        wait_until("the scrambled board", lambda: self.arrangement(4) != board.solved_board(4))
        cells = self.arrangement(4)
        self.slide(4, board.solve(cells, 4)[0], cells)
        self.step("H", lambda: self.key("h"), until=lambda t: "Hint" in t, quiet=1.0,
                  timeout=60)

    # --- what must be heard ------------------------------------------------------------------

    def check(self, expectations):
        spoken = {}
        for name, lines in self.steps:
            spoken.setdefault(name, []).append(" | ".join(lines))
        for expect in expectations:
            texts = spoken.get(expect.step)
            if texts is None:
                self.failures.append(f"no step {expect.step!r}")
                continue
            text = " | ".join(texts)
            for pattern in expect.must:
                if not re.search(pattern, text):
                    self.failures.append(f"{expect.step}: {pattern!r} not spoken in {text!r}")
            for pattern in expect.must_not:
                if re.search(pattern, text):
                    self.failures.append(f"{expect.step}: {pattern!r} spoken in {text!r}")


MOVE = r"\d+ to row \d, column \d"
# What Orca says of a button's role: "push button" (Orca 43 with libatspi 2.46), "button"
# (Orca 48 with libatspi 2.56).
BUTTON = r"(?:push )?button"
# A bar's Ok after the message that labels it: Orca 48 says its name, Orca 43 its label alone.
LABELLED_OK = rf"(?:Ok )?{BUTTON}"
# The solving time, as a reader hears it at the win.
SOLVING_TIME = r"In (\d+ minutes?|\d+ seconds?|\d+ minutes?, \d+ seconds?)\."
KEYBOARD_GAME = [
    Expect("the game opens",
           [r"dialog\.?[\s|]+This is what the puzzle solution looks like\.[\s|]+To scramble the "
            r"blocks and start the puzzle, click \"Ok\"[\s|]+" + LABELLED_OK +
            r"\.[\s|]+Press Space to start\.[\s|]+F1 tells the keys\."]),
    Expect("Space on the notice's Ok", [r"Tilewarp for Windows95"]),
    Expect("H", [r"Hint: slide \d+ (left|right|up|down)", r"not enter the top five"]),
    # Solve's moves come faster than speech: it tells its length, not each move.
    Expect("S, until the congratulations",
           [r"Solving, \d+ moves", r"Congratulations!!\s+You solved it!!",
            SOLVING_TIME, r"not enter the top five"], [MOVE]),
    Expect("Space on the notice's Ok", [r"tiles home"]),
    Expect("Space on the congratulations' Ok",
           [r"One of the Best", r"one of the five best for the bitmap: Numbers",
            r"Please enter your name: text"]),
    Expect("Space on the name entry's Ok",
           [r"Top Five Puzzlemasters", r"1st, Ann, \d+ (second|minute)",
            r"2nd, empty", r"5th, empty", rf"Ok {BUTTON}"],
           [r"Min: Sec:", r"Place\s+Puzzlemaster"]),
    Expect("Space on Clear Times", [r"empty"]),
    Expect("Space on New Bitmap", [r"New Bitmap"]),
    Expect("Space on Ok", [r"This is what the puzzle solution looks like"]),
    Expect("the 5 x 5 board as a reader's review finds it", [r"^1, 2, .*, 23, 24$"]),
]
SLIDES = re.compile(r"^(Left|Right|Up|Down) \(slides (\d+)\)$")


def check_moves(game):
    """Each arrow-key move names the tile that slid and its new cell."""
    for name, lines in game.steps:
        match = SLIDES.match(name)
        if not match:
            continue
        text = " | ".join(lines)
        if not re.search(rf"\b{match.group(2)} to row \d, column \d", text):
            game.failures.append(f"{name}: the move was not spoken ({text!r})")


BEFORE_ORCA = [
    Expect("Orca starts over the game's notice", [r"This is what the puzzle solution looks like"]),
    Expect("Space on the notice's Ok, with Orca started after the game",
           [rf"\d+ {BUTTON}", r"row \d, column \d"]),
    Expect("H", [r"Hint: slide \d+"]),
]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--work-dir", required=True)
    parser.add_argument("--record-only", action="store_true")
    parser.add_argument("--scenario")
    args = parser.parse_args()

    missing = reader.missing_reader_tools() + missing_orca_tools()
    if missing:
        return skip(f"the Orca test needs {', '.join(missing)}")
    problem = pid_namespace_problem()
    if problem:
        return skip(problem)
    work = os.path.abspath(args.work_dir)
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    print(f"work folder {work}")
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("stopped by SIGTERM"))

    scenarios = {"play": ("keyboard game", KEYBOARD_GAME),
                 "play_started_before_orca": ("started before Orca", BEFORE_ORCA)}
    if args.scenario:
        name, expectations = scenarios[args.scenario]
        return run_scenario(args, work, name, args.scenario, expectations)
    # Each scenario in a process of its own: pyatspi keeps the first session bus it meets.
    status = 0
    for scenario in scenarios:
        command = [sys.executable, os.path.abspath(__file__), "--program", args.program,
                   "--work-dir", os.path.join(work, scenario), "--scenario", scenario]
        if args.record_only:
            command.append("--record-only")
        status = max(status, subprocess.run(command).returncode)
    return status


def run_scenario(args, work, name, scenario, expectations):
    print(f"== {name}")
    with XSession(work) as session, reader.SessionBus(work, session.env) as bus:
        os.environ.update(DISPLAY=session.display, DBUS_SESSION_BUS_ADDRESS=bus.address)
        orca = OrcaSession(work, bus.env())
        game = KeyboardGame(session, bus, orca, work, os.path.abspath(args.program),
                            args.record_only)
        try:
            if scenario == "play":
                orca.start()
            getattr(game, scenario)()
        except Failure as failure:
            game.failures.append(str(failure))
            session.screenshot().save_png(os.path.join(work, "failure.png"))
        finally:
            orca.stop()
            session.stop()
    print(f"== what Orca spoke ({name})")
    for line in orca.transcript.lines():
        print(f"   {line}")
    if not args.record_only:
        game.check(expectations)
        check_moves(game)
    for failure in game.failures:
        print(f"FAILED: {name}: {failure}")
    if game.failures:
        return 1
    print(f"passed: {name}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
