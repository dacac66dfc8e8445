# SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
# SPDX-License-Identifier: GPL-3.0-or-later
"""A drag of the main window's title bar that starts as the window first appears, under a window
manager: the window stays where it is dropped, and is never put back at its place. The drag starts the
moment the window is framed, and 30 ms after, each time in a program of its own; its title bar must be
on the screen to be caught. Arguments: the program and the design_places program."""

import time

import places
import x
from program import Program, fail, step, wait_until

BY = (150, 80)  # how far the window is dragged


def run(args):
    path, design_places = args
    places.load(design_places)
    if not x.window_manager():
        fail("this scenario needs a window manager, whose title bar is dragged")
    for after_ms in (0, 30):
        step(f"a drag {after_ms} ms after the window is framed")
        game = Program(path)
        found = wait_until(lambda: x.windows(places.titled("Tavrine")), 20, every=0.002)
        if not found:
            fail("the main window did not appear")
        window = found[0]
        if not wait_until(lambda: x.frame(window) != (0, 0, 0, 0), 5, every=0.002):
            fail("the window manager did not frame the main window")
        time.sleep(after_ms / 1000)
        left, top = x.place(window)[:2]
        x.drag(x.title_bar(window), BY)
        dropped = (left + BY[0], top + BY[1])

        def judge(reading):
            at = reading[:2]
            return None if at == dropped else f"it lies at {at[0]},{at[1]}, not where it was dropped, {dropped}"

        # Put back, it would be within the program's first looks, a fraction of a second.
        reading, reason = x.resting(window, judge, seconds=5, held=1.5)
        if reason:
            fail(f"dragged {after_ms} ms after it was framed: {reason}")
        step("Ctrl+Q")
        x.focus(window)
        x.press("ctrl+q")
        game.expect_end(0, 10)
    print(f"PASS ({x.window_manager()}): a title-bar drag at the first instant and 30 ms after is kept")
