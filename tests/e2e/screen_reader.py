#!/usr/bin/env python3
# Plays Tilewarp as a screen reader does, over the real AT-SPI bus on a real X server: a
# private session bus with the accessibility bus and its registry, the game with Qt's
# accessibility on, the tree read and printed, tile 7 found by its name, pressed through its
# accessible action, and seen to move on the screen and in its description.
#
# --program PATH    the built program; it runs from a scratch copy
# --work-dir DIR    scratch folder (removed first)
#
# Missing tools skip the test (exit 77), except under CI=true, where they fail it.
import argparse
import importlib.util
import os
import re
import shutil
import signal
import subprocess
import sys
from collections import deque

SYSTEM_PYTHON = "/usr/bin/python3"


def _reexec_with_system_python():
    """pyatspi is a Debian package: it lives in the system Python's dist-packages."""
    # Only looked for here: importing pyatspi connects to the bus, which is not yet there.
    if importlib.util.find_spec("pyatspi") is not None:
        return
    if os.path.realpath(sys.executable) != os.path.realpath(SYSTEM_PYTHON) and \
            os.path.exists(SYSTEM_PYTHON):
        os.execv(SYSTEM_PYTHON, [SYSTEM_PYTHON] + sys.argv)


_reexec_with_system_python()

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from skipping import skip  # noqa: E402
from xsession import Failure, XSession, missing_tools, read_line, wait_until  # noqa: E402

MAIN_TITLE = "Tilewarp for Windows95"
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
REGISTRY = "/usr/libexec/at-spi2-registryd"
CELL_PATTERN = re.compile(r"row (\d+), column (\d+)$")
HOME_PATTERN = re.compile(r"(\d+) of 15 tiles home$")


def missing_reader_tools():
    missing = missing_tools(["openbox", "dbus-daemon", "dbus-send"])
    missing += [path for path in (BUS_LAUNCHER, REGISTRY) if not os.path.exists(path)]
    if importlib.util.find_spec("pyatspi") is None:
        missing.append("python3-pyatspi")
    return missing


