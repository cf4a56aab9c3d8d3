# A private X display for driving a program with real input: Xvfb, an optional window manager,
# window lookup by xdotool and xwininfo, screenshots through ImageMagick's import.
import ctypes
import os
import re
import shlex
import shutil
import signal
import struct
import subprocess
import time
import zlib

SCREEN_WIDTH = 1024
SCREEN_HEIGHT = 768
TOOLS = ("Xvfb", "xdotool", "xset", "xwininfo", "xprop", "import")


class Failure(Exception):
    """A check of the program's behaviour failed."""


def missing_tools(extra=()):
    return [tool for tool in TOOLS + tuple(extra) if shutil.which(tool) is None]


def _die_with_parent():
    # Whatever happens to the test (even SIGKILL from a timeout), its X server and the program
    # under test must not outlive it.
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL("libc.so.6", use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGKILL)


def read_line(fd, failure):
    """Reads one line a starting server writes to the pipe end `fd`, then closes it; raises
    Failure(failure) when the server ends first."""
    line = b""
    while not line.endswith(b"\n"):
        part = os.read(fd, 256)
        if not part:
            raise Failure(failure)
        line += part
    os.close(fd)
    return line.decode().strip()


def thread_stacks(process):
    """What a program that is late is doing: whether it still runs, and where each of its
    threads stands (through gdb, when it is installed), for the failure's report."""
    if process.poll() is not None:
        return f"the program ended with status {process.returncode}"
    if shutil.which("gdb") is None:
        return "the program still runs (no gdb for its threads' stacks)"
    result = subprocess.run(["gdb", "-p", str(process.pid), "-batch", "-nx",
                             "-ex", "thread apply all bt"],
                            capture_output=True, text=True, timeout=120, check=False)
    stacks = [line for line in result.stdout.splitlines()
              if line.startswith(("Thread ", "#"))]
    return "the program still runs; its threads:\n" + "\n".join(stacks[-200:])


def wait_until(what, probe, timeout=20.0, interval=0.05):
    """Polls probe() until it returns something truthy; fails with `what` after timeout."""
    deadline = time.monotonic() + timeout
    last = None
    while True:
        last = probe()
        if last:
            return last
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {timeout:.0f} s waiting for {what}")
        time.sleep(interval)


