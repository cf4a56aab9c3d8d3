#!/usr/bin/env python3
# Plays Tilewarp under weston, a Wayland compositor, started by the test on a private Xvfb
# display (weston's X11 back end): once on XWayland, weston's X server, and once natively on
# weston's Wayland socket. The native game's input goes to the Xvfb below weston, and
# through weston's seat to the game, as a player's would; the game on XWayland gets its
# input through XWayland's test extension. The screen is read back from the Xvfb.
#
# weston runs with its own panel at the top of the screen, as a player has it.
#
# On XWayland: the game's windows stand below weston's panel, every notice bar shows right
# under the board, and no window weston's window manager manages is of a type its shell leaves
# out; every window the game closes leaves weston's screen with it; clicks on the main window
# while a bar is open change nothing; a whole game to the top five, Reset Puzzle and New
# Bitmap; the close button on the main window's title bar ends the game.
# Natively: the game starts, plays a few moves, and survives its main window's maximise
# button and a double click on its title bar; what the game answered is read from what it
# says to weston.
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
from layout import MAIN, NOTICE_BARS, pixels  # noqa: E402
from skipping import skip  # noqa: E402
from xsession import (SCREEN_HEIGHT, SCREEN_WIDTH, Failure, Window, XSession,  # noqa: E402
                      missing_tools, thread_stacks, wait_until)

# Where Qt's own title bar on Wayland has its maximise button, and a point of its caption,
# from the top-left corner of the main window's inside.
MAXIMISE_BUTTON = (363, -16)
CAPTION = (200, -16)

# weston's panel at the top of the screen, and the shadow its window manager's frame window
# has on every side of an X window's frame (pixels).
WESTON_PANEL = 32
WESTON_SHADOW = 32
# The close button on weston's title bar of an X window, from the top-right corner of the
# window's inside.
WESTON_CLOSE_BUTTON = (-14, -13)
# The window types weston's window manager keeps out of its desktop shell. weston 14 crashes
# when the client moves or resizes a managed window of one of these types.
UNSHELLED_TYPES = {"_NET_WM_WINDOW_TYPE_" + name for name in
                   ("UTILITY", "TOOLTIP", "DROPDOWN_MENU", "POPUP_MENU", "COMBO", "DND")}


