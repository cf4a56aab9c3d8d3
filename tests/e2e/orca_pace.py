#!/usr/bin/env python3
# Plays Tilewarp by ear at a real speaking rate: Orca speaks through a speech-dispatcher module
# that takes as long as espeak-ng would to say each line (tests/e2e/timed_speech.py), so that
# what Orca queues is heard in its time. The game: the notice, an arrow key with no tile on
# its side, a press on a tile away from the blank, B (the board read out), F1 (the keys'
# window), Solve stopped by Escape, then Solve from the start to the win. The win must be heard
# within a few seconds of the board being solved, with the solving time; every new answer must
# be heard. The transcript is printed with the time each line began, and what was cut.
#
# --program PATH    the built program; it runs from a scratch copy
# --work-dir DIR    scratch folder (removed first)
#
# Missing tools skip the test (exit 77), except under CI=true, where they fail it.
import argparse
import os
import re
import shutil
import signal
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import screen_reader as reader  # noqa: E402  (re-runs itself under the system Python)
import slide_board as board  # noqa: E402
from orca_game import LABELLED_OK, SOLVING_TIME, Expect, KeyboardGame  # noqa: E402
from orca_session import OrcaSession, missing_orca_tools  # noqa: E402
from skipping import skip  # noqa: E402
from xsession import Failure, XSession, wait_until  # noqa: E402

# The win is heard this soon after the board is solved: what Solve said last, then the
# congratulations.
WIN_HEARD_WITHIN_SECONDS = 6.0
# Orca's Where Am I in its desktop layout.
WHERE_AM_I = "KP_Enter"


def timing_lines(path):
    """[(start, end or None, text)] of every utterance, from the module's timing log."""
    spoken = []
    if not os.path.exists(path):
        return spoken
    with open(path, errors="replace") as log:
        for line in log:
            fields = line.rstrip("\n").split("\t")
            if fields[0] == "start" and len(fields) == 3:
                spoken.append([float(fields[1]), None, fields[2]])
            elif fields[0] == "end" and spoken and spoken[-1][1] is None:
                spoken[-1][1] = float(fields[1])
    return spoken