class Shot:
    """A screenshot: 8-bit RGB pixels, row by row."""

    def __init__(self, width, height, pixels):
        self.width, self.height, self.pixels = width, height, pixels

    @staticmethod
    def from_ppm(data):
        match = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", data)
        if not match or match.group(3) != b"255":
            raise Failure("import did not give an 8-bit PPM picture")
        width, height = int(match.group(1)), int(match.group(2))
        pixels = data[match.end():match.end() + width * height * 3]
        return Shot(width, height, pixels)

    @staticmethod
    def from_bmp(data):
        """An uncompressed Windows bitmap of 4, 8 or 24 bits per pixel."""
        offset, = struct.unpack_from("<I", data, 10)
        header_size, width, height, _, bits, compression = struct.unpack_from("<IiiHHI", data, 14)
        if data[:2] != b"BM" or compression != 0 or bits not in (4, 8, 24):
            raise Failure(f"unsupported bitmap: {bits} bits per pixel, compression {compression}")
        # Palette entries and 24-bit pixels are stored blue first.
        palette = [bytes((data[i + 2], data[i + 1], data[i]))
                   for i in range(14 + header_size, offset, 4)]
        stride = (width * bits + 31) // 32 * 4
        rows = []
        for row in range(abs(height)):
            stored = row if height < 0 else abs(height) - 1 - row
            line = data[offset + stored * stride:offset + (stored + 1) * stride]
            if bits == 24:
                rows.append(b"".join(bytes((line[i + 2], line[i + 1], line[i]))
                                     for i in range(0, width * 3, 3)))
                continue
            if bits == 4:
                indices = [line[i // 2] >> 4 if i % 2 == 0 else line[i // 2] & 15
                           for i in range(width)]
            else:
                indices = line[:width]
            rows.append(b"".join(palette[index] for index in indices))
        return Shot(width, abs(height), b"".join(rows))

    def region(self, x, y, w, h):
        """The pixels of a rectangle as bytes, for exact comparisons."""
        x, y, w, h = int(x), int(y), int(w), int(h)
        rows = []
        for row in range(y, y + h):
            start = (row * self.width + x) * 3
            rows.append(self.pixels[start:start + w * 3])
        return b"".join(rows)

    def crop(self, x, y, w, h):
        return Shot(w, h, self.region(x, y, w, h))

    def pixel(self, x, y):
        start = (int(y) * self.width + int(x)) * 3
        return tuple(self.pixels[start:start + 3])

    def ink(self, x, y, w, h):
        """How many pixels of a rectangle differ from its commonest colour (text shows as ink)."""
        data = self.region(x, y, w, h)
        colours = {}
        for i in range(0, len(data), 3):
            colour = data[i:i + 3]
            colours[colour] = colours.get(colour, 0) + 1
        return len(data) // 3 - max(colours.values()) if colours else 0

    def save_png(self, path):
        raw = b"".join(b"\x00" + self.pixels[row * self.width * 3:(row + 1) * self.width * 3]
                       for row in range(self.height))

        def chunk(kind, body):
            return (struct.pack(">I", len(body)) + kind + body +
                    struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        with open(path, "wb") as out:
            out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                      chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


class Window:
    def __init__(self, session, wid):
        self.session, self.wid = session, wid

    def _info(self, wid):
        return self.session.run(["xwininfo", "-id", str(wid)])

    @staticmethod
    def _field(info, name):
        match = re.search(rf"{name}:\s+(-?\d+)", info)
        return int(match.group(1)) if match else None

    def client(self):
        """(left, top, width, height) of the window's inside, on the screen."""
        info = self._info(self.wid)
        return tuple(self._field(info, name) for name in
                     ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))

    def outer(self):
        """(left, top, width, height) with the window manager's frame, if any."""
        # The frame is the ancestor that is a child of the root; xdotool misreports it.
        wid = str(self.wid)
        while True:
            tree = self.session.run(["xwininfo", "-children", "-id", wid])
            root = re.search(r"Root window id: (0x[0-9a-f]+)", tree).group(1)
            parent = re.search(r"Parent window id: (0x[0-9a-f]+)", tree).group(1)
            if parent == root:
                break
            wid = parent
        info = self._info(wid)
        return tuple(self._field(info, name) for name in
                     ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))

    def name(self):
        return self.session.run(["xdotool", "getwindowname", str(self.wid)], check=False).strip()