def below_panel(outer):
    """A place the game gives a window, on weston: its places begin below weston's panel."""
    left, top, width, height = outer
    return (left, top + WESTON_PANEL, width, height)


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
        # weston's panel where weston puts it, at the top. No animations: a closed window
        # would fade out over the board for a second.
        config = os.path.join(self.work_dir, "weston.ini")
        with open(config, "w") as ini:
            ini.write("[shell]\nbackground-color=0xff204060\npanel-color=0xaa000000\n"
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
        # weston's desktop shell draws its background and its panel once it is ready.
        wait_until("weston's desktop", self._desktop_drawn, timeout=30)
        print(f"weston on Xvfb {self.xvfb_env['DISPLAY']}: XWayland {display}, "
              f"Wayland socket {self.socket}")

    def _desktop_drawn(self):
        """The background (weston 14 shades it down from its colour at the top) and over
        it the panel, of weston's colour: black at two thirds."""
        shot = self.screenshot()
        top = (0x20, 0x40, 0x60)
        panel = shot.pixel(SCREEN_WIDTH // 2, WESTON_PANEL // 2)
        return (shot.pixel(SCREEN_WIDTH // 2, SCREEN_HEIGHT // 2) != (0, 0, 0) and
                all(abs(p - c * 0x55 / 0xff) <= 1 for p, c in zip(panel, top)))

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
        return below_panel(run_e2e.MAIN_OUTER)


class XWaylandPlay(run_e2e.Play):
    """The game on XWayland. weston's window manager frames the titled windows in its own
    way (a title bar and a wide shadow), so only the bars' places are checked exactly."""

    # Every pointer event the game gets, in its output: a failure tells whether a move the
    # test made reached the game.
    program_env = {"QT_LOGGING_RULES": "qt.qpa.input.events=true"}

    def wait_window(self, what, outer, title=None):
        if title is None:
            return self.wait_bar(what, outer)
        try:
            window = wait_until(what, lambda: (self.windows(title) or [None])[0])
            wait_until(f"{what} to be viewable", lambda: self.map_state(window) == "IsViewable")
        except Failure as failure:
            raise Failure(f"{failure}; the program's windows:\n"
                          f"{self.session.describe_windows(self.process.pid)}\n"
                          f"{thread_stacks(self.process)}") from None
        self.expect_type_weston_shells(window, managed=True)
        if title != run_e2e.MAIN_TITLE:
            self.closing_titled.add(window.wid)
        return window

    def click_in(self, window, point):
        """Before each click inside a small titled window, what a strip of its title bar, left
        of its buttons, shows: weston draws it alike until the window closes, whatever is
        clicked inside. The last click closes the window."""
        if window.wid in self.closing_titled:
            left, top, width, _ = window.client()
            strip = (left, top - 16, width - 60, 12)
            self.looks[window.wid] = (strip, self.session.screenshot().region(*strip))
        super().click_in(window, point)

    def bar_top(self):
        """Right under the board, two pixels below its foot, as on the classic desktop: weston's
        title bar is taller than the classic one, and the bars stand that much lower than
        their places below weston's panel."""
        return self.origin[1] + MAIN.kBoardSidePixels + 2

    def wait_bar(self, what, outer):
        """A bar at its place below weston's panel, the top of the game's places there, and
        right under the board. Its width follows the main window's frame as the game learns
        it, which weston 14 draws 6 pixels wider than the classic frame once it has mapped the
        window (its inside cannot be narrower than the board): the bar's left, top and height
        are checked."""
        left, _, _, height = below_panel(outer)
        top = self.bar_top()
        titled = (run_e2e.MAIN_TITLE, run_e2e.NAME_ENTRY_TITLE, run_e2e.TABLE_TITLE,
                  run_e2e.DIALOG_TITLE)
        try:
            bar = wait_until(what, lambda: ([w for w in self.windows()
                                             if w.name() not in titled] or [None])[0])
            wait_until(f"{what} at {left}, {top}, {height} pixels high", lambda: (
                lambda o: (o[0], o[1], o[3]) == (left, top, height))(bar.outer()), timeout=5)
        except Failure as failure:
            raise Failure(f"{failure}; the program's windows:\n"
                          f"{self.session.describe_windows(self.process.pid)}\n"
                          f"{thread_stacks(self.process)}") from None
        print(f"  {what} at {bar.outer()}")
        self.expect_type_weston_shells(bar, managed=False)
        return bar

    def expect_type_weston_shells(self, window, managed):
        """A bar is a window no window manager manages; a window weston's window manager
        manages is of a type its desktop shell takes in."""
        info = self.session.run(["xwininfo", "-all", "-id", str(window.wid)], check=False)
        unmanaged = "Override Redirect State: yes" in info
        if unmanaged == managed:
            raise Failure(f"window {window.wid:#x} is {'not ' if managed else ''}managed by "
                          "the window manager:\n" + info)
        if unmanaged:
            return
        types = self.session.run(["xprop", "-id", str(window.wid), "_NET_WM_WINDOW_TYPE"],
                                 check=False)
        left_out = [name for name in UNSHELLED_TYPES if name in types]
        if left_out:
            raise Failure(f"window {window.wid:#x} is managed and of type {left_out[0]}, "
                          "which weston's shell leaves out")

    def expect_frame(self, window, kind, step):
        if kind == "bar":
            super().expect_frame(window, kind, step)

    def expect_bar_shown(self, bar, what):
        """The bar is on weston's screen, not merely mapped on XWayland."""
        shot = self.settled(bar.client())
        if shot.ink(*bar.client()) < 50:
            raise Failure(f"{what} is mapped at {bar.client()} but not on the screen")
        self.looks[bar.wid] = (self.message_area(), shot.region(*self.message_area()))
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

    def message_area(self):
        """The icon and message of a bar, which no press of its Ok changes."""
        left, _, _, height = below_panel(run_e2e.bar_outer(run_e2e.MAIN_OUTER))
        return (left, self.bar_top(), 330, height)

    def ok_area(self, notice):
        left, top, _, _ = notice.client()
        x, y, w, h = NOTICE_BARS.kSolutionOkButton
        return (left + pixels(x), top + pixels(y), pixels(w), pixels(h))

    def wait_gone(self, what, window):
        """The window is gone from XWayland, and with it from weston's screen: once the screen
        has settled, where the window stood shows something else. weston's window manager
        leaves the last picture of an X window it has unmapped on the screen until XWayland
        destroys the window's surface, a second later on weston 10."""
        super().wait_gone(what, window)
        if window.wid not in self.looks:
            return
        region, look = self.looks.pop(window.wid)
        if self.settled(region).region(*region) == look:
            self.save(self.session.screenshot(), "still-shown")
            raise Failure(f"{what} is gone from XWayland, but still shows on weston's screen")

    def expect_clicks_held(self, notice):
        """Clicking tile 15 twice on the solved board under the notice would slide it out
        and back, solving a game the player never played. After each click the pointer
        presses the notice's Ok and leaves it before letting go, which presses nothing:
        once the notice draws its Ok pressed, the game has handled the click before (a click
        on a tile beside the blank slides it, and starts the clock, before anything after)."""
        self.session.park_pointer()
        before = self.settled(self.board_region())
        board_before = before.region(*self.board_region())
        ok_raised = before.region(*self.ok_area(notice))
        ok_raised_on_x = self.ok_on_x(notice)
        ok_x, ok_y = self.on_notice(notice, run_e2e.NOTICE_OK)
        off_x, off_y = self.on_notice(notice, (20, 20))
        x, y, w, h = self.cell_region(14)
        for click in (1, 2):
            self.session.click(x + w // 2, y + h // 2)
            self.session.run(["xdotool", "mousemove", "--sync", str(ok_x), str(ok_y),
                              "mousedown", "1"])
            shot = wait_until(f"the notice's Ok drawn pressed after click {click}",
                              lambda: self.ok_drawn(notice, ok_raised, raised=False))
            if shot.region(*self.board_region()) != board_before:
                raise Failure(f"click {click} on the main window under the notice moved a tile")
            self.session.run(["xdotool", "mousemove", "--sync", str(off_x), str(off_y)])
            try:
                wait_until("the notice's Ok drawn raised with the pointer off it",
                           lambda: self.ok_drawn(notice, ok_raised, raised=True))
            except Failure as failure:
                raise Failure(f"{failure}; {self.where_ok_stands(notice, ok_raised_on_x)}") \
                    from None
            self.session.run(["xdotool", "mouseup", "1"])
        print("  two clicks on tile 15 under the notice changed nothing")

    def ok_on_x(self, notice):
        """The notice's Ok as the game last drew it, read from XWayland, not from weston's
        screen: the picture of the notice's own window there."""
        data = subprocess.run(["import", "-window", str(notice.wid), "-depth", "8", "ppm:-"],
                              env=self.session.env, capture_output=True).stdout
        if not data:
            return None
        x, y, w, h = NOTICE_BARS.kSolutionOkButton
        shot = run_e2e.Shot.from_ppm(data)
        return shot, shot.region(pixels(x), pixels(y), pixels(w), pixels(h))

    def where_ok_stands(self, notice, raised_on_x):
        """Whether the game drew its Ok raised and weston shows a stale picture, or the game
        drew it pressed still; and where XWayland has the pointer and the keyboard."""
        now = self.ok_on_x(notice)
        if now and raised_on_x:
            now[0].save_png(os.path.join(self.work, "notice-on-xwayland.png"))
            drawn = "raised" if now[1] == raised_on_x[1] else "not raised"
        else:
            drawn = "unknown"
        pointer = self.session.run(["xdotool", "getmouselocation"], check=False).strip()
        focus = self.session.run(["xdotool", "getwindowfocus"], check=False).strip()
        return (f"on XWayland the game has drawn it {drawn}; the pointer {pointer}, the "
                f"keyboard on window {focus}")

    def on_notice(self, notice, point):
        left, top, _, _ = notice.client()
        return left + point[0], top + point[1]

    def ok_drawn(self, notice, raised_look, raised):
        shot = self.session.screenshot()
        return shot if (shot.region(*self.ok_area(notice)) == raised_look) == raised else None

    def play(self):
        self.bars_shown = []
        # What each window shows of itself, and where, as long as it is open.
        self.looks = {}
        self.closing_titled = set()
        self.start(sound_in_real_time=False)
        self.session.park_pointer()
        print("start-up on XWayland")
        main = self.wait_window("the main window", None, run_e2e.MAIN_TITLE)
        # weston's window manager maps the window first and moves it to its place after:
        # below weston's panel.
        left, top, _, _ = below_panel(run_e2e.MAIN_OUTER)
        wait_until("the main window at the game's place below weston's panel",
                   lambda: main.outer()[:2] == (left - WESTON_SHADOW, top - WESTON_SHADOW),
                   timeout=10)
        print(f"  main window inside at {main.client()}, weston's frame {main.outer()}")
        self.main = MainAsPlaced(self.session, main.wid)
        self.origin = self.main.client()[:2]
        notice, shot = self.expect_notice_over_solved_board(self.main, "start-solution-notice")
        self.learn_faces(shot)
        self.numbers_faces = dict(self.faces)
        self.expect_clicks_held(notice)
        self.confirm_notice(notice, "start-scrambled")
        self.reset_puzzle()
        self.new_bitmap(run_e2e.OPTION_NUMBERS, run_e2e.OPTION_4X4, 4, "numbers-4x4")
        self.faces = dict(self.numbers_faces)
        start, _ = self.confirm_notice(self.notice, "numbers-4x4-scrambled")
        wall = self.solve(start)
        self.congratulations(first=True)
        self.name_entry(first=False)
        self.top_five(wall, "Numbers", {})
        self.close_by_title_bar()
        print(f"  bars shown: {', '.join(self.bars_shown)}")

    def close_by_title_bar(self):
        """The main window's title bar stands below weston's panel, on the screen: its close
        button shows there, with the panel's colour nowhere between the panel and the
        window's inside. A click on the button ends the game."""
        print("the close button on the main window's title bar")
        left, top, width, _ = self.main.client()
        x, y = left + width + WESTON_CLOSE_BUTTON[0], top + WESTON_CLOSE_BUTTON[1]
        shot = self.session.screenshot()
        self.save(shot, "before-close")
        if top - WESTON_PANEL < 20:
            raise Failure(f"the main window's inside begins at {top}: its title bar lies under "
                          "weston's panel")
        panel = shot.pixel(SCREEN_WIDTH // 2, WESTON_PANEL // 2)
        title_bar = shot.crop(left, WESTON_PANEL, width, top - WESTON_PANEL)
        if panel in {title_bar.pixel(i % width, i // width)
                     for i in range(title_bar.width * title_bar.height)}:
            raise Failure("weston's panel lies over the main window's title bar")
        if shot.ink(x - 6, y - 6, 13, 13) < 10:
            raise Failure(f"no close button shows at {x}, {y}")
        board = self.board_region()
        # Through XWayland, as all input to the game here: weston's window manager takes the
        # click on its frame.
        self.session.click(x, y)
        try:
            status = self.process.wait(timeout=15)
        except subprocess.TimeoutExpired:
            raise Failure("the game did not end after its close button; "
                          f"{thread_stacks(self.process)}") from None
        if status != 0:
            raise Failure(f"the game ended with status {status}")
        if self.settled(board).region(*board) == shot.region(*board):
            raise Failure("the game has ended, but its board still shows on weston's screen")


class ProtocolLog:
    """What the game and weston say to each other, as libwayland writes it to the game's
    output (WAYLAND_DEBUG=client): requests of the game ("-> object@id.request(...)"; newer
    libwayland writes "object#id") and weston's events, one a line. Each wait reads on from
    where the last one ended."""

    LINE = re.compile(r"^\[\s*[\d.]+\]\s+(?:\{[^}]*\}\s+)?(->\s+)?(\w+)[@#](\d+)\.(\w+)\((.*)\)$")

    def __init__(self, path):
        self.path, self.offset = path, 0

    def messages(self):
        """The messages written since the last wait, each with the log's length up to its
        end: (length, (request?, interface, id, name, arguments))."""
        with open(self.path, "rb") as log:
            log.seek(self.offset)
            text = log.read()
        found, length = [], self.offset
        for line in text.splitlines(keepends=True):
            if not line.endswith(b"\n"):
                break
            length += len(line)
            match = self.LINE.match(line.decode(errors="replace").rstrip("\n"))
            if match:
                request, interface, ident, name, args = match.groups()
                found.append((length, (bool(request), interface, int(ident), name, args)))
        return found

    def wait_for(self, what, steps, alive, timeout=20, last=None):
        """Waits for messages matching `steps` in order, each a function of a message that
        returns a truthy value (handed to the next step as its `last`, the first step gets
        `last`) or None. Returns the last step's value; the next wait reads on from the
        message after it."""
        state = {"step": 0, "last": last}

        def probe():
            alive()
            for length, message in self.messages():
                self.offset = length
                value = steps[state["step"]](message, state["last"])
                if value:
                    state["step"], state["last"] = state["step"] + 1, value
                    if state["step"] == len(steps):
                        return True
            return False
        wait_until(what, probe, timeout=timeout)
        return state["last"]


def request(interface, name):
    return lambda m, last: m if m[0] and m[1] == interface and m[3] == name else None


def event(interface, name):
    return lambda m, last: m if not m[0] and m[1] == interface and m[3] == name else None


def pointer_button(pressed):
    return lambda m, last: m if (m[:2] == (False, "wl_pointer") and m[3] == "button" and
                                 m[4].endswith(", 1" if pressed else ", 0")) else None


def button_let_go():
    """The pointer's button let go, as the game hears it: the release, or, where weston took
    the pointer for the move the game asked for as the button went down (the release then
    ends the move inside weston), the pointer leaving the game and coming back."""
    left = []

    def step(m, last):
        if pointer_button(pressed=False)(m, last):
            return m
        if m[:2] == (False, "wl_pointer") and m[3] in ("leave", "enter"):
            if m[3] == "leave":
                left.append(m)
            elif left:
                return m
        return None
    return step


class NativePlay:
    """The game on weston's Wayland socket. weston places its windows where it likes, so the
    board is found on the screen by its blank cell. When the game has answered something is
    read from what it says to weston (ProtocolLog)."""

    def __init__(self, session, work, layout):
        self.session, self.work, self.layout = session, work, layout
        self.shots = os.path.join(work, "screenshots-wayland")
        os.makedirs(self.shots, exist_ok=True)
        self.process = None
        self.log = os.path.join(work, "program-wayland.log")
        self.protocol = ProtocolLog(self.log)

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
                   SDL_DISKAUDIODELAY="0", WAYLAND_DEBUG="client")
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
        # The main window's surface is the first the game makes a window of, the notice's
        # the second; weston gives the keyboard to the notice.
        surfaces = []

        def window_surface(message, last):
            is_window = message[:2] == (True, "xdg_wm_base") and message[3] == "get_xdg_surface"
            if is_window:
                surfaces.append(int(re.search(r"wl_surface[@#](\d+)", message[4]).group(1)))
            return len(surfaces) == 2 or None

        def keyboard_on_notice(message, last):
            return (message[:2] == (False, "wl_keyboard") and message[3] == "enter" and
                    re.search(rf"wl_surface[@#]{surfaces[1]}\b", message[4])) or None
        self.protocol.wait_for("the keyboard on the game's notice",
                               [window_surface, keyboard_on_notice], self.alive, timeout=30)
        shot = wait_until("the game's windows on the screen",
                          lambda: self.alive() and self.changed(background))
        self.save(shot, "01-start")
        # Enter presses the notice's Ok, and the game takes the notice's window down.
        self.session.key("Return")
        self.protocol.wait_for("the notice's window to go", [
            lambda m, last: (m[:2] == (True, "wl_surface") and m[2] == surfaces[1] and
                             m[3] == "destroy") or None], self.alive)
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

    def changed(self, before):
        """A screenshot unlike `before`, or None."""
        shot = self.session.screenshot()
        return shot if shot.pixels != before.pixels else None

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
        # A press on the caption starts a move of the window, which weston holds until the
        # button is let go, and Qt 6.4 sees no double click; a double click that Qt sees
        # maximises, as the maximise button does.
        maximised = None
        if double:
            answer = self.protocol.wait_for(f"the game's answer to {what}", [
                pointer_button(pressed=True), pointer_button(pressed=True),
                lambda m, last: m if m[0] and m[1] == "xdg_toplevel" and
                m[3] in ("move", "set_maximized") else None], self.alive)
            print(f"  {what}: the game answered with xdg_toplevel.{answer[3]}")
            if answer[3] == "move":
                self.protocol.wait_for("the button let go", [button_let_go()], self.alive)
            else:
                maximised = answer
        if not double or maximised:
            # The game asks to be maximised, then at once to be put back; weston's configure
            # of the normal state is acknowledged and the window drawn at its own size.
            steps = [
                lambda m, last: m if m[:4] == (True, "xdg_toplevel", last[2], "unset_maximized")
                else None,
                lambda m, last: m if m[:4] == (False, "xdg_toplevel", last[2], "configure")
                else None,
                request("xdg_surface", "ack_configure"),
                request("wl_surface", "commit")]
            if not maximised:
                steps.insert(0, request("xdg_toplevel", "set_maximized"))
            self.protocol.wait_for(f"the game's window put back after {what}", steps,
                                   self.alive, last=maximised)
        shot = wait_until(f"the board where it was, as it was, after {what}",
                          lambda: self.alive() and self.board_as(before), timeout=5)
        self.save(shot, "03-after-" + what.replace(" ", "-"))
        print(f"  {what}: the game runs on, its window as it was")

    def board_as(self, before):
        """A screenshot whose board, at the board's place, looks as in `before`, or None."""
        side = MAIN.kBoardSidePixels
        board_area = (self.origin[0], self.origin[1], side, side)
        shot = self.session.screenshot()
        return shot if shot.region(*board_area) == before.region(*board_area) else None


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
