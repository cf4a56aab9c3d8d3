#!/usr/bin/env python3
# The best-times warning on an X screen whose only output has no mode, as on a headless or VNC
# server or with the only monitor off: the game starts on Xvfb with its output turned off by
# xrandr, a game is solved with real clicks, and the best-times file is read-only. The warning
# that the time was not kept must come to the screen over the table, at a size that shows its
# message, and the file must keep what it held.
#
# --program PATH   the built program; it runs from a scratch copy, with its best times beside it
import argparse
import os
import shutil
import signal
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import run_e2e  # noqa: E402
from layout import TOP_FIVE  # noqa: E402
from skipping import skip  # noqa: E402
from xsession import Failure, XSession, missing_tools, wait_until  # noqa: E402

WARNING_TITLE = "Tilewarp"
BEST_TIMES = b"[Numbers]\r\n1=30000\r\nName1=Old\r\n"


def turn_off_the_only_output(session):
    """Leaves the screen with no mode: its one output connected, and dark."""
    outputs = [line.split()[0] for line in session.run(["xrandr"]).splitlines()
               if " connected" in line]
    if len(outputs) != 1:
        raise Failure(f"the X server has the outputs {outputs}, not one")
    session.run(["xrandr", "--output", outputs[0], "--off"], check=False)
    listing = session.run(["xrandr"])
    if "*" in listing:
        raise Failure(f"the output still has a mode:\n{listing}")
    print(f"output {outputs[0]} turned off:\n{listing}")


def expect_the_warning_over_the_table(play):
    left, top, width, _ = play.main.outer()
    table = play.wait_window("the top-five table", (left, top, width, TOP_FIVE.kOuterHeightPixels),
                             run_e2e.TABLE_TITLE)
    try:
        warning = wait_until("the best-times warning on the screen",
                             lambda: (play.windows(WARNING_TITLE) or [None])[0])
    except Failure as failure:
        raise Failure(f"{failure}; the program's windows:\n"
                      f"{play.session.describe_windows(play.process.pid)}") from None
    x, y, w, h = warning.client()
    print(f"  the warning stands at {warning.outer()}, its inside {w} x {h}")
    shot = play.settled(warning.outer())
    play.save(shot, "warning-on-a-screen-without-mode")
    if w < 200 or h < 60 or shot.ink(x, y, w, h) < 200:
        raise Failure(f"the warning is {w} x {h} and shows no message")
    if min(x, y) < 0:
        raise Failure(f"the warning's inside stands at ({x}, {y}), beyond the screen's edge")
    t_left, t_top, t_width, t_height = table.outer()
    centre = (x + w // 2, y + h // 2)
    if not (t_left <= centre[0] < t_left + t_width and t_top <= centre[1] < t_top + t_height):
        raise Failure(f"the warning's middle {centre} is not over the table {table.outer()}")
    play.session.run(["xdotool", "key", "--clearmodifiers", "Return"])
    play.wait_gone("the best-times warning", warning)
    expect_mapped_once(play, warning)
    play.click_in(table, run_e2e.TABLE_OK)
    play.wait_gone("the top-five table", table)


def expect_mapped_once(play, warning):
    """The warning stood on the screen from its showing until the player's Ok: a box that the
    game takes off the screen meanwhile may never come back. openbox takes a window up each
    time it is mapped."""
    with open(play.session.openbox_log, errors="replace") as log:
        taken_up = log.read().count(f"Managing window: {warning.wid:#x}\n")
    if taken_up != 1:
        raise Failure(f"the warning was mapped {taken_up} times while it stood")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--source-dir", required=True)
    parser.add_argument("--work-dir", required=True)
    args = parser.parse_args()
    args.window_shot = None
    missing = missing_tools(["openbox", "xrandr"])
    if missing:
        return skip(f"the test needs {', '.join(missing)}")
    work = os.path.abspath(args.work_dir)
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("stopped by SIGTERM"))
    layout = run_e2e.prepare_build_copy(args, work)
    best_times = os.path.join(layout.best_times, "tilewarp.INI")
    with open(best_times, "wb") as out:
        out.write(BEST_TIMES)
    os.chmod(best_times, 0o444)

    with XSession(work) as session:
        play = run_e2e.Play(args, session, work, layout)
        try:
            turn_off_the_only_output(session)
            play.start(sound_in_real_time=False)
            # A screen of no size gives the game no place to centre its window on: it stands
            # where the window manager keeps it, by the time the notice bar opens over it.
            main = wait_until("the main window", lambda: (play.windows(run_e2e.MAIN_TITLE) or
                                                          [None])[0])
            wait_until("the solution notice", lambda: [
                w for w in play.windows() if w.name() != run_e2e.MAIN_TITLE])
            run_e2e.MAIN_OUTER = main.outer()
            play.start_up()
            play.solve(play.start_index)
            play.congratulations(first=False)
            play.name_entry(first=False)
            expect_the_warning_over_the_table(play)
            with open(best_times, "rb") as kept:
                if kept.read() != BEST_TIMES:
                    raise Failure("the read-only best-times file changed")
            play.exit_game()
        except Failure as failure:
            print(f"FAILED: {failure}")
            session.screenshot().save_png(os.path.join(play.shots_dir, "failure.png"))
            run_e2e.print_log(work)
            return 1
    print(f"passed: {play.shot_count} screenshots in {play.shots_dir}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
