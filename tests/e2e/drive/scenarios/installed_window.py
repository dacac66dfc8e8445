# SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
# SPDX-License-Identifier: GPL-3.0-or-later
"""The installed program's window on the display of $DISPLAY, with no window manager: its WM_CLASS is
the desktop entry's StartupWMClass, and closing the window as a window manager does ends the program
with status 0. Arguments: the installed program and the desktop entry's StartupWMClass."""

import x
from program import Program, fail, step, wait_until


def run(args):
    path, startup_class = args
    step("starting the installed program")
    game = Program(path)
    window = wait_until(lambda: x.windows(of=game.pid), 10)
    if not window:
        fail("no window within 10 s")
    window = window[0]
    # Nothing marks a program that stays: it is watched for a while.
    if game.status(2) is not None:
        fail("ended by itself")
    step("its WM_CLASS")
    seen = x.wm_class(window)
    if seen != (startup_class, startup_class):
        fail(f"WM_CLASS {seen} does not match StartupWMClass={startup_class}")
    step("closing its window")
    x.close(window)
    game.expect_end(0, 5)
    print("PASS: the installed window carries its desktop entry's class and closes with status 0")
