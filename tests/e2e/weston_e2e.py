#!/usr/bin/env python3
# Plays Tilewarp under weston, a Wayland compositor, started by the test on a private Xvfb
# display (weston's X11 back end): once on XWayland, weston's X server, and once natively on
# weston's Wayland socket. The native game's input goes to the Xvfb below weston, and
# through weston's seat to the game, as a player's would; the game on XWayland gets its
# input through XWayland's test extension. The screen is read back from the Xvfb.
#
# On XWayland: every notice bar shows, at its place; clicks on the main window while a bar
# is open change nothing; a whole game to the top five, Reset Puzzle and New Bitmap.
# Natively: the game starts, plays a few moves, and survives its main window's maximise
# button and a double click on its title bar.
import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import run_e2e  # noqa: E402
from layout import MAIN  # noqa: E402
from skipping import skip  # noqa: E402
from xsession import (SCREEN_HEIGHT, SCREEN_WIDTH, Failure, Window, XSession,  # noqa: E402
                      missing_tools, thread_stacks, wait_until)

# Where Qt's own title bar on Wayland has its maximise button, and a point of its caption,
# from the top-left corner of the main window's inside.
MAXIMISE_BUTTON = (363, -16)
CAPTION = (200, -16)


class WestonSession(XSession):
    """Xvfb with weston on it. Windows of X clients are looked up on XWayland (`env`);
    input and screenshots go through the Xvfb below weston, whose output fills it."""

    def __init__(self, work_dir):
        super().__init__(work_dir, window_manager=False)
        self.runtime = None
        self.socket = f"tilewarp-{os.getpid()}"
        self.xvfb_env = None
        self.weston_log = os.path.join(work_dir, "weston.log")
        self.input_through_xwayland = True

    def start(self):
        super().start()
        self.xvfb_env = self.env
        # A short private folder: the sockets' paths must stay short.
        self.runtime = tempfile.mkdtemp(prefix="tilewarp-weston-")
        os.chmod(self.runtime, 0o700)
        env = dict(self.xvfb_env, XDG_RUNTIME_DIR=self.runtime)
        # No panel: weston's would lie over the top of the main window, which stands at the
        # top of the screen, and over the top row of its board. No animations: a closed
        # window would fade out over the board for a second.
        config = os.path.join(self.work_dir, "weston.ini")
        with open(config, "w") as ini:
            ini.write("[shell]\npanel-position=none\nbackground-color=0xff204060\n"
                      "animation=none\nclose-animation=none\nstartup-animation=none\n"
                      "focus-animation=none\n")
        self.launch(["weston", "--backend=x11-backend.so", f"--width={SCREEN_WIDTH}",
                     f"--height={SCREEN_HEIGHT}", f"--socket={self.socket}", "--use-pixman",
                     f"--config={config}", "--xwayland", "--idle-time=0"], env,
                    self.weston_log)
        display = wait_until("weston's XWayland display", self._xwayland_display)
        wait_until("weston's Wayland socket",
                   lambda: os.path.exists(os.path.join(self.runtime, self.socket)))
        self.env = dict(self.xvfb_env, DISPLAY=display, XDG_RUNTIME_DIR=self.runtime)
        # weston's desktop shell draws its background once it is ready for clients.
        wait_until("weston's desktop", lambda: self.screenshot().pixel(SCREEN_WIDTH // 2, 5)
                   == (0x20, 0x40, 0x60), timeout=30)
        print(f"weston on Xvfb {self.xvfb_env['DISPLAY']}: XWayland {display}, "
              f"Wayland socket {self.socket}")

    def _xwayland_display(self):
        if not os.path.exists(self.weston_log):
            return None
        with open(self.weston_log, errors="replace") as log:
            match = re.search(r"xserver listening on display (:\d+)", log.read())
        return match and match.group(1)

    def stop(self):
        super().stop()
        if self.runtime:
            shutil.rmtree(self.runtime, ignore_errors=True)

    def wayland_env(self):
        env = dict(self.xvfb_env, WAYLAND_DISPLAY=self.socket, XDG_RUNTIME_DIR=self.runtime)
        env.pop("DISPLAY")
        return env

    def _xvfb(self, argv):
        result = subprocess.run(argv, env=self.xvfb_env, capture_output=True, text=True)
        if result.returncode != 0:
            raise Failure(f"{' '.join(argv)} failed: {result.stderr.strip()}")

    def point_at(self, x, y):
        # weston follows the Xvfb pointer by its moves: from the corner, a move is a place.
        self._xvfb(["xdotool", "mousemove", "--sync", "0", "0"])
        self._xvfb(["xdotool", "mousemove", "--sync", str(int(x)), str(int(y))])

    def park_pointer(self):
        # weston draws its pointer into the screen: off to the corner, it covers nothing.
        self._xvfb(["xdotool", "mousemove", "--sync", str(SCREEN_WIDTH - 1),
                    str(SCREEN_HEIGHT - 1)])

    def _input(self, argv):
        """Input for the game on XWayland goes in through XWayland's own test extension
        (weston loses pointer moves from below after a modal window's grab); input for a
        native client through weston's seat, from the Xvfb below it."""
        if self.input_through_xwayland:
            self.run(["xdotool"] + argv)
        else:
            self._xvfb(["xdotool"] + argv)

    def click(self, x, y, sync=True):
        if self.input_through_xwayland:
            self.run(["xdotool", "mousemove", "--sync", str(int(x)), str(int(y)), "click", "1"])
            return
        self.point_at(x, y)
        self._xvfb(["xdotool", "click", "1"])
        self.park_pointer()

    def double_click(self, x, y):
        self.point_at(x, y)
        self._xvfb(["xdotool", "click", "--repeat", "2", "--delay", "80", "1"])
        self.park_pointer()

    def key(self, name):
        self._input(["key", name])

    def type_text(self, text):
        self._input(["type", "--delay", "30", text])

    def screenshot(self):
        data = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"],
                              env=self.xvfb_env, capture_output=True, check=True).stdout
        return run_e2e.Shot.from_ppm(data)