class PacedGame(KeyboardGame):
    def __init__(self, *args):
        super().__init__(*args)
        self.times = {}

    def step(self, name, action, until=None, quiet=2.5, timeout=20):
        """Runs the action and records what Orca spoke until until(text) held and the speech
        had ended: a player keys on once the reader has said its piece (a key cuts Orca's
        speech short). Speech-dispatcher may take a second or more to begin a line it holds."""
        quiet = max(quiet, 2.0)
        self.spoken.mark()
        action()
        try:
            # Without words to wait for, the key's own echo at least.
            self.spoken.wait_for(name, until or (lambda t: t), timeout=timeout)
        except Failure as failure:
            if until is not None:
                self.failures.append(str(failure))
        self.wait_speech_done(quiet, timeout=timeout + 60)
        lines = self.spoken.since()
        self.steps.append((name, lines))
        print(f"-- {name}")
        for line in lines:
            print(f"   {line}")
        return " | ".join(lines)

    def wait_speech_done(self, quiet, timeout):
        """Waits until the last line begun has been spoken whole and nothing new has begun for
        `quiet` seconds."""
        def done():
            spoken = timing_lines(self.orca.timing_log)
            return spoken and spoken[-1][1] is not None and time.time() - spoken[-1][1] >= quiet
        wait_until("Orca to finish speaking", done, timeout=timeout, interval=0.1)

    def play_at_pace(self):
        self.start_program("paced")
        self.main_frame()
        self.step("the game opens", lambda: None,
                  until=lambda t: "F1 tells the keys" in t and re.search(LABELLED_OK, t),
                  timeout=40)
        self.step("Where Am I on the notice", lambda: self.key(WHERE_AM_I),
                  until=lambda t: "click" in t and "F1 tells the keys" in t, timeout=40)
        self.step("Space on the notice's Ok", lambda: self.key("space"),
                  until=lambda t: "tiles home" in t, timeout=30)
        wait_until("the scrambled board", lambda: self.arrangement(4) != board.solved_board(4))
        # Every start leaves the blank in the bottom-right corner.
        self.step("Left, with no tile right of the blank", lambda: self.key("Left"),
                  until=lambda t: "No tile right of the blank" in t)
        corner = reader.tiles_of(self.main)
        far = next(name for name, (column, row, _) in corner.items() if (column, row) == (0, 0))
        self.step(f"a reader's press on {far}, away from the blank",
                  lambda: reader.press(corner[far][2]),
                  until=lambda t: f"{far} is not beside the blank" in t)
        self.step("B", lambda: self.key("b"), until=lambda t: re.search(r"Row 4:.*tiles home", t),
                  timeout=40)
        said = self.step("F1", lambda: self.key("F1"), until=lambda t: "F1: these keys" in t,
                         timeout=60)
        if "F1: these keys" not in said:
            self.explain_late_key("Keys")
        self.step("Space on the keys' Ok", lambda: self.key("space"), timeout=30)
        # The clock runs since the press: a focused clock box is read once, not at each tick.
        # Back from the keys' window the focus is on tile 1, the last tile of the tab order.
        self.tab_through(["Exit", "New Bitmap", "Reset Puzzle", "Minutes", "Seconds"])
        self.step("the clock ticking, the Seconds box focused", lambda: None, timeout=4)
        self.step("Tab, back to the tiles", lambda: self.key("Tab"))
        self.step("S, then Escape", self.solve_then_escape,
                  until=lambda t: "Solve stopped" in t, timeout=60)
        self.step("S, until the congratulations", self.solve_to_the_win,
                  until=lambda t: "Congratulations" in t and "does not enter the top five" in t,
                  timeout=180)
        self.step("Where Am I on the congratulations", lambda: self.key(WHERE_AM_I),
                  until=lambda t: "does not enter the top five" in t, timeout=40)
        self.step("Space on the congratulations' Ok", lambda: self.key("space"),
                  timeout=30)
        # Exit pressed as a reader presses a button, rather than tabbing round the board.
        self.step("Exit pressed", lambda: reader.press(self.button("Exit")))
        wait_until("the program to end", lambda: self.process.poll() is not None)

    def explain_late_key(self, window):
        """Says so when Orca took the key only once the window it opened was active: Orca 48
        then reads the window as it handles the key, and its own interruption for the key cuts
        that reading short, so the window is never heard (a busy machine makes Orca late)."""
        if not os.path.exists(self.orca.debug_log):
            return
        with open(self.orca.debug_log, errors="replace") as log:
            late = f"Updating window and active window to [dialog: '{window}']" in log.read()
        if late:
            self.failures.append(f"Orca handled the key after the {window} window was active, and "
                                 "cut its own reading of the window short for the key")

    def button(self, name):
        return next(node for _, node in reader.walk(self.main)
                    if reader.role_is(node, "PUSH_BUTTON") and node.name == name)

    def solve_then_escape(self):
        self.key("s")
        cells = self.arrangement(4)
        wait_until("Solve's first moves", lambda: self.arrangement(4) != cells, timeout=30)
        # The player hears Solve begin, then stops it.
        self.spoken.wait_for("Solve's start", lambda t: "Solving" in t, timeout=30)
        time.sleep(1.0)
        self.key("Escape")

    def solve_to_the_win(self):
        self.key("s")
        self.times["S"] = time.time()
        wait_until("the board to be solved", lambda: self.arrangement(4) == board.solved_board(4),
                   timeout=180, interval=0.02)
        self.times["solved"] = time.time()


