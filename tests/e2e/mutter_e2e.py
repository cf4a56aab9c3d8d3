#!/usr/bin/env python3
# Plays Tilewarp under mutter, GNOME's window manager, started by the test on a private Xvfb
# display: with --x11, mutter is the display's window manager; with --wayland, mutter is a
# Wayland compositor nested in a window that fills the display, and the game runs on its
# XWayland. Input goes to the game as a player's does: on Wayland through the Xvfb below
# mutter and through mutter's seat; the screen is read back from the Xvfb. mutter runs with
# GNOME Shell's settings for it: attach-modal-dialogs is on, so that mutter centres a dialog
# that says it is modal over the window it belongs to (another program's proves it).
#
# Checked: the game has the keyboard from the start (Return alone closes the solution notice,
# the arrow keys slide tiles); mutter puts the main window lower than the classic desktop (its
# title bar is taller), and the bars, New Bitmap, the name entry and the top-five table stand
# that much lower, a bar right under the board; the board takes no click while a bar is open;
# while New Bitmap is open, a click on the main window leaves the keyboard with New Bitmap and
# the main window's close request does nothing; another program's window activated over a bar
# covers it; a whole game to the top five, then Exit. Every window is saved as a screenshot,
# each title bar mutter draws once.
import argparse
import ctypes
import glob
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
import slide_board as board  # noqa: E402
from layout import MAIN, NAME_ENTRY, NEW_BITMAP, NOTICE_BARS, pixels  # noqa: E402
from skipping import skip  # noqa: E402
from xsession import (SCREEN_HEIGHT, SCREEN_WIDTH, Failure, Window, XSession,  # noqa: E402
                      missing_tools, thread_stacks, wait_until)

# The classic desktop's frame above a window's inside: a 3-pixel border and a 19-pixel title
# bar. The game asks for its main window's outer edge at the top of the screen.
CLASSIC_FRAME_TOP = 3 + 19
BAR_GREY = b"\xc0\xc0\xc0"
OTHER_TITLE = "another program"
OTHER_CLIENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "other_x_client.py")
# GNOME Shell's own setting for mutter, in the keyfile GSettings reads with its keyfile
# backend, below the configuration folder.
GNOME_SHELL_SETTINGS = "[org/gnome/mutter]\nattach-modal-dialogs=true\n"


