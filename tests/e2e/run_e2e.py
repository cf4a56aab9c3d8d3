#!/usr/bin/env python3
# Plays Tilewarp from start to Exit on a real X server with real mouse and keyboard input, and
# reads the results back from the screen and from the best-times file.
#
# --program PATH        the built program; it runs from a scratch copy, so that its best times
#                       land beside it
# --install-from BUILD  installs BUILD into a scratch staging folder and runs the installed
#                       program in its configured prefix (--prefix, with the program in
#                       --bin-dir and its sounds in --data-dir) through a private mount
#                       namespace: the sounds must come from the installed data folder, and
#                       the best times must go to $XDG_DATA_HOME/tilewarp, not beside the
#                       program, although its folder is writable
# --every-face          also solves a game of each other face, and plays a game whose solving
#                       click has Exit queued behind it
# --window-shot PNG     also saves the main window with its first scrambled board (the
#                       screenshot of the project's documentation, docs/screenshot.png)
import argparse
import fcntl
import os
import shutil
import signal
import struct
import subprocess
import sys
import time
import wave

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import slide_board as board  # noqa: E402
from layout import (MAIN, NAME_ENTRY, NEW_BITMAP, NOTICE_BARS, TOP_FIVE, centre,  # noqa: E402
                    pixels)
from skipping import skip  # noqa: E402
from xsession import (Failure, Shot, XSession, missing_tools, thread_stacks,  # noqa: E402
                      wait_until)

MAIN_TITLE = "Tilewarp for Windows95"
NAME_ENTRY_TITLE = "One of the Best"
TABLE_TITLE = "Top Five Puzzlemasters"
DIALOG_TITLE = "New Bitmap"
PLAYER = "Ada Lovelace"

# Where the windows must stand on a 1024 x 768 screen at 96 dpi, outer sizes in pixels.
MAIN_OUTER = (312, 0, MAIN.kOuterWidthPixels, MAIN.kOuterHeightPixels)