class MainAsPlaced(Window):
    """The main window, whose outer place and size are the ones the game gave it: weston's
    frame around it is wider, with its shadow, but the bars follow what the game asked."""

    def outer(self):
        return run_e2e.MAIN_OUTER


class XWaylandPlay(run_e2e.Play):
    """The game on XWayland. weston's window manager frames the titled windows in its own
    way (a title bar and a wide shadow), so only the bars' places are checked exactly."""

    def wait_window(self, what, outer, title=None):
        if title is None:
            return super().wait_window(what, outer)
        try:
            window = wait_until(what, lambda: (self.windows(title) or [None])[0])
            wait_until(f"{what} to be viewable", lambda: self.map_state(window) == "IsViewable")
        except Failure as failure:
            raise Failure(f"{failure}; the program's windows:\n"
                          f"{self.session.describe_windows(self.process.pid)}\n"
                          f"{thread_stacks(self.process)}") from None
        return window

    def expect_frame(self, window, kind, step):
        if kind == "bar":
            super().expect_frame(window, kind, step)

    def expect_bar_shown(self, bar, what):
        """The bar is on weston's screen, not merely mapped on XWayland."""
        shot = self.settled(bar.client())
        if shot.ink(*bar.client()) < 50:
            raise Failure(f"{what} is mapped at {bar.client()} but not on the screen")
        self.bar_looks[bar.wid] = shot.region(*self.message_area())
        return shot

    def congratulations(self, first):
        bar = self.wait_window("the congratulations bar", run_e2e.bar_outer(self.main.outer()))
        self.expect_bar_shown(bar, "the congratulations bar")
        self.bars_shown.append("congratulations")
        super().congratulations(first)

    def expect_notice_over_solved_board(self, main, step):
        notice, shot = super().expect_notice_over_solved_board(main, step)
        self.notice = notice
        self.expect_bar_shown(notice, "the solution notice")
        self.bars_shown.append(step)
        return notice, shot

    def cell_region(self, cell):
        # weston's title bar is taller than openbox's: a bar at its place covers the last
        # row's lowest pixels, which tell no tile from another.
        x, y, w, h = super().cell_region(cell)
        return (x, y, w, h - 8)

    def message_area(self):
        """The icon and message of a bar, which no press of its Ok changes."""
        left, top, _, height = run_e2e.bar_outer(run_e2e.MAIN_OUTER)
        return (left, top, 330, height)

    def wait_gone(self, what, window):
        """A bar is gone from XWayland, and from weston's screen: no picture stays behind."""
        super().wait_gone(what, window)
        if window.wid not in self.bar_looks:
            return
        look = self.bar_looks.pop(window.wid)
        started = time.monotonic()
        wait_until(f"{what} to be gone from the screen",
                   lambda: self.session.screenshot().region(*self.message_area()) != look,
                   timeout=10)
        print(f"  {what} left the screen {time.monotonic() - started:.2f} s after XWayland")

    def expect_clicks_held(self, notice):
        """The issue's fault: clicking tile 15 twice on the solved board under the notice
        would slide it out and back, solving a game the player never played."""
        self.session.park_pointer()
        before = self.settled(self.board_region())
        board_before = before.region(*self.board_region())
        clock_before = before.region(*self.on_main(run_e2e.SECONDS_BOX))
        x, y, w, h = self.cell_region(14)
        for _ in range(2):
            self.session.click(x + w // 2, y + h // 2)
            time.sleep(0.4)
        time.sleep(1.2)  # a clock that had started would have ticked
        after = self.session.screenshot()
        if after.region(*self.board_region()) != board_before:
            raise Failure("a click on the main window under the notice moved a tile")
        if after.region(*self.on_main(run_e2e.SECONDS_BOX)) != clock_before:
            raise Failure("a click on the main window under the notice started the clock")
        if not any(w.wid == notice.wid for w in self.windows()):
            raise Failure("the notice went away after clicks on the main window")
        print("  two clicks on tile 15 under the notice changed nothing")

    def play(self):
        self.bars_shown = []
        self.bar_looks = {}
        self.start(sound_in_real_time=False)
        self.session.park_pointer()
        print("start-up on XWayland")
        main = self.wait_window("the main window", None, run_e2e.MAIN_TITLE)
        # weston's window manager maps the window first and moves it to its place after.
        wait_until("the main window at the game's place",
                   lambda: main.outer()[:2] == (run_e2e.MAIN_OUTER[0] - 32,
                                                run_e2e.MAIN_OUTER[1] - 32), timeout=10)
        print(f"  main window inside at {main.client()}, weston's frame {main.outer()}")
        self.main = MainAsPlaced(self.session, main.wid)
        self.origin = self.main.client()[:2]
        notice, shot = self.expect_notice_over_solved_board(self.main, "start-solution-notice")
        self.learn_faces(shot)
        self.numbers_faces = dict(self.faces)
        self.expect_clicks_held(notice)
        self.confirm_notice(notice, "start-scrambled")
        # Before the game's end: weston may leave a picture of a closed titled window on
        # the screen until it is covered, and the top-five table stands over the board.
        self.reset_puzzle()
        self.new_bitmap(run_e2e.OPTION_NUMBERS, run_e2e.OPTION_4X4, 4, "numbers-4x4")
        self.faces = dict(self.numbers_faces)
        start, _ = self.confirm_notice(self.notice, "numbers-4x4-scrambled")
        wall = self.solve(start)
        self.congratulations(first=True)
        self.name_entry(first=False)
        self.top_five(wall, "Numbers", {})
        self.exit_game()
        print(f"  bars shown: {', '.join(self.bars_shown)}")


class NativePlay:
    """The game on weston's Wayland socket. weston places its windows where it likes, so the
    board is found on the screen by its blank cell."""

    def __init__(self, session, work, layout):
        self.session, self.work, self.layout = session, work, layout
        self.shots = os.path.join(work, "screenshots-wayland")
        os.makedirs(self.shots, exist_ok=True)
        self.process = None
        self.log = os.path.join(work, "program-wayland.log")

    def alive(self):
        if self.process.poll() is not None:
            raise Failure(f"the game ended with status {self.process.returncode}; "
                          f"its output:\n{self.output()}")
        return True

    def output(self):
        with open(self.log, errors="replace") as log:
            return log.read()[-3000:]

    def save(self, shot, name):
        path = os.path.join(self.shots, f"{name}.png")
        shot.save_png(path)
        print(f"  screenshot {path}")

    def find_blank(self, shot):
        """The top-left corner of a 100-pixel white square: the 4 x 4 board's blank cell."""
        white = b"\xff\xff\xff" * 100
        for y in range(0, shot.height - 100):
            row = shot.region(0, y, shot.width, 1)
            at = row.find(white)
            while at >= 0 and at % 3:
                at = row.find(white, at + 1)
            if at >= 0 and shot.region(at // 3, y + 99, 100, 1) == white:
                return at // 3, y
        return None

    def cell(self, index):
        return (self.origin[0] + index % 4 * 100, self.origin[1] + index // 4 * 100)

    def blank_cell(self):
        corner = self.find_blank(self.session.screenshot())
        for index in range(16):
            if corner == self.cell(index):
                return index
        return None

    def slide_into_blank(self, index):
        """Clicks the tile on cell `index`, beside the blank: the blank takes its place."""
        x, y = self.cell(index)
        self.session.click(x + 50, y + 50)
        wait_until(f"the tile on cell {index} to slide into the blank",
                   lambda: self.alive() and self.blank_cell() == index, timeout=10)

    def play(self):
        env = dict(self.session.wayland_env(), QT_QPA_PLATFORM="wayland",
                   HOME=self.scratch("home"), XDG_DATA_HOME=self.scratch("data"),
                   XDG_CONFIG_HOME=self.scratch("config"), SDL_AUDIODRIVER="disk",
                   SDL_DISKAUDIOFILE=os.path.join(self.work, "sound-wayland.raw"),
                   SDL_DISKAUDIODELAY="0")
        if "ASAN_OPTIONS" in env:
            # Qt's Wayland plugin leaves allocations behind at exit in a library it has
            # unloaded by then, which no suppression can name; the game's own code is
            # leak-checked on X11.
            env["ASAN_OPTIONS"] += ":detect_leaks=0"
        print("start-up natively on Wayland")
        self.session.park_pointer()
        background = self.session.screenshot()
        self.process = self.session.launch(self.layout.argv, env, self.log,
                                           cwd=self.scratch("cwd"))
        # weston places the windows where it likes, the notice perhaps over the board.
        shot = wait_until("the game's windows on the screen", lambda: self.alive() and (
            self.settled_change(background)), timeout=30)
        self.save(shot, "01-start")
        # The notice is the active window: Enter presses its Ok.
        self.session.key("Return")
        wait_until("the notice to go", lambda: self.alive() and self.settled_change(shot))
        blank = wait_until("the board's blank cell", lambda: self.alive() and self.find_blank(
            self.session.screenshot()))
        self.origin = (blank[0] - 300, blank[1] - 300)
        self.save(self.session.screenshot(), "02-scrambled")
        if self.blank_cell() != 15:
            raise Failure("after the notice the blank is not in the board's last cell")
        for index in (14, 10, 11):
            self.slide_into_blank(index)
        print("  played 3 moves")
        self.maximise_and_back("the maximise button", MAXIMISE_BUTTON, double=False)
        self.maximise_and_back("a double click on the title bar", CAPTION, double=True)
        self.slide_into_blank(15)
        print("  a move after the maximising plays")
        exited = time.monotonic()
        self.session.click(self.origin[0] + run_e2e.MAIN_EXIT[0],
                           self.origin[1] + run_e2e.MAIN_EXIT[1])
        try:
            status = self.process.wait(timeout=15)
        except subprocess.TimeoutExpired:
            raise Failure("the game did not end after Exit; "
                          f"{thread_stacks(self.process)}") from None
        print(f"  the game ended {time.monotonic() - exited:.2f} s after Exit")
        # Qt's Wayland plugin can deadlock in its teardown; the game then cuts it short.
        cut = [line for line in self.output().splitlines() if "teardown did not end" in line]
        if cut:
            print(f"  {cut[-1]}")
        if status != 0:
            raise Failure(f"the game ended with status {status}:\n{self.output()}")

    def settled_change(self, before):
        """A screenshot unlike `before` that stays the same for half a second, or None."""
        first = self.session.screenshot()
        if first.pixels == before.pixels:
            return None
        time.sleep(0.5)
        second = self.session.screenshot()
        return second if second.pixels == first.pixels else None

    def scratch(self, name):
        path = os.path.join(self.work, "wayland-" + name)
        os.makedirs(path, exist_ok=True)
        return path

    def maximise_and_back(self, what, point, double):
        before = self.session.screenshot()
        x, y = self.origin[0] + point[0], self.origin[1] + point[1]
        if double:
            self.session.double_click(x, y)
        else:
            self.session.click(x, y)
        time.sleep(2)  # weston's configure and Qt's answer to it
        self.alive()
        shot = self.session.screenshot()
        self.save(shot, "03-after-" + what.replace(" ", "-"))
        if self.find_blank(shot) != self.find_blank(before):
            raise Failure(f"after {what} the board is no longer where it was")
        side = MAIN.kBoardSidePixels
        board_area = (self.origin[0], self.origin[1], side, side)
        if shot.region(*board_area) != before.region(*board_area):
            raise Failure(f"after {what} the board does not look as it did")
        print(f"  {what}: the game runs on, its window as it was")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--source-dir", required=True)
    parser.add_argument("--work-dir", required=True)
    args = parser.parse_args()
    args.window_shot, args.every_face = None, False

    missing = missing_tools(["weston", "Xwayland"])
    plugins = "/usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqwayland-generic.so"
    if not missing and not os.path.exists(plugins):
        missing = ["qt6-wayland"]
    if missing:
        return skip(f"the weston test needs {', '.join(missing)}")
    work = os.path.abspath(args.work_dir)
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("stopped by SIGTERM"))
    layout = run_e2e.prepare_build_copy(args, work)

    with WestonSession(work) as session:
        try:
            play = XWaylandPlay(args, session, work, layout)
            play.play()
            session.input_through_xwayland = False
            NativePlay(session, work, layout).play()
        except Failure as failure:
            print(f"FAILED: {failure}")
            failure_shot = os.path.join(work, "failure.png")
            session.screenshot().save_png(failure_shot)
            print(f"  screenshot {failure_shot}")
            run_e2e.print_log(work)
            print("XWayland's windows:\n" + session.run(["xwininfo", "-root", "-tree"],
                                                        check=False)[-3000:])
            print(session.run(["xdotool", "getmouselocation"], check=False))
            with open(session.weston_log, errors="replace") as log:
                print("weston's log (end):\n" + log.read()[-2000:])
            return 1
    print("passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
