#!/usr/bin/env python3
# Measures Tilewarp beside a minimal Qt Widgets window on a private Xvfb display without a
# window manager: start-up to the painted window, peak memory, CPU and wake-ups while idle,
# and the time from a real click to the changed pixels. Prints medians and ratios.
#
# The screen is read and the clicks are sent by a small X client of its own (Xlib and XTest
# through ctypes): a screenshot tool would take tens of milliseconds per look, which is the
# size of what is measured.
import argparse
import ctypes
import glob
import os
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from layout import NOTICE_BARS, centre, pixels  # noqa: E402
from xsession import XSession  # noqa: E402

# Both windows stand at (312, 0): the game puts itself there on a 1024-pixel screen and the
# minimal window is told to. The board, or the 4 x 4 buttons, fill 400 x 400 pixels.
BOARD = (312, 0, 400, 400)
# The two bottom-right cells: a tile of the game slides between them (the scramble always
# leaves the bottom-right cell free); the minimal window's button 15 lies in the left one.
CLICK_REGION = (512, 300, 200, 100)
CLICK_LEFT = (562, 350)
CLICK_RIGHT = (662, 350)
AWAY = (1000, 740)
# The solution notice's Ok, on the bar below the top of the screen, in from the main window.
OK_IN_BAR = centre(NOTICE_BARS.kSolutionOkButton)
NOTICE_OK = (312 + pixels(NOTICE_BARS.kSideInsetTwips) + OK_IN_BAR[0],
             NOTICE_BARS.kTopPixels + OK_IN_BAR[1])
# The Ok button itself, where the bar is seen to have come.
NOTICE_OK_REGION = (312 + pixels(NOTICE_BARS.kSideInsetTwips) +
                    pixels(NOTICE_BARS.kSolutionOkButton.left),
                    NOTICE_BARS.kTopPixels + pixels(NOTICE_BARS.kSolutionOkButton.top),
                    pixels(NOTICE_BARS.kSolutionOkButton.width),
                    pixels(NOTICE_BARS.kSolutionOkButton.height))


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int)]


class XClient:
    def __init__(self, display):
        self.xlib = ctypes.CDLL("libX11.so.6")
        self.xtst = ctypes.CDLL("libXtst.so.6")
        self.xlib.XOpenDisplay.restype = ctypes.c_void_p
        self.xlib.XDefaultRootWindow.restype = ctypes.c_ulong
        self.xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.xlib.XGetImage.restype = ctypes.POINTER(XImage)
        self.xlib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                        ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                                        ctypes.c_ulong, ctypes.c_int]
        self.xlib.XDestroyImage.argtypes = [ctypes.POINTER(XImage)]
        self.xlib.XFlush.argtypes = [ctypes.c_void_p]
        self.xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                                   ctypes.c_int, ctypes.c_ulong]
        self.xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint,
                                                   ctypes.c_int, ctypes.c_ulong]
        self.display = self.xlib.XOpenDisplay(display.encode())
        if not self.display:
            raise RuntimeError(f"cannot open display {display}")
        self.root = self.xlib.XDefaultRootWindow(self.display)

    def grab(self, region):
        x, y, w, h = region
        ZPIXMAP, ALL_PLANES = 2, 0xFFFFFFFF
        image = self.xlib.XGetImage(self.display, self.root, x, y, w, h, ALL_PLANES, ZPIXMAP)
        data = ctypes.string_at(image.contents.data, image.contents.bytes_per_line * h)
        self.xlib.XDestroyImage(image)
        return data

    def move_pointer(self, point):
        self.xtst.XTestFakeMotionEvent(self.display, -1, point[0], point[1], 0)
        self.xlib.XFlush(self.display)

    def click(self, point):
        self.xtst.XTestFakeMotionEvent(self.display, -1, point[0], point[1], 0)
        self.xtst.XTestFakeButtonEvent(self.display, 1, True, 0)
        self.xtst.XTestFakeButtonEvent(self.display, 1, False, 0)
        self.xlib.XFlush(self.display)


