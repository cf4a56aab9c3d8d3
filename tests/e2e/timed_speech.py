#!/usr/bin/env python3
# A "synthesiser" for speech-dispatcher's generic module that takes as long as a real voice:
# it writes the utterance to the transcript as it starts, waits as long as espeak-ng would
# speak it at its default rate (175 words a minute), and notes in the timing log when it
# began and, unless speech-dispatcher stopped it first, when it ended.
#
#   timed_speech.py TRANSCRIPT TIMING_LOG < utterance
#
# The timing log has a line "start<TAB>SECONDS<TAB>TEXT" for each utterance and a line
# "end<TAB>SECONDS" once it has been spoken whole (wall-clock seconds since the epoch).
import os
import re
import sys
import time

WORDS_PER_MINUTE = 175
# espeak-ng's pause at the end of a clause and of a sentence, in seconds.
CLAUSE_PAUSE = 0.2
SENTENCE_PAUSE = 0.35


def speaking_seconds(text):
    """How long espeak-ng takes to say the text at 175 words a minute, pauses included."""
    words = len(re.findall(r"[\w'!?]+", text))
    clauses = len(re.findall(r"[,;:]", text))
    sentences = max(1, len(re.findall(r"[.!?]+(\s|$)", text)))
    return words * 60.0 / WORDS_PER_MINUTE + clauses * CLAUSE_PAUSE + sentences * SENTENCE_PAUSE


def append(path, line):
    with open(path, "a") as out:
        out.write(line + "\n")
        out.flush()
        os.fsync(out.fileno())


def main():
    transcript, timing = sys.argv[1], sys.argv[2]
    text = sys.stdin.read().strip()
    if not text:
        return 0
    flat = " ".join(text.split())
    # The timing log first: a line read in the transcript has begun there too, so that a
    # wait for the speech to end never takes the end of the line before it for the last one.
    append(timing, f"start\t{time.time():.3f}\t{flat}")
    append(transcript, text)
    time.sleep(speaking_seconds(flat))
    append(timing, f"end\t{time.time():.3f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
