# The real screen reader for end-to-end tests: Debian's Orca speaking through speech-dispatcher
# into a file, on a private D-Bus session bus with the accessibility bus.
#
# speech-dispatcher reads a configuration of its own under the test's HOME: its default module
# is a generic one whose "synthesiser" appends each utterance to the transcript, and its audio
# goes to libao's null driver (the generic module refuses to start without an audio output).
#
# Orca refuses to start beside another Orca of the same user anywhere on the machine (it looks
# for one with pgrep), and `orca --replace` would end the user's own. The session's Orca
# therefore runs in a PID namespace of its own, with a /proc of its own, where no other Orca
# can be seen: through `unshare` as root, in a user namespace of its own otherwise. Ending it
# ends everything it started there (speech-dispatcher), as the namespace ends with it.
import os
import shutil
import subprocess
import sys
import tempfile
import time

from xsession import Failure, _die_with_parent as die_with_parent, wait_until

FIRST_WORDS = "Screen reader on."

SPEECHD_CONF = """\
AudioOutputMethod "libao"
DefaultModule transcript
AddModule "transcript" "sd_generic" "transcript.conf"
DefaultLanguage "en"
"""

# $DATA is the utterance, already shell-quoted by the module. Each line ends with a newline
# of its own so that utterances never run together.
MODULE_CONF = """\
GenericExecuteSynth "printf '%s\\\\n' \\'$DATA\\' >> {transcript}"
AddVoice "en" "MALE1" "transcript"
GenericLanguage "en" "english" "utf-8"
"""
# Speech that takes its time: each utterance lasts as long as espeak-ng would speak it
# (tests/e2e/timed_speech.py), and a timing log tells when each began and ended.
TIMED_MODULE_CONF = """\
GenericExecuteSynth "printf '%s' \\'$DATA\\' | {python} {speaker} {transcript} {timing}"
AddVoice "en" "MALE1" "transcript"
GenericLanguage "en" "english" "utf-8"
"""
# Each line says the language speech-dispatcher was asked to speak in, then the words:
# "de|Lücke in Zeile 4, Spalte 4.".
LANGUAGE_MODULE_CONF = """\
GenericExecuteSynth "printf '%s|%s\\\\n' '$LANGUAGE' \\'$DATA\\' >> {transcript}"
AddVoice "en" "MALE1" "transcript"
AddVoice "{language}" "MALE1" "transcript"
GenericLanguage "en" "en" "utf-8"
GenericLanguage "{language}" "{language}" "utf-8"
"""
TIMED_SPEAKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "timed_speech.py")

ORCA_TOOLS = ("orca", "speech-dispatcher")


def missing_orca_tools():
    from shutil import which
    missing = [tool for tool in ORCA_TOOLS if which(tool) is None]
    if not os.path.exists("/usr/lib/speech-dispatcher-modules/sd_generic"):
        missing.append("speech-dispatcher's generic module")
    if not any(os.path.exists(p) for p in ("/usr/lib/x86_64-linux-gnu/ao/plugins-4/libnull.so",
                                            "/usr/lib/x86_64-linux-gnu/libao.so.4")):
        missing.append("libao4")
    return missing


def own_pid_namespace():
    """The command that runs a program in PID and mount namespaces of its own (a user one too
    when not root), the child ended when the command ends."""
    command = ["unshare", "--pid", "--fork", "--mount-proc", "--kill-child=SIGTERM"]
    if os.geteuid() != 0:
        command[1:1] = ["--user", "--map-root-user"]
    return command


def pid_namespace_problem():
    """Why Orca cannot run in a namespace of its own here, or None."""
    if shutil.which("unshare") is None:
        return "unshare (util-linux) is missing"
    probe = subprocess.run(own_pid_namespace() + ["true"], capture_output=True, text=True)
    if probe.returncode == 0:
        return None
    hint = "" if os.geteuid() == 0 else (
        "; unprivileged user namespaces may be turned off (sysctl "
        "kernel.unprivileged_userns_clone=1, user.max_user_namespaces)")
    return (f"Orca must run where no other Orca can be seen, in a PID namespace of its own, "
            f"and `{' '.join(own_pid_namespace())} true` failed: {probe.stderr.strip()}{hint}")