def poll(what, probe, timeout=20.0):
    """Polls as fast as a probe allows; returns the time at which probe() first held."""
    deadline = time.perf_counter() + timeout
    while True:
        if probe():
            return time.perf_counter()
        if time.perf_counter() > deadline:
            raise RuntimeError(f"timed out waiting for {what}")
        time.sleep(0.0005)


def settled(client, region, quiet=0.3):
    """The region's pixels once they have stayed the same for `quiet` seconds."""
    last, since = client.grab(region), time.perf_counter()
    while time.perf_counter() - since < quiet:
        time.sleep(0.01)
        now = client.grab(region)
        if now != last:
            last, since = now, time.perf_counter()
    return last


def cpu_ns(pid):
    """CPU time of all the process's threads so far, in nanoseconds (from the scheduler)."""
    total = 0
    for schedstat in glob.glob(f"/proc/{pid}/task/*/schedstat"):
        with open(schedstat) as f:
            total += int(f.read().split()[0])
    return total


def cpu_ticks(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])


def context_switches(pid):
    total = 0
    for status in glob.glob(f"/proc/{pid}/task/*/status"):
        with open(status) as f:
            for line in f:
                if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                    total += int(line.split()[1])
    return total


def peak_rss_kib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    raise RuntimeError("no VmHWM")


class Subject:
    """One of the two programs, with the pixels of its painted window once known."""

    def __init__(self, name, argv, is_game):
        self.name, self.argv, self.is_game = name, argv, is_game
        self.painted = None
        self.notice_painted = None
        self.results = {figure: [] for figure in ("start-up ms", "start-up CPU ms",
                                                   "peak RSS MiB", "idle CPU ms",
                                                   "idle wake-ups", "click ms")}


