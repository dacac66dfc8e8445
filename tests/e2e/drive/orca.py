# SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
# SPDX-License-Identifier: GPL-3.0-or-later
"""What Orca says, read from its debug log: each utterance is a SPEECH OUTPUT line, and an utterance of
several lines goes on below its first, up to the next line that starts with a time."""

import re
import time

_ENTRY = re.compile(r"^\d\d:\d\d:\d\d\.\d* - ")
_SPEECH = re.compile(r"^.* - SPEECH OUTPUT: '")


class Speech:
    def __init__(self, log):
        self._log = log
        self._offset = 0
        self._lines = 0
        self._speaking = False
        # (the log line an utterance starts on, its text), in the order said.
        self._said = []

    def _read(self):
        try:
            with open(self._log, "rb") as f:
                f.seek(self._offset)
                data = f.read()
        except FileNotFoundError:
            return
        # Only whole lines: the rest is read again once Orca has finished writing it.
        end = data.rfind(b"\n") + 1
        self._offset += end
        for raw in data[:end].decode("utf-8", "replace").split("\n")[:-1]:
            line = raw.replace("\r", "")
            if _ENTRY.match(line):
                text, found = _SPEECH.subn("", line, count=1)
                self._speaking = found == 1
                if self._speaking:
                    self._said.append((self._lines, [text]))
            elif self._speaking:
                self._said[-1][1].append(line)
            self._lines += 1

    def mark(self):
        """Where the log is now: what is said from here on is said since the mark."""
        self._read()
        return self._lines

    def since(self, mark):
        """The utterances begun since the mark, one line of text per line of the log."""
        self._read()
        return "\n".join("\n".join(text) for start, text in self._said if start >= mark)

    def count(self, text, mark):
        return self.since(mark).count(text)

    def wait_for(self, text, mark, seconds):
        """Whether Orca says the text since the mark within the time."""
        deadline = time.monotonic() + seconds
        while text not in self.since(mark):
            if time.monotonic() > deadline:
                return False
            time.sleep(0.1)
        return True