class Transcript:
    """The lines Orca has spoken, read from the module's file."""

    def __init__(self, path):
        self.path = path
        self.seen = 0

    def lines(self):
        if not os.path.exists(self.path):
            return []
        with open(self.path, errors="replace") as spoken:
            return [line.rstrip("\n") for line in spoken if line.strip()]

    def mark(self):
        """Starts a new stretch: since() returns only what is spoken after this."""
        self.seen = len(self.lines())

    def since(self):
        return self.lines()[self.seen:]

    def wait_for(self, what, check, timeout=20):
        """Waits until check(text) holds for the lines spoken since the mark, joined."""
        return wait_until(f"Orca to speak {what}; it spoke {self.since()!r}",
                          lambda: check(" | ".join(self.since())), timeout=timeout)

    def wait_quiet(self, seconds=1.0, timeout=20):
        """Waits until nothing new has been spoken for `seconds`."""
        deadline = time.monotonic() + timeout
        count, since = len(self.lines()), time.monotonic()
        while time.monotonic() < deadline:
            time.sleep(0.1)
            now = len(self.lines())
            if now != count:
                count, since = now, time.monotonic()
            elif time.monotonic() - since >= seconds:
                return
        raise Failure(f"Orca kept speaking for {timeout} s")


class OrcaSession:
    """Orca with speech-dispatcher, on the given session bus and X display."""

    def __init__(self, work, env, timed=False, language=None, first_words=FIRST_WORDS):
        """`language` (a code such as "de") has the transcript tell the language of each
        line; `first_words` are what Orca says as it starts."""
        self.work = work
        self.timed = timed
        self.language, self.first_words = language, first_words
        self.timing_log = os.path.join(work, "speech-timing.txt")
        self.home = os.path.join(work, "orca-home")
        # Sockets live here, and a socket's path has at most 107 bytes: a short folder of
        # its own rather than one inside a deep build folder.
        self.runtime = tempfile.mkdtemp(prefix="tilewarp-orca-")
        self.transcript = Transcript(os.path.join(work, "spoken.txt"))
        self.debug_log = os.path.join(work, "orca-debug.txt")
        self.env = env
        self.orca = None

    def configure(self):
        config = os.path.join(self.home, ".config", "speech-dispatcher")
        os.makedirs(os.path.join(config, "modules"), exist_ok=True)
        with open(os.path.join(config, "speechd.conf"), "w") as conf:
            conf.write(SPEECHD_CONF)
        with open(os.path.join(config, "modules", "transcript.conf"), "w") as conf:
            if self.language:
                conf.write(LANGUAGE_MODULE_CONF.format(transcript=self.transcript.path,
                                                       language=self.language))
            elif self.timed:
                conf.write(TIMED_MODULE_CONF.format(
                    python=sys.executable, speaker=TIMED_SPEAKER,
                    transcript=self.transcript.path, timing=self.timing_log))
            else:
                conf.write(MODULE_CONF.format(transcript=self.transcript.path))
        with open(os.path.join(self.home, ".libao"), "w") as conf:
            conf.write("default_driver=null\n")

    def orca_env(self):
        return dict(self.env, HOME=self.home, XDG_CONFIG_HOME=os.path.join(self.home, ".config"),
                    XDG_DATA_HOME=os.path.join(self.home, ".local", "share"),
                    XDG_RUNTIME_DIR=self.runtime,
                    SPEECHD_CMD=shutil.which("speech-dispatcher") or "speech-dispatcher")

    def start(self):
        self.configure()
        log = open(os.path.join(self.work, "orca.log"), "wb")
        self.orca = subprocess.Popen(
            own_pid_namespace() + ["orca", f"--debug-file={self.debug_log}"],
            env=self.orca_env(), stdout=log, stderr=subprocess.STDOUT,
            preexec_fn=die_with_parent)
        wait_until("Orca's first words", lambda: self._started(), timeout=60)

    def _started(self):
        if self.orca.poll() is not None:
            raise Failure(f"Orca ended at its start with status {self.orca.returncode}; "
                          "see orca.log")
        return any(self.first_words in line for line in self.transcript.lines())

    def stop(self):
        # unshare hands the signal to Orca; the namespace, speech-dispatcher with it, ends
        # with Orca.
        if self.orca and self.orca.poll() is None:
            self.orca.terminate()
            try:
                self.orca.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.orca.kill()
                self.orca.wait()
        self.orca = None
        shutil.rmtree(self.runtime, ignore_errors=True)

    def __enter__(self):
        self.start()
        return self

    def __exit__(self, *exc):
        self.stop()