def run_once(subject, client, env, empty, idle_seconds, clicks, record=True):
    # A pointer left over a button would start the next window with that button lit.
    client.move_pointer(AWAY)
    started = time.perf_counter()
    process = subprocess.Popen(subject.argv, env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        if subject.painted is None:
            poll("the window", lambda: client.grab(BOARD) != empty)
            subject.painted = settled(client, BOARD, quiet=1.0)
        painted_at = poll("the painted window", lambda: client.grab(BOARD) == subject.painted)
        start_cpu = cpu_ns(process.pid)
        if subject.is_game:
            # The notice comes just after the board: a click before it would miss its Ok.
            if subject.notice_painted is None:
                subject.notice_painted = settled(client, NOTICE_OK_REGION, quiet=1.0)
            poll("the notice", lambda: client.grab(NOTICE_OK_REGION) == subject.notice_painted)
            client.click(NOTICE_OK)
            poll("the scramble", lambda: client.grab(BOARD) != subject.painted)
        settled(client, BOARD)

        ticks, switches = cpu_ticks(process.pid), context_switches(process.pid)
        time.sleep(idle_seconds)
        idle_ticks = cpu_ticks(process.pid) - ticks
        idle_switches = context_switches(process.pid) - switches

        latencies = []
        for number in range(clicks):
            before = client.grab(CLICK_REGION)
            # The game's tile goes right into the free cell and then back; the minimal
            # window's button turns over and back.
            target = CLICK_RIGHT if subject.is_game and number % 2 else CLICK_LEFT
            sent = time.perf_counter()
            client.click(target)
            changed = poll("the click's change", lambda: client.grab(CLICK_REGION) != before)
            latencies.append((changed - sent) * 1000)
            settled(client, CLICK_REGION, quiet=0.1)
        peak = peak_rss_kib(process.pid)
    finally:
        process.terminate()
        process.wait()
    poll("the window to close", lambda: client.grab(BOARD) == empty)
    if record:
        results = subject.results
        results["start-up ms"].append((painted_at - started) * 1000)
        results["start-up CPU ms"].append(start_cpu / 1e6)
        results["peak RSS MiB"].append(peak / 1024)
        results["idle CPU ms"].append(idle_ticks * 1000 / os.sysconf("SC_CLK_TCK"))
        results["idle wake-ups"].append(idle_switches)
        results["click ms"].append(statistics.median(latencies))


def report(game, minimal, runs, idle_seconds):
    print(f"\nmedians of {runs} alternating runs; idle figures over {idle_seconds:g} s\n")
    print(f"{'figure':<16}{'tilewarp':>12}{'minimal':>12}{'ratio':>9}{'difference':>12}"
          f"   range tilewarp / minimal")
    for figure in game.results:
        ours, theirs = game.results[figure], minimal.results[figure]
        a, b = statistics.median(ours), statistics.median(theirs)
        ratio = f"{a / b:.2f}" if b else "-"
        print(f"{figure:<16}{a:>12.2f}{b:>12.2f}{ratio:>9}{a - b:>+12.2f}   "
              f"{min(ours):.1f}-{max(ours):.1f} / {min(theirs):.1f}-{max(theirs):.1f}")
    g, m = ({k: statistics.median(v) for k, v in s.results.items()} for s in (game, minimal))
    print("\ntargets")
    print(f"  start-up <= 1.1 x minimal: {g['start-up ms'] / m['start-up ms']:.2f} x")
    print(f"  peak memory <= minimal + 8 MiB: {g['peak RSS MiB'] - m['peak RSS MiB']:+.1f} MiB")
    per_second = {name: (s["idle wake-ups"] / idle_seconds, s["idle CPU ms"] / idle_seconds)
                  for name, s in (("tilewarp", g), ("minimal", m))}
    print("  idle: nothing beyond the one-second tick: "
          "{:.1f} wake-ups and {:.2f} ms CPU per second (minimal {:.1f} and {:.2f})".format(
              *per_second["tilewarp"], *per_second["minimal"]))
    print(f"  click to changed board <= 1.5 x minimal: {g['click ms'] / m['click ms']:.2f} x")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", required=True)
    parser.add_argument("--minimal", required=True)
    parser.add_argument("--work-dir", required=True)
    parser.add_argument("--runs", type=int, default=9)
    parser.add_argument("--idle-seconds", type=float, default=10)
    parser.add_argument("--clicks", type=int, default=10)
    args = parser.parse_args()

    work = os.path.abspath(args.work_dir)
    os.makedirs(work, exist_ok=True)
    home = os.path.join(work, "home")
    runtime = os.path.join(work, "runtime")
    for folder in (home, runtime):
        os.makedirs(folder, exist_ok=True)
    os.chmod(runtime, 0o700)
    with XSession(work, window_manager=False) as session:
        # SDL knows no audio driver of this name, so the game plays no sound and a move
        # returns as soon as it is painted, as on a machine without a sound device.
        env = dict(session.env, QT_QPA_PLATFORM="xcb", HOME=home, XDG_RUNTIME_DIR=runtime,
                   XDG_DATA_HOME=os.path.join(home, "data"), SDL_AUDIODRIVER="none")
        client = XClient(session.display)
        empty = client.grab(BOARD)
        game = Subject("tilewarp", [args.game], is_game=True)
        minimal = Subject("minimal", [args.minimal], is_game=False)
        for subject in (game, minimal):
            print(f"warming up {subject.name}")
            run_once(subject, client, env, empty, 0, 2, record=False)
        for run in range(args.runs):
            for subject in (game, minimal) if run % 2 == 0 else (minimal, game):
                run_once(subject, client, env, empty, args.idle_seconds, args.clicks)
            print(f"run {run + 1} of {args.runs}: tilewarp start-up "
                  f"{game.results['start-up ms'][-1]:.1f} ms, minimal "
                  f"{minimal.results['start-up ms'][-1]:.1f} ms")
    report(game, minimal, args.runs, args.idle_seconds)


if __name__ == "__main__":
    main()
