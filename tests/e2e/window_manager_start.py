#!/usr/bin/env python3
# The game's windows come to the screen when the window manager has left their map requests
# unanswered: openbox 3.6 reads the requests made while it is still starting into a queue of
# its own and then sleeps until some other event reaches it, and openbox restarting (SIGUSR1,
# `openbox --restart`) drops the requests it holds. Each case holds openbox at that point on
# purpose while the game asks for its windows: openbox reading its configuration from a pipe
# that is written only then, or openbox stopped and then restarted.
#
# --program PATH    the built program; it runs from a scratch copy
# --work-dir DIR    scratch folder (removed first)
#
# Missing tools skip the test (exit 77), except under CI=true, where they fail it.
import argparse
import os
import shutil
import signal
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from skipping import skip  # noqa: E402
from xsession import Failure, XSession, missing_tools, wait_until  # noqa: E402

MAIN_TITLE = "Tilewarp for Windows95"
SYSTEM_CONFIG = "/etc/xdg/openbox/rc.xml"
MINIMAL_CONFIG = '<?xml version="1.0"?>\n<openbox_config xmlns="http://openbox.org/3.4/rc"/>\n'


class Case:
    def __init__(self, session, work, program):
        self.session, self.work, self.program = session, work, program
        self.process = None

    def start_game(self):
        os.makedirs(os.path.join(self.work, "home"))
        copy = os.path.join(self.work, "tilewarp")
        shutil.copy2(self.program, copy)
        env = dict(self.session.env, QT_QPA_PLATFORM="xcb", HOME=os.path.join(self.work, "home"),
                   XDG_RUNTIME_DIR=self.work, SDL_AUDIODRIVER="dummy")
        self.process = self.session.launch([copy], env, os.path.join(self.work, "program.log"))

    def asked_for(self):
        """The game's windows that Qt has asked to be mapped: it writes WM_NORMAL_HINTS as it
        maps a window."""
        if self.process.poll() is not None:
            raise Failure(f"the program ended early with status {self.process.returncode}")
        out = self.session.run(["xdotool", "search", "--pid", str(self.process.pid)],
                               check=False)
        return [wid for wid in out.split() if "program specified minimum size" in
                self.session.run(["xprop", "-id", wid, "WM_NORMAL_HINTS"], check=False)]

    def wait_until_both_asked_for(self):
        """The main window and the solution notice over it (shown once the main window is
        painted, or after half a second without)."""
        wait_until("the game to ask for its main window and its notice",
                   lambda: len(self.asked_for()) >= 2)

    def expect_on_screen(self):
        def shown():
            if self.process.poll() is not None:
                raise Failure(f"the program ended with status {self.process.returncode}")
            return self.session.run(["xdotool", "search", "--onlyvisible", "--pid",
                                     str(self.process.pid), "--name", MAIN_TITLE],
                                    check=False).split()
        try:
            wait_until("the main window on the screen", shown, timeout=10)
        except Failure as failure:
            raise Failure(f"{failure}; the program's windows:\n"
                          f"{self.session.describe_windows(self.process.pid)}") from None


def openbox_still_starting(session, work, program):
    """openbox has taken the screen but still reads its configuration while the game starts."""
    config = os.path.join(work, "openbox-home", "openbox")
    os.makedirs(config)
    os.mkfifo(os.path.join(config, "rc.xml"))
    session.start_openbox(wait=False)
    wait_until("openbox to take the screen", lambda: "window id #" in session.run(
        ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], check=False))
    case = Case(session, work, program)
    case.start_game()
    case.wait_until_both_asked_for()
    with open(os.path.join(config, "rc.xml"), "w") as pipe:
        if os.path.exists(SYSTEM_CONFIG):
            with open(SYSTEM_CONFIG) as system:
                pipe.write(system.read())
        else:
            pipe.write(MINIMAL_CONFIG)
    session.wait_for_openbox()
    case.expect_on_screen()


def openbox_restarting(session, work, program):
    """openbox restarts in place while the game's map requests wait for it."""
    session.start_openbox()
    session.openbox.send_signal(signal.SIGSTOP)
    case = Case(session, work, program)
    try:
        case.start_game()
        case.wait_until_both_asked_for()
        # Taken before the waiting X events once it runs again: it restarts without them.
        # (The restarted openbox runs no start-up command: there is nothing to wait for.)
        session.openbox.send_signal(signal.SIGUSR1)
    finally:
        session.openbox.send_signal(signal.SIGCONT)
    case.expect_on_screen()


CASES = {"openbox still starting": openbox_still_starting,
         "openbox restarting": openbox_restarting}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--work-dir", required=True)
    args = parser.parse_args()
    missing = missing_tools(["openbox"])
    if missing:
        return skip(f"the window-manager start test needs {', '.join(missing)}")
    work = os.path.abspath(args.work_dir)
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("stopped by SIGTERM"))
    failures = []
    for number, (name, run) in enumerate(CASES.items(), start=1):
        case_work = os.path.join(work, f"{number}-{name.replace(' ', '-')}")
        os.makedirs(case_work)
        print(f"== {name}")
        with XSession(case_work, window_manager=False) as session:
            try:
                run(session, case_work, os.path.abspath(args.program))
                print(f"passed: {name}")
            except Failure as failure:
                print(f"FAILED: {name}: {failure}")
                failures.append(name)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