def report(game, orca):
    spoken = timing_lines(orca.timing_log)
    print("== the transcript at 175 words a minute (seconds from the first line; * = cut)")
    origin = spoken[0][0] if spoken else 0
    for start, end, text in spoken:
        length = f"{end - start:4.1f} s" if end else "  cut "
        print(f"   {start - origin:7.2f}  {length}{'*' if end is None else ' '} {text}")
    if "solved" in game.times:
        print(f"S pressed at {game.times['S'] - origin:.2f}, the board solved (its last move) "
              f"at {game.times['solved'] - origin:.2f}")
    return spoken, origin


def check_pace(game, spoken):
    solved = game.times.get("solved")
    if solved is None:
        game.failures.append("the board was never solved")
        return
    wins = [start for start, _, text in spoken if "Congratulations" in text and start >= solved]
    if not wins:
        game.failures.append("the congratulations were never spoken")
        return
    late = wins[0] - solved
    print(f"the win heard {late:.2f} s after the board was solved")
    if late > WIN_HEARD_WITHIN_SECONDS:
        game.failures.append(f"the win was heard {late:.1f} s after the board was solved")
    backlog = [text for start, _, text in spoken if game.times["S"] <= start < wins[0]]
    print(f"{len(backlog)} lines spoken from S to the win")


PACED_GAME = [
    Expect("the game opens", [r"This is what the puzzle solution looks like",
                              r"Press Space to start\.[\s|]+F1 tells the keys\.",
                              rf"click \"Ok\"[\s|]+{LABELLED_OK}"]),
    Expect("Where Am I on the notice",
           [r"This is what the puzzle solution looks like\.[\s|]+To scramble the blocks",
            LABELLED_OK, r"Press Space to start"]),
    Expect("Left, with no tile right of the blank", [r"No tile right of the blank"]),
    Expect("B", [r"Blank at row 4, column 4\.[\s|]+Row 1: (\w+, ){3}\w+\.[\s|]+Row 2: .*"
                 r"Row 4: (\w+, ){3}blank\.[\s|]+\d+ of 15 tiles home"]),
    Expect("F1", [r"Keys", r"Arrow keys: slide a tile", r"Escape or an arrow key stops it",
                  r"F1: these keys"]),
    Expect("the clock ticking, the Seconds box focused", [], [r"\d"]),
    # The player cuts "Solving" short with Escape.
    Expect("S, then Escape", [r"Solving", r"Solve stopped"]),
    Expect("S, until the congratulations",
           [r"Solving, \d+ moves", r"Congratulations!!\s+You solved it!!",
            SOLVING_TIME, r"does not enter the top five"],
           [r"\d+ to row \d, column \d"]),
    Expect("Where Am I on the congratulations",
           [r"Congratulations!!\s+You solved it!!", SOLVING_TIME,
            r"does not enter the top five"]),
]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--work-dir", required=True)
    args = parser.parse_args()

    missing = reader.missing_reader_tools() + missing_orca_tools()
    if missing:
        return skip(f"the Orca test needs {', '.join(missing)}")
    work = os.path.abspath(args.work_dir)
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    print(f"work folder {work}")
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("stopped by SIGTERM"))

    with XSession(work) as session, reader.SessionBus(work, session.env) as bus:
        os.environ.update(DISPLAY=session.display, DBUS_SESSION_BUS_ADDRESS=bus.address)
        orca = OrcaSession(work, bus.env(), timed=True)
        game = PacedGame(session, bus, orca, work, os.path.abspath(args.program), False)
        try:
            orca.start()
            game.play_at_pace()
        except Failure as failure:
            game.failures.append(str(failure))
            session.screenshot().save_png(os.path.join(work, "failure.png"))
        finally:
            orca.stop()
            session.stop()
    spoken, _ = report(game, orca)
    game.check(PACED_GAME)
    check_pace(game, spoken)
    for failure in game.failures:
        print(f"FAILED: paced game: {failure}")
    if game.failures:
        return 1
    print("passed: paced game")
    return 0


if __name__ == "__main__":
    sys.exit(main())
