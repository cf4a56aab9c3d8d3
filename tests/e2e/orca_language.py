#!/usr/bin/env python3
# The game and the real Orca on a German desktop (LANG=de_DE.UTF-8, the locale made for the
# test with localedef): Orca reads the opening notice, the board (B) and a key that moves
# nothing in German, and asks speech-dispatcher for German speech while it does.
#
# --program PATH    the built program; it runs from a scratch copy
# --work-dir DIR    scratch folder (removed first)
#
# Missing tools skip the test (exit 77), except under CI=true, where they fail it.
import argparse
import os
import shutil
import signal
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import screen_reader as reader  # noqa: E402  (re-runs itself under the system Python)
from orca_session import OrcaSession, missing_orca_tools, pid_namespace_problem  # noqa: E402
from skipping import skip  # noqa: E402
from xsession import Failure, XSession  # noqa: E402

LOCALE = "de_DE.UTF-8"
LANGUAGE = "de"
LOCALE_SOURCE = "/usr/share/i18n/locales/de_DE"  # Debian's package "locales"


def make_locale(work):
    """The German locale in a folder of the test's own (LOCPATH), so that nothing of the
    machine's changes: Orca and GTK refuse a locale the C library lacks."""
    folder = os.path.join(work, "locales")
    os.makedirs(folder)
    subprocess.run(["localedef", "-i", "de_DE", "-f", "UTF-8", os.path.join(folder, LOCALE)],
                   check=True, capture_output=True)
    return folder


def german(env, locales):
    env = {k: v for k, v in env.items() if k not in ("LANGUAGE", "LC_ALL", "LC_MESSAGES")}
    return dict(env, LANG=LOCALE, LOCPATH=locales)


def start_program(session, bus_env, work, program, locales):
    run = os.path.join(work, "game")
    os.makedirs(run)
    copy = os.path.join(run, "tilewarp")
    shutil.copy2(program, copy)
    home, runtime = os.path.join(run, "home"), os.path.join(run, "runtime")
    os.makedirs(home)
    os.makedirs(runtime, mode=0o700)
    env = german(dict(bus_env, QT_QPA_PLATFORM="xcb", HOME=home, XDG_RUNTIME_DIR=runtime,
                      SDL_AUDIODRIVER="dummy"), locales)
    env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
    return session.launch([copy], env, os.path.join(run, "program.log"))


def heard(orca, what, words):
    """Waits until Orca has said `words` since the mark; the line that holds them."""
    orca.transcript.wait_for(what, lambda text: words in text, timeout=30)
    return next(line for line in orca.transcript.since() if words in line)


def play(session, orca, bus, work, program, locales):
    failures = []
    orca.start()
    orca.transcript.mark()
    start_program(session, bus.env(), work, program, locales)
    lines = [heard(orca, "the notice", "So sieht das gelöste Puzzle aus"),
             heard(orca, "the notice's key", "Drücken Sie die Leertaste")]
    orca.transcript.wait_quiet(1.0)
    session.run(["xdotool", "key", "space"])  # the notice's Ok: the game begins
    orca.transcript.wait_quiet(1.0)
    orca.transcript.mark()
    session.run(["xdotool", "key", "b"])
    lines.append(heard(orca, "the board", "Lücke in Zeile"))
    for line in lines:
        language = line.split("|", 1)[0]
        if language != LANGUAGE:
            failures.append(f"spoken in {language!r}, not {LANGUAGE!r}: {line}")
    if any("Blank at" in line or "Row 1" in line for line in orca.transcript.lines()):
        failures.append("the board was read in English")
    return failures


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--work-dir", required=True)
    args = parser.parse_args()

    missing = reader.missing_reader_tools() + missing_orca_tools()
    if not shutil.which("localedef") or not os.path.exists(LOCALE_SOURCE):
        missing.append("localedef with Debian's locales")
    if missing:
        return skip(f"the German Orca test needs {', '.join(missing)}")
    problem = pid_namespace_problem()
    if problem:
        return skip(problem)
    work = os.path.abspath(args.work_dir)
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("stopped by SIGTERM"))
    locales = make_locale(work)

    failures = []
    with XSession(work) as session, reader.SessionBus(work, session.env) as bus:
        os.environ.update(DISPLAY=session.display, DBUS_SESSION_BUS_ADDRESS=bus.address)
        # Any first line: Orca greets in its own words for the language.
        orca = OrcaSession(work, german(bus.env(), locales), language=LANGUAGE, first_words="")
        try:
            failures = play(session, orca, bus, work, os.path.abspath(args.program), locales)
        except Failure as failure:
            failures.append(str(failure))
            session.screenshot().save_png(os.path.join(work, "failure.png"))
        finally:
            orca.stop()
            session.stop()
    print("== what Orca spoke (language|words)")
    for line in orca.transcript.lines():
        print(f"   {line}")
    for failure in failures:
        print(f"FAILED: {failure}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
