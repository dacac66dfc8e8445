# SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs one end-to-end scenario: python3 -B tests/e2e/drive SCENARIO [ARGS...]. Exits 0 when it passes,
1 when it fails (with the step, the reason and the head of the program's output), 77 when it is
skipped, as CTest is told."""

import importlib
import sys
import traceback

import program


def main(argv):
    if not argv:
        print("usage: drive SCENARIO [ARGS...]", file=sys.stderr)
        return 2
    try:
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
        program.finish()


sys.exit(main(sys.argv[1:]))