class MutterSession(XSession):
    """Xvfb with mutter on it. The game's windows are looked up on mutter's X display (`env`:
    the Xvfb itself, or mutter's XWayland); input and screenshots go through the Xvfb."""

    def __init__(self, work_dir, wayland):
        super().__init__(work_dir, window_manager=False)
        self.wayland = wayland
        self.runtime = None
        self.xvfb_env = None
        self.mutter_log = os.path.join(work_dir, "mutter.log")

    def start(self):
        super().start()
        self.xvfb_env = self.env
        # A short private folder: the sockets' paths must stay short.
        self.runtime = tempfile.mkdtemp(prefix="tilewarp-mutter-")
        os.chmod(self.runtime, 0o700)
        home = os.path.join(self.work_dir, "mutter-home")
        settings = os.path.join(home, "config", "glib-2.0", "settings")
        os.makedirs(settings, exist_ok=True)
        with open(os.path.join(settings, "keyfile"), "w") as keyfile:
            keyfile.write(GNOME_SHELL_SETTINGS)
        env = dict(self.xvfb_env, HOME=home, XDG_RUNTIME_DIR=self.runtime,
                   XDG_CONFIG_HOME=os.path.join(home, "config"),
                   XDG_DATA_HOME=os.path.join(home, "data"), GSETTINGS_BACKEND="keyfile")
        if self.wayland:
            env["MUTTER_DEBUG_DUMMY_MODE_SPECS"] = f"{SCREEN_WIDTH}x{SCREEN_HEIGHT}"
            argv = ["mutter", "--nested", "--wayland", f"--wayland-display=tilewarp-{os.getpid()}",
                    "--sm-disable"]
        else:
            argv = ["mutter", "--x11", "--replace", "--sm-disable"]
        self.launch(["dbus-run-session", "--"] + argv, env, self.mutter_log)
        if self.wayland:
            display = wait_until("mutter's XWayland display", self._xwayland_display, timeout=60)
            cookie = wait_until("mutter's XWayland cookie", lambda: glob.glob(
                os.path.join(self.runtime, ".mutter-Xwaylandauth.*")))
            self.env = dict(self.xvfb_env, DISPLAY=display, XAUTHORITY=cookie[0],
                            XDG_RUNTIME_DIR=self.runtime)
        wait_until("mutter to manage the screen", lambda: "window id #" in self.run(
            ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], check=False), timeout=60)
        self.park_pointer()
        print(f"mutter on Xvfb {self.xvfb_env['DISPLAY']}" +
              (f", XWayland {self.env['DISPLAY']}" if self.wayland else ", as its window manager"))
        self.expect_modal_dialogs_attached()

    def frame(self, window):
        """The window's outer edge as the window manager draws it (_NET_FRAME_EXTENTS): mutter's
        own frame window is larger, with invisible borders for resizing."""
        out = self.run(["xprop", "-id", str(window.wid), "_NET_FRAME_EXTENTS"], check=False)
        match = re.search(r"=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)", out)
        left, right, top, bottom = map(int, match.groups()) if match else (0, 0, 0, 0)
        x, y, w, h = window.client()
        return (x - left, y - top, w + left + right, h + top + bottom)

    def expect_modal_dialogs_attached(self):
        """mutter takes GNOME Shell's setting: another program's modal dialog, which asks for
        no place, stands centred over its window (without the setting, at its window's top)."""
        other = subprocess.Popen([sys.executable, OTHER_CLIENT, "modal-dialog"], env=self.env,
                                 stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        try:
            owner = Window(self, int(other.stdout.readline()))
            wait_until("another program's window managed by mutter", lambda: "window state:" in
                       self.run(["xprop", "-id", str(owner.wid), "WM_STATE"], check=False))
            other.stdin.write("map the dialog\n")
            other.stdin.flush()
            dialog = Window(self, int(other.stdout.readline()))

            def centre(window):
                left, top, width, height = self.frame(window)
                return (left + width / 2, top + height / 2)

            def centred():
                (x, y), (owner_x, owner_y) = centre(dialog), centre(owner)
                return abs(x - owner_x) <= 1 and abs(y - owner_y) <= 1
            try:
                wait_until("another program's modal dialog centred over its window", lambda:
                           dialog.client()[2] == 200 and centred(), timeout=10)
            except Failure:
                raise Failure(f"mutter does not attach modal dialogs (attach-modal-dialogs): a "
                              f"modal dialog's frame {self.frame(dialog)} over its window's "
                              f"{self.frame(owner)}; this test shows nothing of GNOME") from None
        finally:
            other.stdin.close()
            other.wait()
        print("  mutter attaches modal dialogs, as in GNOME Shell")

    def _xwayland_display(self):
        if not os.path.exists(self.mutter_log):
            return None
        with open(self.mutter_log, errors="replace") as log:
            match = re.search(r"Using public X11 display (:\d+)", log.read())
        return match and match.group(1)

    def stop(self):
        super().stop()
        if self.runtime:
            shutil.rmtree(self.runtime, ignore_errors=True)

    def _xvfb(self, argv):
        result = subprocess.run(argv, env=self.xvfb_env, capture_output=True, text=True)
        if result.returncode != 0:
            raise Failure(f"{' '.join(argv)} failed: {result.stderr.strip()}")

    def park_pointer(self):
        # mutter on Wayland draws its pointer into the screen: in the corner it covers nothing,
        # and it stays over mutter's window, which then takes the keys.
        self._xvfb(["xdotool", "mousemove", "--sync", str(SCREEN_WIDTH - 1),
                    str(SCREEN_HEIGHT - 1)])

    def click(self, x, y, sync=True):
        self._xvfb(["xdotool", "mousemove", "--sync", str(int(x)), str(int(y)), "click", "1"])
        self.park_pointer()

    def press_at(self, x, y):
        """The left button pressed at (x, y), and held."""
        self._xvfb(["xdotool", "mousemove", "--sync", str(int(x)), str(int(y)), "mousedown", "1"])

    def release(self):
        self._xvfb(["xdotool", "mouseup", "1"])
        self.park_pointer()

    def key(self, name):
        self.keys([(name, False)])

    def type_text(self, text):
        self.keys([("space" if c == " " else c.lower(), c.isupper()) for c in text])

    def keys(self, presses):
        """Each (key name, shifted) pressed and released at once, taken by the X server while
        it serves no other client: on a busy machine a key that xdotool holds down a moment
        too long is repeated by the server, and the game takes each repeat as a key of its
        own (an arrow slides one tile more)."""
        x11 = ctypes.CDLL("libX11.so.6")
        xtst = ctypes.CDLL("libXtst.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        for function in (x11.XGrabServer, x11.XUngrabServer, x11.XCloseDisplay):
            function.argtypes = [ctypes.c_void_p]
        x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        x11.XStringToKeysym.restype = ctypes.c_ulong
        x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
        x11.XKeysymToKeycode.restype = ctypes.c_ubyte
        x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                           ctypes.c_ulong]
        display = x11.XOpenDisplay(self.xvfb_env["DISPLAY"].encode())
        if not display:
            raise Failure(f"cannot open the display {self.xvfb_env['DISPLAY']}")
        try:
            shift = x11.XKeysymToKeycode(display, x11.XStringToKeysym(b"Shift_L"))
            for name, shifted in presses:
                code = x11.XKeysymToKeycode(display, x11.XStringToKeysym(name.encode()))
                if not code:
                    raise Failure(f"the display has no key {name!r}")
                x11.XGrabServer(display)
                for key, down in ([(shift, 1)] if shifted else []) + [(code, 1), (code, 0)] + \
                        ([(shift, 0)] if shifted else []):
                    xtst.XTestFakeKeyEvent(display, key, down, 0)
                x11.XUngrabServer(display)
                x11.XSync(display, 0)
                time.sleep(0.03)  # the pace of a typist, as xdotool type's delay
        finally:
            x11.XCloseDisplay(display)

    def screenshot(self):
        data = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"],
                              env=self.xvfb_env, capture_output=True, check=True).stdout
        return run_e2e.Shot.from_ppm(data)


