# SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program under test, the scenario's steps, and how a scenario fails or is skipped."""

import os
import shutil
import subprocess
import sys
import tempfile
import time


class Failure(Exception):
    """The scenario failed; the text says why."""


class Skip(Exception):
    """The scenario cannot run here; the text says why."""


current = "starting"


def step(name):
    """Names what the scenario does now: a failure is told with it."""
    global current
    current = name


def fail(reason):
    raise Failure(reason)


_scratch = None


def scratch():
    """A folder of the run's own, removed at its end."""
    global _scratch
    if _scratch is None:
        _scratch = tempfile.mkdtemp(prefix="drive-")
    return _scratch


def without_display(**settings):
    """The environment with no display named and no platform asked for, plus SETTINGS."""
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    env.update(settings)
    return env


started = []  # every program started, ended at exit if still running
last = None  # the one whose output a failure shows


class Program:
    """A program started in the background, its standard output and error in one file (or, with
    apart, its standard error in another). A failure shows the output of the last one started, unless
    it is a helper."""

    def __init__(self, path, *args, env=None, apart=False, helper=False):
        global last
        if not os.access(path, os.X_OK):
            fail(f"{path} is not an executable program")
        folder = tempfile.mkdtemp(dir=scratch())
        self.output = os.path.join(folder, "output")
        self.errors = os.path.join(folder, "errors") if apart else self.output
        with open(self.output, "wb") as out, open(self.errors, "ab") as err:
            self.process = subprocess.Popen([path, *args], stdout=out, stderr=err if apart else subprocess.STDOUT,
                                            stdin=subprocess.DEVNULL, env=env)
        self.pid = self.process.pid
        started.append(self)
        if not helper:
            last = self

    def running(self):
        return self.process.poll() is None

    def status(self, seconds):
        """Its exit status once it has ended, SECONDS at most; None while it still runs."""
        try:
            return self.process.wait(seconds)
        except subprocess.TimeoutExpired:
            return None

    def expect_end(self, status, seconds=10):
        step("waiting for the program to end")
        ended = self.status(seconds)
        if ended is None:
            fail(f"the program still runs after {seconds} s")
        if ended != status:
            fail(f"the program ended with status {ended}, not {status}")

    def text(self, errors=False):
        with open(self.errors if errors else self.output, "rb") as f:
            return f.read().decode("utf-8", "replace")

    def stop(self):
        if self.running():
            self.process.terminate()
            if self.status(5) is None:
                self.process.kill()
                self.process.wait()


def wait_until(condition, seconds=10, every=0.05):
    """Polls CONDITION until it gives something true, SECONDS at most; returns that, or None."""
    deadline = time.monotonic() + seconds
    while True:
        value = condition()
        if value or time.monotonic() > deadline:
            return value or None
        time.sleep(every)


def held(condition, seconds, every=0.05):
    """Whether CONDITION stays true for SECONDS."""
    deadline = time.monotonic() + seconds
    while condition():
        if time.monotonic() > deadline:
            return True
        time.sleep(every)
    return False


class Failures:
    """Failures of the rows of a table, counted so that every row is judged."""

    def __init__(self):
        self.count = 0

    def add(self, row, reason):
        print(f"FAIL [{row}]: {reason}", file=sys.stderr, flush=True)
        self.count += 1

    def judge(self):
        if self.count:
            fail(f"{self.count} failure(s)")


def stop_all():
    for program in started:
        program.stop()


def remove_scratch():
    if _scratch:
        shutil.rmtree(_scratch, ignore_errors=True)