class XSession:
    """Xvfb on a free display number, with or without openbox, stopped by process id."""

    def __init__(self, work_dir, window_manager=True):
        self.work_dir = work_dir
        self.window_manager = window_manager
        self.processes = []
        self.display = None
        self.env = None
        self.openbox = None
        self.openbox_log = None

    def __enter__(self):
        self.start()
        return self

    def __exit__(self, *exc):
        self.stop()

    def start(self):
        log = open(os.path.join(self.work_dir, "xvfb.log"), "wb")
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-nolisten", "tcp", "-noreset",
             "-screen", "0", f"{SCREEN_WIDTH}x{SCREEN_HEIGHT}x24"],
            pass_fds=(write_end,), stdout=log, stderr=subprocess.STDOUT,
            preexec_fn=_die_with_parent)
        self.processes.append(xvfb)
        os.close(write_end)
        # Xvfb writes its display number once it takes connections.
        self.display = ":" + read_line(read_end, "Xvfb ended before it took connections; "
                                                 "see xvfb.log")
        self.env = dict(os.environ, DISPLAY=self.display)
        self.env.pop("WAYLAND_DISPLAY", None)
        # The tests press keys through xdotool, which holds each down between two requests:
        # on a busy machine that may outlast the server's repeat delay, and the repeated key
        # (a second Return) lands in the window that the first one opened.
        subprocess.run(["xset", "r", "off"], env=self.env, check=True)
        if self.window_manager:
            self.start_openbox()

    def start_openbox(self, wait=True):
        """openbox, logging what it does with every window (openbox.log). It has started once
        it has run its start-up command, after managing the windows already on the screen:
        a window asked for earlier, while openbox still reads its configuration, is left in
        openbox 3.6's own event queue until another event wakes it. (The game asks again,
        platform::askAgainToBeMapped; the tests that are not about that do not lean on it.)"""
        home = os.path.join(self.work_dir, "openbox-home")
        os.makedirs(home, exist_ok=True)
        env = dict(self.env, HOME=home, XDG_CONFIG_HOME=home)
        self.openbox_ready = os.path.join(self.work_dir, "openbox-started")
        if os.path.exists(self.openbox_ready):
            os.remove(self.openbox_ready)
        self.openbox_log = os.path.join(self.work_dir, "openbox.log")
        log = open(self.openbox_log, "wb")
        self.openbox = subprocess.Popen(
            ["openbox", "--debug", "--startup", shlex.join(["touch", self.openbox_ready])],
            env=env, stdout=log, stderr=subprocess.STDOUT, preexec_fn=_die_with_parent)
        self.processes.append(self.openbox)
        if wait:
            self.wait_for_openbox()

    def wait_for_openbox(self):
        """Waits until openbox has finished starting (again, after a restart)."""
        def started():
            if self.openbox.poll() is not None:
                raise Failure(f"openbox ended at its start with status "
                              f"{self.openbox.returncode}; see {self.openbox_log}")
            return os.path.exists(self.openbox_ready)
        wait_until("openbox to finish starting", started)

    def launch(self, argv, env, log_path, cwd=None):
        log = open(log_path, "wb")
        process = subprocess.Popen(argv, env=env, cwd=cwd, stdout=log, stderr=subprocess.STDOUT,
                                   preexec_fn=_die_with_parent)
        self.processes.append(process)
        return process

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        self.processes.clear()

    def run(self, argv, check=True):
        result = subprocess.run(argv, env=self.env, capture_output=True, text=True)
        if check and result.returncode != 0:
            raise Failure(f"{' '.join(argv)} failed: {result.stderr.strip()}")
        return result.stdout

    def visible_windows(self, pid):
        out = self.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)], check=False)
        return [Window(self, int(wid)) for wid in out.split()]

    def describe_windows(self, pid):
        """Every window of the program, mapped or not, with what the window manager and the
        program have said of it: whether it was asked to be mapped (Qt writes WM_NORMAL_HINTS
        and WM_TRANSIENT_FOR only as it maps a window), whether a window manager took it up
        (WM_STATE, a frame as its parent), and whether the servers still run."""
        lines = []
        out = self.run(["xdotool", "search", "--pid", str(pid)], check=False)
        for wid in out.split():
            info = self.run(["xwininfo", "-id", wid], check=False)
            state = re.search(r"Map State: (\w+)", info)
            size = re.search(r"-geometry (\S+)", info)
            tree = self.run(["xwininfo", "-id", wid, "-children"], check=False)
            parent = re.search(r"Parent window id: (\S+ ?[^\n]*)", tree)
            props = self.run(["xprop", "-id", wid, "WM_NAME", "WM_STATE", "WM_TRANSIENT_FOR",
                              "WM_NORMAL_HINTS", "_NET_WM_STATE", "WM_HINTS"], check=False)
            lines.append(f"  {int(wid):#x} {state and state.group(1)}, geometry "
                         f"{size and size.group(1)}, parent {parent and parent.group(1)}\n    " +
                         "\n    ".join(props.strip().splitlines()))
        ended = [" ".join(p.args[:1]) for p in self.processes if p.poll() is not None]
        return ("\n".join(lines or ["  (the program has no window)"]) +
                f"\n  session processes ended: {', '.join(ended) or 'none'}" +
                self.openbox_log_tail())

    def openbox_log_tail(self, lines=40):
        """The end of openbox's log: what it last did with each window."""
        if not self.openbox_log or not os.path.exists(self.openbox_log):
            return ""
        with open(self.openbox_log, errors="replace") as log:
            tail = [line for line in log.read().splitlines() if line.strip()][-lines:]
        return f"\n  the end of {self.openbox_log}:\n    " + "\n    ".join(tail)

    def screenshot(self):
        data = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"],
                              env=self.env, capture_output=True, check=True).stdout
        return Shot.from_ppm(data)

    def click(self, x, y, sync=True):
        """A left click at (x, y). Without sync it does not wait to see the pointer arrive:
        the X server still takes the move before the click."""
        move = ["mousemove"] + (["--sync"] if sync else []) + [str(int(x)), str(int(y))]
        self.run(["xdotool"] + move + ["click", "1"])

    def click_burst(self, points):
        """Left clicks at each (x, y), all taken by the X server while it serves no other
        client: every click goes to the window under it as the screen stands now, whatever a
        program does with the first ones. (xdotool sends them one by one, and on a busy machine
        a window the program maps meanwhile can take a later click.)"""
        x11 = ctypes.CDLL("libX11.so.6")
        xtst = ctypes.CDLL("libXtst.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        for function in (x11.XGrabServer, x11.XUngrabServer, x11.XCloseDisplay):
            function.argtypes = [ctypes.c_void_p]
        x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                              ctypes.c_int, ctypes.c_ulong]
        xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                              ctypes.c_ulong]
        display = x11.XOpenDisplay(self.display.encode())
        if not display:
            raise Failure(f"cannot open the display {self.display}")
        try:
            x11.XGrabServer(display)
            for x, y in points:
                xtst.XTestFakeMotionEvent(display, -1, int(x), int(y), 0)
                xtst.XTestFakeButtonEvent(display, 1, 1, 0)
                xtst.XTestFakeButtonEvent(display, 1, 0, 0)
            x11.XUngrabServer(display)
            x11.XSync(display, 0)
        finally:
            x11.XCloseDisplay(display)

    def window_manager_caught_up(self):
        """Returns once the window manager has handled everything that reached it before: it
        handles its events in order, and answers a frame-extents request for a window of our
        own by setting _NET_FRAME_EXTENTS on it."""
        x11 = ctypes.CDLL("libX11.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XDefaultRootWindow.restype = ctypes.c_ulong
        x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x11.XCreateSimpleWindow.restype = ctypes.c_ulong
        x11.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + \
            [ctypes.c_int] * 2 + [ctypes.c_uint] * 3 + [ctypes.c_ulong] * 2
        x11.XInternAtom.restype = ctypes.c_ulong
        x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                   ctypes.c_void_p]
        x11.XDestroyWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        for function in (x11.XFlush, x11.XCloseDisplay):
            function.argtypes = [ctypes.c_void_p]

        class ClientMessage(ctypes.Structure):
            _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                        ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                        ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                        ("format", ctypes.c_int), ("data", ctypes.c_long * 5),
                        ("padding", ctypes.c_long * 12)]  # an XEvent is 24 longs

        display = x11.XOpenDisplay(self.display.encode())
        if not display:
            raise Failure(f"cannot open the display {self.display}")
        try:
            root = x11.XDefaultRootWindow(display)
            probe = x11.XCreateSimpleWindow(display, root, 0, 0, 1, 1, 0, 0, 0)
            request = ClientMessage(type=33, window=probe, format=32, message_type=x11.XInternAtom(
                display, b"_NET_REQUEST_FRAME_EXTENTS", 0))
            substructure_redirect_and_notify = (1 << 20) | (1 << 19)
            x11.XSendEvent(display, root, 0, substructure_redirect_and_notify,
                           ctypes.byref(request))
            x11.XFlush(display)
            wait_until("the window manager to answer a frame-extents request",
                       lambda: "=" in self.run(["xprop", "-id", str(probe),
                                                "_NET_FRAME_EXTENTS"], check=False))
            x11.XDestroyWindow(display, probe)
        finally:
            x11.XCloseDisplay(display)

    def type_text(self, text):
        self.run(["xdotool", "type", "--delay", "30", text])
