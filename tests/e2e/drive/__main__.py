# SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs one end-to-end scenario:
  python3 -B tests/e2e/drive [--servers WORDS] SCENARIO [ARGS...]
with the servers that WORDS name (see servers.py: "xvfb=640x480,openbox"), or on the display of $DISPLAY
when none is named. Exits 0 when it passes, 1 when it fails (with the step, the reason and the head of
the program's output), 77 when it is skipped (a server or a tool is missing), as CTest is told.
  python3 -B tests/e2e/drive --check WORDS
prints what those servers need that this machine lacks, and exits 1 when anything is missing."""

import importlib
import signal
import sys
import traceback

import program
import servers


def run(argv):
    words = ""
    if argv[:1] == ["--servers"] and len(argv) > 1:
        words, argv = argv[1], argv[2:]
    if not argv:
        print("usage: drive [--servers WORDS] SCENARIO [ARGS...] | drive --check WORDS", file=sys.stderr)
        return 2
    try:
        servers.start(servers.parse(words))
        importlib.import_module("scenarios." + argv[0]).run(argv[1:])
        return 0
    except program.Skip as skip:
        print(f"SKIP: {skip}", flush=True)
        return 77
    except Exception as failure:
        if isinstance(failure, program.Failure):
            print(failure, file=sys.stderr)
        else:
            traceback.print_exc()
        print(f"FAIL at step: {program.current}", file=sys.stderr)
        if program.last and program.last.text().strip():
            print("--- the program's output:", file=sys.stderr)
            print(program.last.text()[:4000], file=sys.stderr)
        return 1
    finally:
        program.stop_all()
        servers.stop()
        program.remove_scratch()


def main(argv):
    # Ended from outside (a time-out, Ctrl+C), it still ends what it started.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    if argv[:1] == ["--check"] and len(argv) == 2:
        try:
            lacking = servers.missing(servers.parse(argv[1]))
        except program.Failure as failure:
            print(failure, file=sys.stderr)
            return 2
        print(", ".join(lacking), end="")
        return 1 if lacking else 0
    return run(argv)


sys.exit(main(sys.argv[1:]))