class SessionBus:
    """A private D-Bus session bus with the accessibility bus launcher on it."""

    def __init__(self, work, display_env):
        self.work, self.display_env = work, display_env
        self.processes = []
        self.address = None

    def __enter__(self):
        read_end, write_end = os.pipe()
        log = open(os.path.join(self.work, "dbus.log"), "wb")
        self.processes.append(subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--nopidfile",
             f"--print-address={write_end}"],
            pass_fds=(write_end,), stdout=log, stderr=subprocess.STDOUT))
        os.close(write_end)
        self.address = read_line(read_end,
                                 "dbus-daemon ended before it gave its address; see dbus.log")
        env = self.env()
        # The launcher keeps whether a screen reader runs in GSettings: in memory here, never
        # in the user's own settings (Orca sets it on, and a later program would find it on).
        launcher_env = dict(env, GSETTINGS_BACKEND="memory")
        log = open(os.path.join(self.work, "at-spi.log"), "wb")
        self.processes.append(subprocess.Popen(
            [BUS_LAUNCHER, "--launch-immediately"], env=launcher_env, stdout=log,
            stderr=subprocess.STDOUT))
        wait_until("the accessibility bus", lambda: subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"], env=env, capture_output=True).returncode == 0)
        return self

    def env(self):
        return dict(self.display_env, DBUS_SESSION_BUS_ADDRESS=self.address,
                    NO_AT_BRIDGE="0", GTK_A11Y="atspi")

    def __exit__(self, *exc):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()


def showing(node):
    import pyatspi
    return node.getState().contains(pyatspi.STATE_SHOWING)


def role_is(node, role):
    """Whether the node has the role, given by its pyatspi name (as "PUSH_BUTTON"). Roles are
    compared as numbers: libatspi's names for them change ("push button" in 2.46, "button" in
    2.56)."""
    import pyatspi
    return node.getRole() == getattr(pyatspi, "ROLE_" + role)


def walk(node, depth=0):
    """(depth, node) for the node and every descendant on the screen, in tree order: what a
    reader reads (the hidden tiles of the larger board are left out, as readers do)."""
    yield depth, node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None and showing(child):
            yield from walk(child, depth + 1)


def describe(node):
    return f"{node.getRoleName()} {node.name!r}" + (
        f" — {node.description!r}" if node.description else "")


def print_tree(title, root):
    print(f"{title}:")
    for depth, node in walk(root):
        print("  " + "  " * depth + describe(node))


def find_app(registry, pid):
    desktop = registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def frames(app):
    return [app.getChildAtIndex(i) for i in range(app.childCount)]


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names and "press" not in names:
        raise Failure(f"{describe(node)} has no press action, only {names}")
    index = names.index("Press") if "Press" in names else names.index("press")
    action.doAction(index)


def tiles_of(main):
    """{name: (column, row, node)} of the board's tiles, from their descriptions."""
    found = {}
    for _, node in walk(main):
        if not role_is(node, "PUSH_BUTTON"):
            continue
        cell = CELL_PATTERN.match(node.description or "")
        if cell:
            found[node.name] = (int(cell.group(2)) - 1, int(cell.group(1)) - 1, node)
    return found


def path_for_blank(blank, target, avoid, side=4):
    """The cells the blank passes through from `blank` to `target`, never through `avoid`."""
    came = {blank: None}
    queue = deque([blank])
    while queue:
        cell = queue.popleft()
        if cell == target:
            break
        column, row = cell
        for step in ((column + 1, row), (column - 1, row), (column, row + 1), (column, row - 1)):
            if step not in came and step != avoid and all(0 <= v < side for v in step):
                came[step] = cell
                queue.append(step)
    path, cell = [], target
    while cell != blank:
        path.append(cell)
        cell = came[cell]
    return list(reversed(path))


class ReaderPlay:
    def __init__(self, session, bus, work, program):
        self.session, self.bus, self.work, self.program = session, bus, work, program
        self.process = None

    def start(self):
        run = os.path.join(self.work, "run")
        os.makedirs(run)
        copy = os.path.join(run, "tilewarp")
        shutil.copy2(self.program, copy)
        home = os.path.join(self.work, "home")
        runtime = os.path.join(self.work, "runtime")
        os.makedirs(home)
        os.makedirs(runtime, mode=0o700)
        env = dict(self.bus.env(), QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   HOME=home, XDG_RUNTIME_DIR=runtime, SDL_AUDIODRIVER="dummy")
        self.process = self.session.launch([copy], env, os.path.join(self.work, "program.log"))

    def main_frame(self, registry):
        def probe():
            if self.process.poll() is not None:
                raise Failure(f"the program ended early with status {self.process.returncode}")
            app = find_app(registry, self.process.pid)
            if app is None:
                return None
            return next((f for f in frames(app) if f is not None and f.name == MAIN_TITLE), None)
        return wait_until("the main window on the accessibility bus", probe, timeout=30)

    def play(self):
        import pyatspi
        self.start()
        registry = pyatspi.Registry
        main = self.main_frame(registry)
        app = main.parent
        # The solution notice stands over the solved board; its Ok is a button to press.
        notice_ok = wait_until("the solution notice's Ok", lambda: next(
            (node for frame in frames(app) if frame is not None and frame.name != MAIN_TITLE
             for _, node in walk(frame)
             if role_is(node, "PUSH_BUTTON") and node.name == "Ok"), None))
        print_tree("the solution notice as a reader reads it", notice_ok.parent)
        press(notice_ok)
        wait_until("the scrambled board", lambda: HOME_PATTERN.match(main.description or "")
                   and int(HOME_PATTERN.match(main.description).group(1)) < 15)

        print_tree("the main window as a reader reads it", main)
        self.check_controls(main)
        tiles = tiles_of(main)
        if sorted(tiles, key=int) != [str(n) for n in range(1, 16)]:
            raise Failure(f"the tiles read as {sorted(tiles)}, not 1 to 15")
        self.bring_blank_beside_seven(main)

        tiles = tiles_of(main)
        column, row, seven = tiles["7"]
        blank = self.blank_cell(tiles)
        before = self.session.screenshot()
        origin = self.board_origin()
        print(f"pressing tile 7 at row {row + 1}, column {column + 1}; the blank is at "
              f"row {blank[1] + 1}, column {blank[0] + 1}")
        press(seven)
        wanted = f"row {blank[1] + 1}, column {blank[0] + 1}"
        wait_until("tile 7's new cell in its description", lambda: seven.description == wanted)
        old_cell = (origin[0] + column * 100, origin[1] + row * 100, 100, 100)
        new_cell = (origin[0] + blank[0] * 100, origin[1] + blank[1] * 100, 100, 100)
        after = wait_until("tile 7 to move on the screen", lambda: self.moved(
            before, old_cell, new_cell))
        after.save_png(os.path.join(self.work, "after-press.png"))
        print(f"tile 7 now reads {describe(seven)}; the board reads {main.description!r}")

    def check_controls(self, main):
        nodes = [node for _, node in walk(main)]
        for role, name in (("TEXT", "Minutes"), ("TEXT", "Seconds"), ("PUSH_BUTTON", "New Bitmap"),
                           ("PUSH_BUTTON", "Reset Puzzle"), ("PUSH_BUTTON", "Exit"),
                           ("LABEL", "Min:"), ("LABEL", "Sec:")):
            if not any(role_is(node, role) and node.name == name for node in nodes):
                raise Failure(f"no {role.lower().replace('_', ' ')} named {name!r} in the main "
                              "window")

    @staticmethod
    def blank_cell(tiles):
        taken = {(c, r) for c, r, _ in tiles.values()}
        return next((c, r) for r in range(4) for c in range(4) if (c, r) not in taken)

    def bring_blank_beside_seven(self, main):
        tiles = tiles_of(main)
        column, row, _ = tiles["7"]
        blank = self.blank_cell(tiles)
        beside = [(column + dc, row + dr) for dc, dr in ((1, 0), (-1, 0), (0, 1), (0, -1))
                  if 0 <= column + dc < 4 and 0 <= row + dr < 4]
        target = min(beside, key=lambda c: abs(c[0] - blank[0]) + abs(c[1] - blank[1]))
        for cell in path_for_blank(blank, target, (column, row)):
            name = next(n for n, (c, r, _) in tiles_of(main).items() if (c, r) == cell)
            node = tiles_of(main)[name][2]
            press(node)
            wait_until(f"tile {name} to leave its cell", lambda: self.blank_cell(
                tiles_of(main)) == cell)

    def board_origin(self):
        windows = [w for w in self.session.visible_windows(self.process.pid)
                   if w.name() == MAIN_TITLE]
        if not windows:
            raise Failure("the main window is not on the screen")
        left, top, _, _ = windows[0].client()
        return left, top

    def moved(self, before, old_cell, new_cell):
        shot = self.session.screenshot()
        white = bytes((255, 255, 255)) * (old_cell[2] * old_cell[3])
        if shot.region(*old_cell) == white and shot.region(*new_cell) == before.region(*old_cell):
            return shot
        return None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--work-dir", required=True)
    args = parser.parse_args()

    missing = missing_reader_tools()
    if missing:
        return skip(f"the screen reader test needs {', '.join(missing)}")
    work = os.path.abspath(args.work_dir)
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    print(f"work folder {work}")
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("stopped by SIGTERM"))

    with XSession(work) as session:
        with SessionBus(work, session.env) as bus:
            # The reader's side of the bus: this process reads the tree through pyatspi.
            os.environ.update(DISPLAY=session.display, DBUS_SESSION_BUS_ADDRESS=bus.address)
            play = ReaderPlay(session, bus, work, os.path.abspath(args.program))
            try:
                play.play()
            except Failure as failure:
                print(f"FAILED: {failure}")
                session.screenshot().save_png(os.path.join(work, "failure.png"))
                print_log(work)
                return 1
            finally:
                session.stop()
    print("passed: the tree was read, tile 7 found by its name, pressed and seen to move")
    return 0


def print_log(work):
    path = os.path.join(work, "program.log")
    if os.path.exists(path):
        with open(path, errors="replace") as log:
            text = log.read()[-4000:]
        if text:
            print("the program's output:\n" + text)


if __name__ == "__main__":
    sys.exit(main())