def grey_share(shot, region):
    data = shot.region(*region)
    count = len(data) // 3
    grey = sum(1 for i in range(0, len(data), 3) if data[i:i + 3] == BAR_GREY)
    return grey / max(count, 1)


def overlap(a, b):
    left, top = max(a[0], b[0]), max(a[1], b[1])
    right, bottom = min(a[0] + a[2], b[0] + b[2]), min(a[1] + a[3], b[1] + b[3])
    return (left, top, right - left, bottom - top) if right > left and bottom > top else None


class MutterPlay(run_e2e.Play):
    """The game under mutter, whose title bars are taller than the classic ones: every window
    the game places from the top of the screen stands that much lower than on openbox."""

    offset = 0

    def __init__(self, *args):
        super().__init__(*args)
        self.title_bars_saved = {run_e2e.TABLE_TITLE}  # top_five saves the table's

    def save_title_bar(self, window, title):
        """The title bar mutter draws over the window, saved once for each title."""
        if title in self.title_bars_saved:
            return
        self.title_bars_saved.add(title)
        left, top, width, _ = self.frame(window)
        client_top = window.client()[1]
        self.save(self.session.screenshot().crop(left, top, width, client_top - top + 2),
                  f"{TITLE_BAR_STEPS[title]}-title-bar")

    # --- where the windows must stand

    def frame(self, window):
        return self.session.frame(window)

    def expected_bar(self):
        inset = pixels(NOTICE_BARS.kSideInsetTwips)
        return (self.frame(self.main)[0] + inset, NOTICE_BARS.kTopPixels + self.offset,
                MAIN.kOuterWidthPixels - 2 * inset, NOTICE_BARS.kHeightPixels)

    def expected_top(self, title):
        """The top of a titled window's frame, and a description of it."""
        if title == NAME_ENTRY_TITLE:
            return NAME_ENTRY.kTopPixels + self.offset
        if title == DIALOG_TITLE:
            return NEW_BITMAP.kTopPixels + self.offset
        # The top-five table stands at the main window's top.
        return self.frame(self.main)[1]

    def wait_window(self, what, outer, title=None):
        """Waits for a window of the program and for it to settle at its place: a bar (no
        title) exactly, a titled window by the top and left of its frame."""
        try:
            if title is None:
                wanted = self.expected_bar()
                bar = wait_until(what, lambda: next(
                    (w for w in self.windows() if w.name() not in TITLED), None))
                wait_until(f"{what} at {wanted}", lambda: bar.outer() == wanted, timeout=5)
                return bar
            window = wait_until(what, lambda: (self.windows(title) or [None])[0])
            if title == run_e2e.MAIN_TITLE:
                return window
            top, left = self.expected_top(title), self.frame(self.main)[0]
            wait_until(f"{what} with its frame's top left at ({left}, {top})",
                       lambda: self.frame(window)[:2] == (left, top), timeout=5)
            self.save_title_bar(window, title)
            return window
        except Failure as failure:
            raise Failure(f"{failure}; the program's windows:\n"
                          f"{self.session.describe_windows(self.process.pid)}\n"
                          f"{thread_stacks(self.process)}") from None

    def expect_bar_below_board(self, bar, what):
        """The bar lies right under the board, two pixels below its foot as on the classic
        desktop, and its message shows."""
        _, top, _, _ = bar.client()
        foot = self.origin[1] + MAIN.kBoardSidePixels
        if top != foot + 2:
            raise Failure(f"{what} stands at {top}, not right under the board's foot at {foot}")
        shot = self.settled(bar.client())
        if shot.ink(*bar.client()) < 50:
            raise Failure(f"{what} is mapped at {bar.client()} but shows no message")
        return shot

    # --- what the game drew

    def drawn(self, window, region=None):
        """The screen, with the region (the window's whole inside by default) as the game drew
        it in the window. Under a heavy load mutter's X11 compositor can leave a part of the
        screen as it was, for good: a tile shown in its old cell, a table row still filled,
        while the window's own picture, which the X server holds, has the new one. Only that
        region is taken from the picture: a bar over the rest of the window stays in sight.
        On Wayland the screen is read as it is."""
        shot = self.session.screenshot()
        if self.session.wayland:
            return shot
        data = subprocess.run(["import", "-window", str(window.wid), "-depth", "8", "ppm:-"],
                              env=self.session.env, capture_output=True, check=True).stdout
        picture = run_e2e.Shot.from_ppm(data)
        left, top, _, _ = window.client()
        x, y, width, height = region or (left, top, picture.width, picture.height)
        rows = bytearray(shot.pixels)
        for row in range(y, y + height):
            start = (row * shot.width + x) * 3
            rows[start:start + width * 3] = picture.region(x - left, row - top, width, 1)
        return run_e2e.Shot(shot.width, shot.height, bytes(rows))

    def settled(self, region):
        """The board is read as the game drew it (drawn), anything else from the screen."""
        if region != self.board_region():
            return super().settled(region)
        previous = [None]

        def probe():
            shot = self.drawn(self.main, region)
            same = previous[0] is not None and shot.region(*region) == previous[0].region(*region)
            previous[0] = shot
            return shot if same else None
        return wait_until("the board to settle", probe, interval=0.1)

    def move_shown(self, tile, old_cell, arrangement):
        shot = self.drawn(self.main, self.board_region())
        return (self.shows(shot, arrangement.index(tile), tile) and
                self.shows(shot, old_cell, board.BLANK))

    def row_texts(self, table, shot):
        return super().row_texts(table, self.drawn(table))

    # --- the steps

    def start_up(self):
        print("start-up")
        self.main = self.wait_window("the main window", None, run_e2e.MAIN_TITLE)
        left, top, _, _ = wait_until("the main window placed by mutter", lambda: self.main.client()
                                     if self.main.client()[1] > 0 else None)
        self.origin = (left, top)
        self.offset = max(0, top - CLASSIC_FRAME_TOP)
        self.save_title_bar(self.main, run_e2e.MAIN_TITLE)
        print(f"  the main window's inside stands at {self.main.client()}, frame "
              f"{self.frame(self.main)}: {self.offset} pixels lower than on the classic desktop")
        if self.offset == 0:
            raise Failure("mutter put the main window no lower than the classic desktop does; "
                          "this test shows nothing there")
        notice = self.wait_window("the solution notice", None)
        self.expect_bar_below_board(notice, "the solution notice")
        shot = self.settled(self.board_region())
        self.save(shot, "start-solution-notice")
        self.learn_faces(shot)
        if len(set(self.faces.values())) != 16:
            raise Failure("the solved board under the notice does not show 15 different tiles "
                          "and a blank cell: the bar lies over it")
        self.numbers_faces = dict(self.faces)
        return notice

    def keyboard_from_the_start(self, notice):
        """Return alone closes the notice: no click has gone to the game before."""
        print("keyboard: Return on the solution notice, then arrow keys")
        self.session.key("Return")
        try:
            self.wait_gone("the solution notice after Return", notice)
        except Failure as failure:
            active = self.session.run(["xprop", "-root", "_NET_ACTIVE_WINDOW"], check=False)
            raise Failure(f"{failure}: the game does not have the keyboard ({active.strip()})")
        self.scramble_deadline = time.monotonic() + 5
        shot = wait_until("a scrambled board", lambda: self.scrambled_shot())
        start = self.read_scramble(shot)[0]
        self.save(shot, "start-scrambled-by-return")
        arrangement = board.start_arrangement(self.size, start)
        # The blank is in the last cell: Down slides the tile above it down, Right the tile
        # to the left of the blank's new cell right.
        for key, cell in (("Down", 11), ("Right", 10)):
            tile = arrangement[cell]
            self.session.key(key)
            arrangement = board.apply_move(arrangement, self.size, tile)
            wait_until(f"{key} to slide tile {tile} out of cell {cell}",
                       lambda: self.move_shown(tile, cell, arrangement), timeout=10)
        self.arrangement = arrangement
        print("  Return closed the notice; Down and Right slid two tiles")

    def expect_board_held(self, notice):
        """Clicks on the board under the notice move nothing. The proof is the game's answer
        to the press that follows them: the notice's Ok drawn pressed, with the board as it
        was."""
        print("clicks on the board while the notice is open")
        board_before = self.settled(self.board_region()).region(*self.board_region())
        ok = notice.client()[0] + NOTICE_OK[0], notice.client()[1] + NOTICE_OK[1]
        ok_region = (ok[0] - 10, ok[1] - 6, 20, 12)
        ok_before = self.session.screenshot().region(*ok_region)
        x, y, w, h = self.cell_region(14)  # tile 15, beside the blank cell
        for _ in range(2):
            self.session.click(x + w // 2, y + h // 2)
        self.session.press_at(*ok)
        shot = wait_until("the notice's Ok drawn pressed", lambda: (
            lambda s: s if s.region(*ok_region) != ok_before else None)(self.session.screenshot()),
            timeout=10)
        self.session.release()
        self.save(shot, "clicks-held")
        if shot.region(*self.board_region()) != board_before:
            raise Failure("a click on the board under the notice moved a tile")
        self.wait_gone("the solution notice", notice)
        print("  two clicks on tile 15 moved nothing; the notice's Ok closed it")

    def expect_under_another_program(self, bar, what):
        """Another program's window, moved over the bar and activated, covers it; once it
        has gone, the bar shows again."""
        print(f"another program's window over {what}")
        bar_look = self.settled(bar.client()).region(*bar.client())
        # Over the bar's right end, and beyond the game's windows, where the player clicks it.
        x, y, width, _ = bar.client()
        place = (x + width - 120, y - 30)
        other = subprocess.Popen(
            ["xmessage", "-title", OTHER_TITLE, "-geometry", f"300x100+{place[0]}+{place[1]}",
             "Another program's window, activated over the game's bar"],
            env=self.session.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            start_new_session=True)
        try:
            found = wait_until("the other program's window", lambda: self.session.run(
                ["xdotool", "search", "--onlyvisible", "--name", OTHER_TITLE],
                check=False).split())
            window = Window(self.session, int(found[-1]))
            self.session.run(["xdotool", "windowmove", str(window.wid)] + list(map(str, place)))
            wait_until("the other program's window over the bar",
                       lambda: overlap(window.client(), bar.client()), timeout=10)
            left, top, _, _ = window.client()
            self.session.click(left + 200, top + 20)  # its message, beside the game
            covered = overlap(window.client(), bar.client())
            # Once mutter's animation of the new window has ended, none of the bar shows
            # through.
            shot = wait_until(f"the other program's window to cover {what}", lambda: (
                lambda s: s if grey_share(s, covered) == 0 else None)(self.settled(covered)),
                timeout=10)
            self.save(shot, "another-program-over-the-bar")
        finally:
            other.terminate()
            other.wait()
        wait_until(f"{what} to show again", lambda: self.session.screenshot().region(
            *bar.client()) == bar_look, timeout=10)
        print(f"  the other program's window covered {what}; it showed again once closed")

    def active_window(self):
        out = self.session.run(["xprop", "-root", "_NET_ACTIVE_WINDOW"], check=False)
        match = re.search(r"# (0x[0-9a-f]+)", out)
        return int(match.group(1), 16) if match else None

    def expect_main_window_held(self):
        """While New Bitmap is open, the main window takes nothing, whatever mutter makes of
        it: with another program's window active, the main window's close request (as from
        its close button) and a click on its title bar leave New Bitmap with the keyboard
        (mutter, the click's answer, handles the request first), and Return then closes New
        Bitmap (its Cancel has the focus) with the game going on and the keyboard back with
        the main window."""
        print("the main window under New Bitmap: its close request, a click on its title bar")
        self.click_in(self.main, run_e2e.MAIN_NEW_BITMAP)
        dialog = self.wait_window("the New Bitmap dialog", None, DIALOG_TITLE)
        other = subprocess.Popen(
            ["xmessage", "-title", OTHER_TITLE, "-geometry", "300x100+0+600",
             "Another program's window, active while the game's window is closed"],
            env=self.session.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            start_new_session=True)
        try:
            found = wait_until("the other program's window", lambda: self.session.run(
                ["xdotool", "search", "--onlyvisible", "--name", OTHER_TITLE],
                check=False).split())
            window = Window(self.session, int(found[-1]))
            left, top, _, _ = window.client()
            self.session.click(left + 150, top + 20)
            wait_until("the other program's window active",
                       lambda: self.active_window() == window.wid, timeout=10)
            left, top, width, _ = self.frame(self.main)
            title_bar = (left + width // 3, (top + self.main.client()[1]) // 2)
            self.session.run([sys.executable, OTHER_CLIENT, "close", str(self.main.wid)])
            self.session.click(*title_bar)
            try:
                wait_until("New Bitmap active again after the click on the main window",
                           lambda: self.active_window() == dialog.wid, timeout=10)
            except Failure as failure:
                if self.process.poll() is not None:
                    raise Failure("the main window's close request ended the game under New "
                                  "Bitmap") from None
                raise Failure(f"{failure}: {self.active_window():#x} is active") from None
            self.save(self.settled(self.frame(dialog)), "New-Bitmap-kept-the-keyboard")
        finally:
            other.terminate()
            other.wait()
        self.session.key("Return")
        self.wait_gone("New Bitmap after Return", dialog)
        if self.process.poll() is not None or not self.windows(run_e2e.MAIN_TITLE):
            raise Failure("the game ended with New Bitmap")
        # The keyboard is the main window's again: the blank is in cell 10 since Down and
        # Right, and Left slides the tile beside it back.
        tile = self.arrangement[11]
        self.arrangement = board.apply_move(self.arrangement, self.size, tile)
        self.session.key("Left")
        wait_until(f"Left, once New Bitmap has closed, to slide tile {tile} out of cell 11",
                   lambda: self.move_shown(tile, 11, self.arrangement), timeout=10)
        print("  New Bitmap kept the keyboard; the game went on; Return closed New Bitmap, "
              "and Left slid a tile")

    def play(self):
        self.start(sound_in_real_time=False)
        notice = self.start_up()
        self.keyboard_from_the_start(notice)
        self.expect_main_window_held()
        notice, _ = self.new_bitmap(run_e2e.OPTION_NUMBERS, run_e2e.OPTION_4X4, 4, "numbers-4x4")
        self.expect_bar_below_board(notice, "the notice after New Bitmap")
        self.expect_under_another_program(notice, "the notice")
        self.expect_board_held(notice)
        self.scramble_deadline = time.monotonic() + 5
        shot = wait_until("a scrambled board", lambda: self.scrambled_shot())
        start = self.read_scramble(shot)[0]
        wall = self.solve(start)
        self.congratulations(first=False)
        self.name_entry(first=False)
        self.top_five(wall, "Numbers", {})
        self.exit_game()


NAME_ENTRY_TITLE = run_e2e.NAME_ENTRY_TITLE
DIALOG_TITLE = run_e2e.DIALOG_TITLE
NOTICE_OK = run_e2e.NOTICE_OK
TITLED = (run_e2e.MAIN_TITLE, NAME_ENTRY_TITLE, run_e2e.TABLE_TITLE, DIALOG_TITLE)
TITLE_BAR_STEPS = {run_e2e.MAIN_TITLE: "main-window", NAME_ENTRY_TITLE: "name-entry",
                   DIALOG_TITLE: "New-Bitmap"}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--source-dir", required=True)
    parser.add_argument("--work-dir", required=True)
    parser.add_argument("--wayland", action="store_true",
                        help="mutter as a Wayland compositor, the game on its XWayland")
    args = parser.parse_args()
    args.window_shot, args.every_face = None, False

    missing = missing_tools(["mutter", "dbus-run-session", "xmessage"] +
                            (["Xwayland"] if args.wayland else []))
    if missing:
        return skip(f"the mutter test needs {', '.join(missing)}")
    work = os.path.abspath(args.work_dir)
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("stopped by SIGTERM"))
    layout = run_e2e.prepare_build_copy(args, work)

    with MutterSession(work, wayland=args.wayland) as session:
        play = MutterPlay(args, session, work, layout)
        try:
            play.play()
        except Failure as failure:
            print(f"FAILED: {failure}")
            failure_shot = os.path.join(work, "failure.png")
            session.screenshot().save_png(failure_shot)
            print(f"  screenshot {failure_shot}")
            run_e2e.print_log(work)
            with open(session.mutter_log, errors="replace") as log:
                print("mutter's log (end):\n" + log.read()[-2000:])
            return 1
    print(f"passed: {play.shot_count} screenshots in {play.shots_dir}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