def main_button(left_pixels, as_made):
    """The middle of a main window's button: its left in pixels, its size in twips."""
    return (left_pixels + pixels(as_made.width) // 2,
            MAIN.kButtonsTopPixels + pixels(as_made.height) // 2)


def clock_box(left_pixels, as_made):
    return (left_pixels, MAIN.kClockBoxesTopPixels, pixels(as_made.width), pixels(as_made.height))


def option(frame, place):
    """A point on an option's round mark, 8 pixels in from its left: a click there picks it."""
    return (pixels(frame.left) + pixels(place.left) + 8,
            pixels(frame.top) + pixels(place.top) + pixels(place.height) // 2)


# Button and control centres, in pixels from the inside corner of their window.
NOTICE_OK = centre(NOTICE_BARS.kSolutionOkButton)
CONGRATULATIONS_OK = centre(NOTICE_BARS.kCongratulationsOkButton)
NAME_BOX = centre(NAME_ENTRY.kNameBox)
NAME_OK = centre(NAME_ENTRY.kOkButton)
TABLE_OK = centre(TOP_FIVE.kOkButton)
TABLE_CLEAR = centre(TOP_FIVE.kClearButton)
MAIN_NEW_BITMAP = main_button(MAIN.kNewBitmapLeftPixels, MAIN.kNewBitmapButtonAsMade)
MAIN_RESET = main_button(MAIN.kResetLeftPixels, MAIN.kResetButtonAsMade)
MAIN_EXIT = main_button(MAIN.kExitLeftPixels, MAIN.kExitButtonAsMade)
SECONDS_BOX = clock_box(MAIN.kSecondsBoxLeftPixels, MAIN.kSecondsBoxAsMade)
MINUTES_BOX = clock_box(MAIN.kMinutesBoxLeftPixels, MAIN.kMinutesBoxAsMade)
OPTION_NUMBERS = option(NEW_BITMAP.kBitmapFrame, NEW_BITMAP.kNumbersOption)
OPTION_LETTERS = option(NEW_BITMAP.kBitmapFrame, NEW_BITMAP.kLettersOption)
OPTION_BOLTS = option(NEW_BITMAP.kBitmapFrame, NEW_BITMAP.kBoltsOption)
OPTION_SANTA = option(NEW_BITMAP.kBitmapFrame, NEW_BITMAP.kSantaOption)
OPTION_4X4 = option(NEW_BITMAP.kSizeFrame, NEW_BITMAP.kFourByFourOption)
OPTION_5X5 = option(NEW_BITMAP.kSizeFrame, NEW_BITMAP.kFiveByFiveOption)
DIALOG_OK = centre(NEW_BITMAP.kOkButton)


# What each kind of window asks of the window manager in _MOTIF_WM_HINTS (functions,
# decorations), and the actions the window manager must then allow or refuse.
MOTIF_FUNCTIONS_AND_DECORATIONS = {
    "main": (0x2C, 0x3A),    # move, minimise, close; border, title, window menu, minimise
    "fixed": (0x04, 0x0A),   # move; border, title
    "sizable": (0x06, 0x0E),  # move, resize; border, resize handles, title
    "bar": (0x00, 0x00),     # nothing
}
ALLOWED_ACTIONS = {
    "main": ({"MOVE", "MINIMIZE", "CLOSE"}, {"RESIZE", "MAXIMIZE_HORZ", "MAXIMIZE_VERT"}),
    "fixed": ({"MOVE"}, {"RESIZE", "MAXIMIZE_HORZ", "MAXIMIZE_VERT"}),
    "sizable": ({"MOVE", "RESIZE"}, set()),
}
FACES = {OPTION_NUMBERS: "Numbers", OPTION_LETTERS: "Letters", OPTION_BOLTS: "Bolts",
         OPTION_SANTA: "Santa"}


def bar_outer(main):
    left, _, width, _ = main
    # In from each side of the main window, at its place below the top of the screen.
    inset = pixels(NOTICE_BARS.kSideInsetTwips)
    return (left + inset, NOTICE_BARS.kTopPixels, width - 2 * inset, NOTICE_BARS.kHeightPixels)


def table_rows():
    """The name and time label of each place of the top-five table: (x, y, w, h) inside it."""
    rows = []
    for index in range(5):
        top = pixels(TOP_FIVE.kFirstRowTop + TOP_FIVE.kRowPitch * index) + 1
        rows.append(((pixels(TOP_FIVE.kPlaceNameLeft), top, pixels(TOP_FIVE.kPlaceNameWidth), 11),
                     (pixels(TOP_FIVE.kPlaceTimeLeft), top,
                      pixels(TOP_FIVE.kPlaceTimeWidths[0]), 11)))
    return rows


def read_profile(path):
    """The sections of a profile file as {section: {key: value}}, keys in file order."""
    sections, current = {}, None
    if not os.path.exists(path):
        raise Failure(f"there is no best-times file {path}")
    with open(path, encoding="utf-8") as f:
        for line in f.read().splitlines():
            if line.startswith("[") and line.rstrip().endswith("]"):
                current = sections.setdefault(line.strip()[1:-1], {})
            elif "=" in line and current is not None:
                key, value = line.split("=", 1)
                current[key] = value
    return sections


def wav_data_bytes(path):
    with wave.open(path, "rb") as w:
        return w.getnframes() * w.getsampwidth() * w.getnchannels()


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        raise Failure(f"{path} is no PNG picture")
    return struct.unpack(">II", head[16:24])


class Play:
    """One run of the program: its process, its windows and what the screen has shown."""

    # What a kind of play adds to the program's environment.
    program_env = {}

    def __init__(self, args, session, work, layout):
        self.args, self.session, self.work, self.layout = args, session, work, layout
        self.shots_dir = os.path.join(work, "screenshots")
        os.makedirs(self.shots_dir)
        self.shot_count = 0
        self.process = None
        self.launched = None
        self.origin = None
        self.size = 4
        self.faces = {}
        self.numbers_faces = None
        self.audio_file = os.path.join(work, "sound.raw")

    # --- the program and its windows

    def start(self, sound_in_real_time=True, log_name="program.log", audio_file=None):
        """Starts the program. Its sounds go to a file: in real time, as a player hears them,
        or without the wait for the sound card, so that a long game is quickly played."""
        env = dict(self.session.env, QT_QPA_PLATFORM="xcb",
                   HOME=self.scratch("home"), XDG_DATA_HOME=self.scratch("data"),
                   XDG_CONFIG_HOME=self.scratch("config"), XDG_CACHE_HOME=self.scratch("cache"),
                   XDG_RUNTIME_DIR=self.scratch("runtime", mode=0o700),
                   SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=audio_file or self.audio_file)
        if not sound_in_real_time:
            env["SDL_DISKAUDIODELAY"] = "0"
        env.update(self.program_env)
        self.launched = time.monotonic()
        self.process = self.session.launch(self.layout.argv, env,
                                           os.path.join(self.work, log_name),
                                           cwd=self.scratch("cwd"))

    def scratch(self, name, mode=0o755):
        path = os.path.join(self.work, name)
        os.makedirs(path, exist_ok=True)
        os.chmod(path, mode)
        return path

    def windows(self, title=None):
        if self.process.poll() is not None:
            raise Failure(f"the program ended early with status {self.process.returncode}")
        found = self.session.visible_windows(self.process.pid)
        if title is None:
            return found
        return [w for w in found if w.name() == title]

    def wait_window(self, what, outer, title=None):
        """Waits for a window of the program and for it to settle at `outer` on the screen.

        Without a title: one of the notice bars, which have none.
        """
        titled = (MAIN_TITLE, NAME_ENTRY_TITLE, TABLE_TITLE, DIALOG_TITLE)

        def candidates():
            if title is None:
                return [w for w in self.windows() if w.name() not in titled]
            return self.windows(title)
        try:
            window = wait_until(what, lambda: (candidates() or [None])[0])
            wait_until(f"{what} at {outer}", lambda: window.outer() == outer, timeout=5)
        except Failure as failure:
            raise Failure(f"{failure}; the program's windows:\n"
                          f"{self.session.describe_windows(self.process.pid)}\n"
                          f"{thread_stacks(self.process)}") from None
        return window

    def wait_gone(self, what, window):
        wait_until(f"{what} to close", lambda: all(w.wid != window.wid for w in self.windows()))

    def click_in(self, window, point):
        left, top, _, _ = window.client()
        self.session.click(left + point[0], top + point[1])

    def settled(self, region):
        """A screenshot taken once the region has stopped changing."""
        previous = [None]

        def probe():
            shot = self.session.screenshot()
            same = previous[0] is not None and shot.region(*region) == previous[0].region(*region)
            previous[0] = shot
            return shot if same else None
        return wait_until("the screen to settle", probe, interval=0.1)

    def save(self, shot, name):
        self.shot_count += 1
        path = os.path.join(self.shots_dir, f"{self.shot_count:02d}-{name}.png")
        shot.save_png(path)
        print(f"  screenshot {path}")

    def frame_hints(self, window):
        """The window's _MOTIF_WM_HINTS as numbers and its allowed actions as short names."""
        out = self.session.run(["xprop", "-id", str(window.wid), "_MOTIF_WM_HINTS",
                                "_NET_WM_ALLOWED_ACTIONS"], check=False)
        lines = out.strip().splitlines()
        motif, actions = None, set()
        for line in lines:
            if line.startswith("_MOTIF_WM_HINTS") and "=" in line:
                motif = [int(v, 0) for v in line.split("=", 1)[1].split(",")]
            elif line.startswith("_NET_WM_ALLOWED_ACTIONS") and "=" in line:
                actions = {a.strip().replace("_NET_WM_ACTION_", "")
                           for a in line.split("=", 1)[1].split(",")}
        return motif, actions, lines

    def expect_frame(self, window, kind, step):
        """The window asks for its border's functions only, and the window manager keeps to
        what it must; the title bar is saved as a screenshot."""
        motif, actions, lines = self.frame_hints(window)
        print(f"  {step}: " + "\n    ".join(lines))
        left, top, width, height = window.outer()
        if kind != "bar":
            _, client_top, _, _ = window.client()
            self.save(self.session.screenshot().crop(left, top, width, client_top - top + 2),
                      f"{step.replace(' ', '-')}-title-bar")
        functions, decorations = MOTIF_FUNCTIONS_AND_DECORATIONS[kind]
        # flags: functions (1) and decorations (2) are given
        if motif is None or motif[0] & 3 != 3 or motif[1:3] != [functions, decorations]:
            raise Failure(f"{step} asks the window manager for {motif}, not functions "
                          f"{functions:#x} and decorations {decorations:#x}")
        if kind == "bar":
            if window.outer() != window.client():
                raise Failure(f"{step} has a frame: outer {window.outer()}, "
                              f"inside {window.client()}")
            return
        wanted, refused = ALLOWED_ACTIONS[kind]
        if not wanted <= actions or actions & refused:
            raise Failure(f"{step} allows {sorted(actions)}; it must allow {sorted(wanted)} "
                          f"and none of {sorted(refused)}")

    def map_state(self, window):
        info = self.session.run(["xwininfo", "-id", str(window.wid)], check=False)
        return "IsViewable" if "IsViewable" in info else "not viewable"

    def expect_back_after_minimise(self, window, what):
        """A modal window minimised by the window manager does not stay away."""
        self.session.run(["xdotool", "windowminimize", str(window.wid)])
        wait_until(f"{what} and the main window back after minimising {what}",
                   lambda: self.map_state(window) == "IsViewable" and
                   self.map_state(self.main) == "IsViewable", timeout=10)

    def double_click_title(self, window):
        left, top, width, _ = window.outer()
        _, client_top, _, _ = window.client()
        # No --sync: it waits for a pointer move, and the pointer may be there already.
        self.session.run(["xdotool", "mousemove", str(left + width // 2),
                          str((top + client_top) // 2), "click", "--repeat", "2",
                          "--delay", "60", "1"])

    def expect_maximise_refused(self, window, outer, what):
        """Openbox maximises on a double click on the title bar; twice, it would toggle back."""
        for attempt in (1, 2):
            self.double_click_title(window)
            # openbox has maximised it, if it does, before the wait for the window to be back.
            self.session.window_manager_caught_up()
            wait_until(f"{what} to stay at {outer} after maximise {attempt}",
                       lambda: window.outer() == outer, timeout=5)
            state = self.session.run(["xprop", "-id", str(window.wid), "_NET_WM_STATE"],
                                     check=False)
            if "MAXIMIZED" in state:
                raise Failure(f"{what} is left maximised: {state.strip()}")

    # --- the board

    def cell_px(self):
        return MAIN.kBoardSidePixels // self.size

    def cell_region(self, cell):
        step = self.cell_px()
        return (self.origin[0] + (cell % self.size) * step,
                self.origin[1] + (cell // self.size) * step, step, step)

    def board_region(self):
        side = MAIN.kBoardSidePixels
        return (self.origin[0], self.origin[1], side, side)

    def learn_faces(self, shot):
        """Takes the faces from the solved board that the solution notice shows."""
        self.faces = {tile: shot.region(*self.cell_region(tile))
                      for tile in range(self.size * self.size - 1)}
        self.faces[board.BLANK] = shot.region(*self.cell_region(self.size * self.size - 1))

    def shows(self, shot, cell, tile):
        return shot.region(*self.cell_region(cell)) == self.faces[tile]

    def read_scramble(self, shot):
        starts = board.matching_starts(self.size, lambda cell, tile: self.shows(shot, cell, tile))
        if not starts:
            raise Failure(f"the {self.size} x {self.size} board shows none of the start "
                          "arrangements")
        return starts

    # --- the steps

    def expect_notice_over_solved_board(self, main, step):
        notice = self.wait_window("the solution notice", bar_outer(main.outer()))
        if step == "start-solution-notice":
            self.expect_frame(notice, "bar", "solution notice")
        shot = self.settled(self.board_region())
        self.save(shot, step)
        if shot.ink(*notice.client()) < 50:
            raise Failure("the solution notice shows no message")
        return notice, shot

    def start_up(self):
        print("start-up")
        main = self.wait_window("the main window", MAIN_OUTER, MAIN_TITLE)
        print(f"  the main window stood {time.monotonic() - self.launched:.2f} s after the launch")
        self.main = main
        self.expect_frame(main, "main", "main window")
        left, top, _, _ = main.client()
        self.origin = (left, top)
        notice, shot = self.expect_notice_over_solved_board(main, "start-solution-notice")
        self.learn_faces(shot)
        if len(set(self.faces.values())) != 16:
            raise Failure("the solved board does not show 15 different tiles and a blank cell")
        self.numbers_faces = dict(self.faces)
        self.start_index, shot = self.confirm_notice(notice, "start-scrambled")
        if self.args.window_shot:
            shot.crop(*self.main.outer()).save_png(self.args.window_shot)
            print(f"  the main window saved as {self.args.window_shot}")

    def confirm_notice(self, notice, step):
        self.click_in(notice, NOTICE_OK)
        self.wait_gone("the solution notice", notice)
        self.scramble_deadline = time.monotonic() + 5
        shot = wait_until("a scrambled board", lambda: self.scrambled_shot())
        starts = self.read_scramble(shot)
        self.save(shot, step)
        print(f"  the {self.size} x {self.size} board shows start arrangement "
              f"{' or '.join(map(str, starts))}")
        return starts[0], shot

    def scrambled_shot(self):
        """A settled board that is no longer the solved one. A compositor may show the solved
        board a moment longer after the notice has gone: a board that is neither solved nor a
        start arrangement is looked at again until the wait runs out, then reported."""
        shot = self.settled(self.board_region())
        solved = all(self.shows(shot, tile, tile) for tile in range(self.size * self.size - 1))
        if solved:
            return None
        starts = board.matching_starts(self.size, lambda cell, tile: self.shows(shot, cell, tile))
        if not starts and time.monotonic() < self.scramble_deadline:
            return None
        return shot

    def solve(self, start, goal=None, heard=True):
        arrangement = board.start_arrangement(self.size, start)
        moves = board.solve(arrangement, self.size, goal=goal)
        print(f"solving with {len(moves)} moves")
        before = self.session.screenshot()
        clock_look = before.region(*self.on_main(SECONDS_BOX))
        started = time.monotonic()
        for number, tile in enumerate(moves):
            cell = arrangement.index(tile)
            x, y, w, h = self.cell_region(cell)
            self.session.click(x + w // 2, y + h // 2, sync=False)
            arrangement = board.apply_move(arrangement, self.size, tile)
            wait_until(f"tile {tile} to slide into cell {arrangement.index(tile)}",
                       lambda: self.move_shown(tile, cell, arrangement))
            if number == 0 and heard:
                self.expect_sound("slide.wav")
                wait_until("the clock to count", lambda: self.session.screenshot().region(
                    *self.on_main(SECONDS_BOX)) != clock_look, timeout=10)
        return time.monotonic() - started

    def move_shown(self, tile, old_cell, arrangement):
        shot = self.session.screenshot()
        return (self.shows(shot, arrangement.index(tile), tile) and
                self.shows(shot, old_cell, board.BLANK))

    def on_main(self, box):
        x, y, w, h = box
        return (self.origin[0] + x, self.origin[1] + y, w, h)

    def expect_sound(self, name):
        wanted = wav_data_bytes(os.path.join(self.layout.sounds, name))
        wait_until(f"{name} to be played", lambda: os.path.exists(self.audio_file) and
                   os.path.getsize(self.audio_file) >= wanted, timeout=10)

    def congratulations(self, first):
        print("solved: congratulations bar, name entry, top five")
        bar = self.wait_window("the congratulations bar", bar_outer(self.main.outer()))
        if first:
            self.expect_frame(bar, "bar", "congratulations bar")
        self.expect_sound("tada.wav")
        shot = self.settled(bar.client())
        self.save(shot, "solved-congratulations")
        self.click_in(bar, CONGRATULATIONS_OK)
        self.wait_gone("the congratulations bar", bar)

    def name_entry(self, first):
        left, _, width, _ = self.main.outer()
        outer = (left, NAME_ENTRY.kTopPixels, width, NAME_ENTRY.kOuterHeightPixels)
        entry = self.wait_window("the name entry", outer, NAME_ENTRY_TITLE)
        if first:
            self.expect_frame(entry, "fixed", "name entry")
            self.expect_back_after_minimise(entry, "the name entry")
            wait_until("the name entry in its place", lambda: entry.outer() == outer, timeout=5)
        self.click_in(entry, NAME_BOX)
        self.session.type_text(PLAYER)
        self.save(self.settled(entry.outer()), "name-entry")
        self.click_in(entry, NAME_OK)
        self.wait_gone("the name entry", entry)

    def best_times_file(self):
        return os.path.join(self.layout.best_times, "tilewarp.INI")

    def top_five(self, wall_seconds, face, sections_before):
        left, top, width, _ = self.main.outer()
        outer = (left, top, width, TOP_FIVE.kOuterHeightPixels)
        table = self.wait_window("the top-five table", outer, TABLE_TITLE)
        if face == "Numbers":
            self.expect_frame(table, "fixed", "top-five table")
        shot = self.settled(table.outer())
        self.save(shot, f"top-five-{face}")
        self.expect_rows(table, shot, filled=1)
        self.clock_look = shot.region(*self.on_main(MINUTES_BOX))
        self.clock_look += shot.region(*self.on_main(SECONDS_BOX))
        self.clock_time = time.monotonic()

        stray = self.layout.not_there and os.path.join(self.layout.not_there, "tilewarp.INI")
        if stray and os.path.exists(stray):
            raise Failure(f"the best times went to {stray}")
        sections = read_profile(self.best_times_file())
        print(f"  best times in {self.best_times_file()}: {sections}")
        written = sections.pop(face, None)
        if sections != sections_before or written is None or list(written) != ["1", "Name1"]:
            raise Failure(f"the best-times file should have gained keys 1 and Name1 of [{face}] "
                          f"alone; before {sections_before}, now {read_profile(self.best_times_file())}")
        if written["Name1"] != PLAYER:
            raise Failure(f"place 1 holds the name {written['Name1']!r}, not {PLAYER!r}")
        seconds = int(written["1"])
        if not 1 <= seconds <= wall_seconds + 2:
            raise Failure(f"place 1 holds {seconds} s for a solve of {wall_seconds:.1f} s")
        if face != "Numbers":
            self.click_in(table, TABLE_OK)
            self.wait_gone("the top-five table", table)
            return

        print("Clear Times")
        self.click_in(table, TABLE_CLEAR)
        wait_until("the table to empty", lambda: self.rows_filled(table) == 0, timeout=10)
        self.save(self.settled(table.outer()), "top-five-cleared")
        numbers = read_profile(self.best_times_file()).get("Numbers", {})
        keys = [str(place) for place in range(1, 6)] + [f"Name{p}" for p in range(1, 6)]
        if sorted(numbers) != sorted(keys) or any(v.strip() for v in numbers.values()):
            raise Failure(f"Clear Times left [Numbers] as {numbers}")
        self.click_in(table, TABLE_OK)
        self.wait_gone("the top-five table", table)

    @staticmethod
    def row_texts(table, shot):
        """For each place of the table: whether its name and its time show any text."""
        left, top, _, _ = table.client()

        def has_text(box):
            x, y, w, h = box
            return shot.ink(left + x, top + y, w, h) > 5
        return [(has_text(name), has_text(time_label)) for name, time_label in table_rows()]

    def rows_filled(self, table):
        return sum(1 for row in self.row_texts(table, self.session.screenshot()) if any(row))

    def expect_rows(self, table, shot, filled):
        for place, row in enumerate(self.row_texts(table, shot), start=1):
            if row != (place <= filled,) * 2:
                raise Failure(f"place {place} of the table shows (name, time) {row}; "
                              f"expected {place <= filled} for both")

    def expect_clock_stopped(self):
        """The clock shows what it showed with the top five, a second later, once the game has
        answered input given after a tick would have been due (the board's menu opened and
        closed): a clock that still ran has counted by then, however late its timer fired."""
        time.sleep(max(0.0, self.clock_time + 1.2 - time.monotonic()))
        x, y, w, h = self.cell_region(0)
        self.session.run(["xdotool", "mousemove", "--sync", str(x + w // 2), str(y + h // 2),
                          "click", "3"])
        menu = wait_until("the board's menu", lambda: next(
            (w for w in self.windows() if w.wid != self.main.wid), None), timeout=10)
        self.session.run(["xdotool", "key", "Escape"])
        self.wait_gone("the board's menu", menu)
        shot = self.settled(self.main.client())
        now = shot.region(*self.on_main(MINUTES_BOX)) + shot.region(*self.on_main(SECONDS_BOX))
        if now != self.clock_look:
            raise Failure("the clock went on counting after the solve")

    def reset_puzzle(self):
        print("Reset Puzzle")
        self.click_in(self.main, MAIN_RESET)
        notice, shot = self.expect_notice_over_solved_board(self.main, "reset-solution-notice")
        if any(not self.shows(shot, tile, tile) for tile in range(15)):
            raise Failure("Reset Puzzle did not bring the tiles home")
        self.confirm_notice(notice, "reset-scrambled")

    def new_bitmap(self, face_option, size_option, size, step, first=False):
        print(f"New Bitmap: {step}")
        self.click_in(self.main, MAIN_NEW_BITMAP)
        left, _, width, _ = self.main.outer()
        outer = (left, NEW_BITMAP.kTopPixels, width, NEW_BITMAP.kOuterHeightPixels)
        dialog = self.wait_window("the New Bitmap dialog", outer, DIALOG_TITLE)
        if first:
            self.expect_frame(dialog, "sizable", "New Bitmap")
            self.expect_maximise_refused(dialog, outer, "the New Bitmap dialog")
            self.expect_back_after_minimise(dialog, "the New Bitmap dialog")
            wait_until("the New Bitmap dialog in its place", lambda: dialog.outer() == outer,
                       timeout=5)
        self.click_in(dialog, face_option)
        self.click_in(dialog, size_option)
        self.save(self.settled(dialog.outer()), f"{step}-dialog")
        self.click_in(dialog, DIALOG_OK)
        self.wait_gone("the New Bitmap dialog", dialog)
        self.size = size
        notice, shot = self.expect_notice_over_solved_board(self.main, f"{step}-solution-notice")
        self.learn_faces(shot)
        return notice, shot

    def expect_santa(self, shot):
        picture = os.path.join(self.args.source_dir, "assets", "Santa.bmp")
        with open(picture, "rb") as f:
            santa = Shot.from_bmp(f.read())
        step = self.cell_px()
        for tile in range(self.size * self.size - 1):
            col, row = tile % self.size, tile // self.size
            x, y, _, _ = self.cell_region(tile)
            # The first row and column of a picture tile carry its light-grey edge lines.
            on_screen = [shot.region(x + 1, y + line, step - 1, 1) for line in range(1, step)]
            in_picture = [santa.region(col * step + 1, row * step + line, step - 1, 1)
                          for line in range(1, step)]
            if on_screen != in_picture:
                raise Failure(f"tile {tile} does not show its square of the Santa picture")
            if shot.pixel(x, y + step // 2) != (192, 192, 192):
                raise Failure(f"tile {tile} lacks its light-grey left edge")

    def exit_game(self):
        print("Exit")
        self.click_in(self.main, MAIN_EXIT)
        try:
            status = self.process.wait(timeout=15)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end after Exit; "
                          f"{thread_stacks(self.process)}") from None
        if status != 0:
            raise Failure(f"the program ended with status {status}")

    def exit_behind_the_solving_click(self):
        """Exit queued in one burst behind the click that solves: the program ends once the
        running clicks return, with nothing more shown, sounded or written."""
        print("a new game: Exit queued behind the solving click")
        best_times = self.best_times_file()
        written_before = open(best_times, "rb").read() if os.path.exists(best_times) else None
        self.size = 4
        # The slide sounds in real time, as it would for a player, and the clicks of the burst
        # queue up behind it.
        self.start(log_name="program-exit.log")
        self.main = self.wait_window("the main window", MAIN_OUTER, MAIN_TITLE)
        self.origin = self.main.client()[:2]
        notice, shot = self.expect_notice_over_solved_board(self.main, "exit-solution-notice")
        self.learn_faces(shot)
        start, _ = self.confirm_notice(notice, "exit-scrambled")
        self.solve(start, goal=board.two_moves_short(self.size))
        time.sleep(0.5)  # the last slide has sounded
        # Presses and releases without the pause of xdotool's click, taken by the X server in
        # one go: the three clicks are all queued by the time the first one lets its pending
        # events run, so the solving click runs inside it, and Exit inside the solving click.
        last = self.size * self.size - 1
        self.session.click_burst(
            (x + w // 2, y + h // 2)
            for x, y, w, h in (self.cell_region(last - 1), self.cell_region(last),
                               self.on_main(MAIN_EXIT + (0, 0))))
        others = self.windows_until_the_end(self.main, timeout=10)
        if self.process.poll() is None:
            raise Failure("the program still runs 10 s after Exit; its windows:\n"
                          f"{self.session.describe_windows(self.process.pid)}\n"
                          f"{thread_stacks(self.process)}")
        if self.process.returncode != 0:
            raise Failure(f"the program ended with status {self.process.returncode}")
        if others:
            raise Failure(f"after Exit the program showed {sorted(others)}")
        written_after = open(best_times, "rb").read() if os.path.exists(best_times) else None
        if written_after != written_before:
            raise Failure("the best-times file was written after Exit")

    def exit_with_a_stalled_device(self):
        """The sound device stops taking samples for good (the disk driver writes into a pipe
        whose reader never reads, and never closes it either): play goes on silently, the time
        is kept, and the program ends within 2 s of Exit."""
        print("a new game with a sound device that stalls")
        pipe = os.path.join(self.work, "stalled-device.fifo")
        os.mkfifo(pipe)
        reader = os.open(pipe, os.O_RDONLY | os.O_NONBLOCK)
        try:
            fcntl.fcntl(reader, fcntl.F_SETPIPE_SZ, 4096)  # less than one slide's sound
            self.size = 4
            self.start(log_name="program-stalled.log", audio_file=pipe)
            self.main = self.wait_window("the main window", MAIN_OUTER, MAIN_TITLE)
            self.origin = self.main.client()[:2]
            notice, shot = self.expect_notice_over_solved_board(self.main, "stalled-notice")
            self.learn_faces(shot)
            start, _ = self.confirm_notice(notice, "stalled-scrambled")
            self.solve(start, heard=False)
            bar = self.wait_window("the congratulations bar", bar_outer(self.main.outer()))
            self.click_in(bar, CONGRATULATIONS_OK)
            self.wait_gone("the congratulations bar", bar)
            self.name_entry(first=False)
            left, top, width, _ = self.main.outer()
            outer = (left, top, width, TOP_FIVE.kOuterHeightPixels)
            table = self.wait_window("the top-five table", outer, TABLE_TITLE)
            places = read_profile(self.best_times_file()).get("Numbers", {})
            if PLAYER not in places.values():
                raise Failure(f"the time was not kept with the stalled device: {places}")
            self.click_in(table, TABLE_OK)
            self.wait_gone("the top-five table", table)
            exited = time.monotonic()
            self.click_in(self.main, MAIN_EXIT)
            try:
                status = self.process.wait(timeout=15)
            except subprocess.TimeoutExpired:
                raise Failure("with the stalled device the program still runs 15 s after Exit")
            seconds = time.monotonic() - exited
            print(f"  with the stalled device the program ended {seconds:.2f} s after Exit")
            if seconds > 2:
                raise Failure(f"the program took {seconds:.2f} s to end after Exit")
            if status != 0:
                raise Failure(f"the program ended with status {status}")
        finally:
            os.close(reader)

    def windows_until_the_end(self, main, timeout):
        """The names of the windows other than the main one seen until the program ends."""
        seen = set()
        deadline = time.monotonic() + timeout
        while self.process.poll() is None and time.monotonic() < deadline:
            for window in self.session.visible_windows(self.process.pid):
                if window.wid == main.wid:
                    continue
                name = window.name()
                if name or self.map_state(window) == "IsViewable":
                    seen.add(name or "a notice bar")
            time.sleep(0.05)
        return seen

    def play(self):
        self.start(sound_in_real_time=False)
        self.start_up_and_solve()
        self.reset_puzzle()
        notice, shot = self.new_bitmap(OPTION_SANTA, OPTION_5X5, 5, "santa-5x5", first=True)
        self.expect_santa(shot)
        self.confirm_notice(notice, "santa-5x5-scrambled")
        if self.args.every_face:
            for option in (OPTION_LETTERS, OPTION_BOLTS, OPTION_SANTA):
                self.solve_face(option)
        notice, shot = self.new_bitmap(OPTION_NUMBERS, OPTION_4X4, 4, "numbers-4x4")
        if self.faces != self.numbers_faces:
            raise Failure("the numbered 4 x 4 board looks different from the one at start-up")
        self.confirm_notice(notice, "numbers-4x4-scrambled")
        self.exit_game()
        if self.args.every_face:
            self.exit_behind_the_solving_click()
            self.exit_with_a_stalled_device()

    def start_up_and_solve(self):
        self.start_up()
        wall = self.solve(self.start_index)
        self.congratulations(first=True)
        self.name_entry(first=True)
        self.top_five(wall, "Numbers", {})
        self.expect_clock_stopped()

    def solve_face(self, option):
        """A 4 x 4 game of the face solved to the end: its own section gets the time."""
        face = FACES[option]
        sections = read_profile(self.best_times_file())
        notice, _ = self.new_bitmap(option, OPTION_4X4, 4, f"{face.lower()}-4x4")
        if len(set(self.faces.values())) != 16:
            raise Failure(f"the solved {face} board does not show 16 different cells")
        start, _ = self.confirm_notice(notice, f"{face.lower()}-4x4-scrambled")
        wall = self.solve(start)
        self.congratulations(first=False)
        self.name_entry(first=False)
        self.top_five(wall, face, sections)


class Layout:
    """How the program is started, where its sounds lie and where its best times must land."""

    def __init__(self, argv, sounds, best_times, not_there):
        self.argv, self.sounds, self.best_times, self.not_there = (argv, sounds, best_times,
                                                                   not_there)


def prepare_build_copy(args, work):
    """The built program and its sounds, copied into a folder of their own."""
    folder = os.path.join(work, "app")
    os.makedirs(folder)
    program = os.path.join(folder, "tilewarp")
    shutil.copy2(args.program, program)
    for sound in ("slide.wav", "tada.wav"):
        shutil.copy2(os.path.join(args.source_dir, "assets", sound), folder)
    return Layout([program], folder, folder, os.path.join(work, "data", "tilewarp"))


def existing_ancestor(path):
    while not os.path.isdir(path):
        path = os.path.dirname(path)
    return path


def check_installed_layout(stage, args):
    """Checks the staged installation: the program and its sounds where it looks for them."""
    root = stage + args.prefix
    share = os.path.join(root, "share")
    icons = {size: os.path.join(share, "icons", "hicolor", f"{size}x{size}", "apps",
                                "tilewarp.png") for size in (16, 32, 48, 64, 128, 256)}
    desktop_entry = os.path.join(share, "applications", "tilewarp.desktop")
    wanted = [stage + os.path.join(args.bin_dir, "tilewarp"),
              stage + os.path.join(args.data_dir, "slide.wav"),
              stage + os.path.join(args.data_dir, "tada.wav"),
              desktop_entry,
              os.path.join(share, "man", "man6", "tilewarp.6.gz")] + list(icons.values())
    missing = [path for path in wanted if not os.path.exists(path)]
    if missing:
        raise Failure(f"the installation lacks {missing}")
    with open(desktop_entry, encoding="utf-8") as entry:
        entry_text = entry.read()
    if f"Exec={os.path.join(args.bin_dir, 'tilewarp')}\n" not in entry_text:
        raise Failure(f"{desktop_entry} does not start {args.bin_dir}/tilewarp")
    if "Comment[de]=" not in entry_text or "GenericName[ja]=" not in entry_text:
        raise Failure(f"{desktop_entry} is not translated:\n{entry_text}")
    for size, icon in icons.items():
        if png_size(icon) != (size, size):
            raise Failure(f"{icon} is {png_size(icon)}, not {size} x {size}")
    metainfo = os.listdir(os.path.join(share, "metainfo"))
    if len(metainfo) != 1 or not metainfo[0].endswith(".metainfo.xml"):
        raise Failure(f"share/metainfo holds {metainfo}")
    with open(os.path.join(share, "metainfo", metainfo[0]), encoding="utf-8") as description:
        if '<summary xml:lang="fr">' not in description.read():
            raise Failure(f"share/metainfo/{metainfo[0]} is not translated")
    checks = [["desktop-file-validate", os.path.join(share, "applications", "tilewarp.desktop")],
              ["appstreamcli", "validate-tree", "--no-net", root]]
    for check in checks:
        if shutil.which(check[0]) is None:
            print(f"  {check[0]} is not installed; not checked")
            continue
        result = subprocess.run(check, capture_output=True, text=True)
        if result.returncode != 0:
            raise Failure(f"{' '.join(check)} failed:\n{result.stdout}{result.stderr}")


def prepare_installation(args, work):
    """Installs into a staging folder; the program then runs in its own prefix.

    A private mount namespace lays the staged files over the prefix as an overlay, so the
    program finds its sounds where it was built to look for them. Writes into the prefix land
    in a scratch folder: the program's folder is writable, as it is for an administrator, and
    only the program's knowledge of its installed folder keeps the best times out of it; they
    must go to the player's data folder.
    """
    stage = os.path.join(work, "stage")
    subprocess.run([args.cmake, "--install", args.install_from], check=True,
                   env=dict(os.environ, DESTDIR=stage), stdout=subprocess.DEVNULL)
    prefix = args.prefix
    check_installed_layout(stage, args)
    print(f"installed into {stage + prefix}; it runs as {prefix}")

    mount_point = existing_ancestor(prefix)
    namespace = ["unshare", "--mount", "--propagation", "private"]
    if os.geteuid() != 0:
        namespace[1:1] = ["--user", "--map-root-user"]
    upper, scratch = os.path.join(work, "upper"), os.path.join(work, "overlay-work")
    os.makedirs(upper)
    os.makedirs(scratch)
    overlay = ["sh", "-c", 'mount -t overlay tilewarp -o "$1" "$2" && shift 2 && exec "$@"', "sh",
               f"lowerdir={stage + mount_point}:{mount_point},upperdir={upper},workdir={scratch}",
               mount_point]
    program = os.path.join(args.bin_dir, "tilewarp")
    probe = subprocess.run(namespace + overlay + ["sh", "-c", 'test -x "$1" && test -w "${1%/*}"',
                                                  "sh", program], capture_output=True, text=True)
    if probe.returncode != 0:
        sys.exit(skip("the installed program cannot be laid over its prefix here "
                      f"(unshare and an overlay mount failed: {probe.stderr.strip()})"))
    return Layout(namespace + overlay + [program], stage + args.data_dir,
                  os.path.join(work, "data", "tilewarp"), upper + args.bin_dir)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program")
    parser.add_argument("--install-from")
    parser.add_argument("--prefix", default="/usr/local")
    parser.add_argument("--bin-dir", help="the installed program's folder (default: PREFIX/bin)")
    parser.add_argument("--data-dir",
                        help="the installed sounds' folder (default: PREFIX/share/tilewarp)")
    parser.add_argument("--cmake", default="cmake")
    parser.add_argument("--source-dir", required=True)
    parser.add_argument("--work-dir", required=True)
    parser.add_argument("--window-shot")
    parser.add_argument("--every-face", action="store_true")
    args = parser.parse_args()
    args.prefix = os.path.normpath(args.prefix)
    args.bin_dir = os.path.normpath(args.bin_dir or os.path.join(args.prefix, "bin"))
    args.data_dir = os.path.normpath(args.data_dir or
                                     os.path.join(args.prefix, "share", "tilewarp"))

    missing = missing_tools(["openbox"] + (["unshare"] if args.install_from else []))
    if missing:
        return skip(f"the end-to-end test needs {', '.join(missing)}")
    work = os.path.abspath(args.work_dir)
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    print(f"work folder {work}")
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("stopped by SIGTERM"))

    if args.install_from:
        layout = prepare_installation(args, work)
    else:
        layout = prepare_build_copy(args, work)
    with XSession(work) as session:
        play = Play(args, session, work, layout)
        try:
            play.play()
        except Failure as failure:
            print(f"FAILED: {failure}")
            failure_shot = os.path.join(play.shots_dir, "failure.png")
            session.screenshot().save_png(failure_shot)
            print(f"  screenshot {failure_shot}")
            print_log(work)
            return 1
    print(f"passed: {play.shot_count} screenshots in {play.shots_dir}")
    return 0


def print_log(work):
    for name in ("program.log", "program-exit.log", "program-stalled.log"):
        path = os.path.join(work, name)
        if not os.path.exists(path):
            continue
        with open(path, errors="replace") as log:
            text = log.read()[-4000:]
        if text:
            print(f"the program's output ({name}):\n" + text)


if __name__ == "__main__":
    sys.exit(main())
