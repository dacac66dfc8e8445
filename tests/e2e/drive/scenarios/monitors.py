# SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program on Xorg's dummy driver, where screens change as Xvfb's cannot:
- resolution: the screen goes from 1280x1024 to 800x600 with the game open, and back. The main window,
  which no longer fits, is moved by the least distance back inside; back at 1280x1024 it still fits and
  stays where it is.
- panel: monitors of 1024x768 and 1280x1024 side by side, and a panel (a dock reserving its strip with
  _NET_WM_STRUT_PARTIAL) along the foot of the left one: the main window, a refusal box and the replay
  dialog all keep off the panel, under the window manager.
- scales: monitors of 1280x1024 at scale 1 and 1920x1080 at 2, 1.5 and 1.25 side by side, each scale
  set as Plasma sets it on X11 (QT_SCREEN_SCALE_FACTORS), and a panel along part of the top of the
  second, as a dock takes the middle of its edge (the window is wider than the screen's left of it): the
  main window dragged by its title bar onto the other monitor takes the design's size at that scale, so
  that every control lies inside it and is drawn at its place, and lies on that monitor, off the panel;
  dragged back, it takes its size at 1 again.
Skipped where the dummy driver gives no second monitor. The window manager is whichever runs on the
display (scales drags a title bar: it needs one). Arguments: the program, resolution|panel|scales and
the design_places program."""

import os
import subprocess

import places
import x
from program import Program, Skip, fail, step, wait_until

PANEL_TOP = 518


def xrandr(*args):
    done = subprocess.run(["xrandr", *args], capture_output=True, text=True, check=False)
    if done.returncode != 0:
        fail(f"xrandr {' '.join(args)}: {done.stderr.strip()}")
    return done.stdout


def frame_ends(reading):
    """(right, bottom): where the frame of the window read ends on the screen."""
    left, top, width, height, _, right, _, bottom = reading
    return left + width + right, top + height + bottom


def inside(what, window, right, bottom, left_edge=0, top_edge=0, size=None):
    """Waits until the window's frame lies within (LEFT_EDGE, TOP_EDGE)-(RIGHT, BOTTOM), with its client
    area of SIZE (width, height) when given, and stays there; fails after 10 s. Returns its reading."""
    def judge(reading):
        left, top, width, height, frame_left, _, frame_top, _ = reading
        if size and (width, height) != size:
            return f"is {width}x{height}, not {size[0]}x{size[1]}"
        start, end = (left - frame_left, top - frame_top), frame_ends(reading)
        if start[0] < left_edge or start[1] < top_edge or end[0] > right or end[1] > bottom:
            return (f"lies at {start[0]},{start[1]} to {end[0]},{end[1]}, not within {left_edge},{top_edge} "
                    f"to {right},{bottom}")
        return None

    reading, reason = x.resting(window, judge)
    if reason:
        fail(f"{what} {reason}")
    return reading


def two_monitors(left, right):
    """DUMMY0 at LEFT (width, height) and DUMMY1 at RIGHT on its right; skips where the dummy driver gives
    no second monitor."""
    step("two monitors")
    xrandr("--addmode", "DUMMY1", f"{right[0]}x{right[1]}")
    xrandr("--output", "DUMMY0", "--mode", f"{left[0]}x{left[1]}", "--pos", "0x0",
           "--output", "DUMMY1", "--mode", f"{right[0]}x{right[1]}", "--pos", f"{left[0]}x0")
    if xrandr("--listmonitors").splitlines()[:1] != ["Monitors: 2"]:
        raise Skip("the dummy driver gave no second monitor")


def click(window, control, shows):
    """Clicks the control of the main window and waits for what it changes on the control SHOWS."""
    places.click_and_wait(window, "Tavrine", control, shows)


def resolution(path):
    step("the main window at 1280x1024")
    game = Program(path)
    main = x.wait_for_window(places.titled("Tavrine"), 20)
    at = x.framed_place(main)[:2]
    wanted = places.window("Tavrine")[:2]
    if at != wanted:
        fail(f"the main window opened at {at[0]},{at[1]}, not at its place {wanted[0]},{wanted[1]}")

    step("the screen down to 800x600")
    xrandr("--output", "DUMMY0", "--mode", "800x600")
    # The least move: its frame against the right and bottom edges it crossed.
    reading = inside("the main window", main, 800, 600)
    if frame_ends(reading) != (800, 600):
        fail("the main window was moved farther than it had to: its frame ends at %d,%d" % frame_ends(reading))
    moved = reading[:2]

    step("the screen back to 1280x1024")
    xrandr("--output", "DUMMY0", "--mode", "1280x1024")
    # A window that still fits must not move: watched for a while, since nothing tells that the
    # program has had its say.
    if wait_until(lambda: x.framed_place(main)[:2] != moved, 1.5, every=0.1):
        at = x.framed_place(main)[:2]
        fail(f"the main window, which still fits, moved from {moved[0]},{moved[1]} to {at[0]},{at[1]}")

    step("Ctrl+Q")
    x.focus(main)
    x.press("ctrl+q")
    game.expect_end(0, 10)


def panel(path):
    two_monitors((1024, 768), (1280, 1024))
    step("the panel")
    dock = x.dock(0, PANEL_TOP, 1024, 250)
    if x.window_manager():
        x.managed(dock)

    step("the main window")
    game = Program(path)
    main = x.wait_for_window(places.titled("Tavrine"), 20)
    inside("the main window", main, 1024, PANEL_TOP)

    step("a refusal box")
    click(main, "Envoi", shows="Compteur")
    click(main, "toi", shows="Entree")
    x.type_text("3", delay_ms=30)
    places.click_control("Tavrine", "Entree", at=main)
    box = x.wait_for_window("^Erreur$")
    inside("the refusal box", box, 1024, PANEL_TOP)
    x.focus(box)
    x.press("Return")
    x.wait_until_gone("^Erreur$")

    step("the game to its end")
    x.focus(main)
    x.press("ctrl+a")
    for _ in range(5):
        x.type_text("1", delay_ms=30)
        click(main, "Entree", shows="Compteur")
        click(main, "Entree", shows="Compteur")
    step("the replay dialog")
    places.click_control("Tavrine", "Encore", at=main)
    dialog = x.wait_for_window(places.titled("Rejouer"))
    places.click_control("Rejouer", "non", at=tuple(inside("the replay dialog", dialog, 1024, PANEL_TOP)[:2]))
    game.expect_end(0, 10)


SCALES = ("2", "1.5", "1.25")
LEFT = (1280, 1024)  # the monitor at 1, where the window opens
RIGHT = (1920, 1080)  # the monitor beside it, at the scale
PANEL = (400, 600, 100)  # the panel along the top of that monitor: how far in from its left, how wide, how high


def drawn(window, control, factor, colour):
    """The share of a control of the main window, at its place at FACTOR, that shows COLOUR (r, g, b)."""
    left, top, width, height = (int(v * factor + 0.5) for v in places.control("Tavrine", control))
    data = window.get_image(left, top, width, height, x.X.ZPixmap, 0xFFFFFFFF).data
    # Four bytes a pixel: blue, green, red and a spare one.
    pixels = [(data[i + 2], data[i + 1], data[i]) for i in range(0, len(data), 4)]
    return sum(p == colour for p in pixels) / max(len(pixels), 1)


def scales(path):
    if not x.window_manager():
        fail("this scenario drags a title bar: it needs a window manager")
    two_monitors(LEFT, RIGHT)
    step("the panel")
    x.managed(x.dock(LEFT[0] + PANEL[0], 0, PANEL[1], PANEL[2]))
    design = places.window("Tavrine")[2:]
    for scale in SCALES:
        factor = float(scale)
        step(f"the main window, the other monitor at {scale}")
        game = Program(path, env=dict(os.environ, QT_SCREEN_SCALE_FACTORS=f"DUMMY0=1;DUMMY1={scale}"))
        main = x.wait_for_window(places.titled("Tavrine"), 20)
        left = inside("the main window", main, *LEFT, size=design)[0]

        step(f"dragged onto the monitor at {scale}")
        x.drag(x.title_bar(main), (LEFT[0] + 200 - left, 0))
        size = tuple(int(v * factor + 0.5) for v in design)  # rounded as Qt rounds
        inside(f"on the monitor at {scale}, the main window", main, LEFT[0] + RIGHT[0], RIGHT[1],
               left_edge=LEFT[0], top_edge=PANEL[2], size=size)
        # Validation's red face, drawn where the design puts it at that scale.
        if drawn(main, "Envoi", factor, (255, 0, 0)) < 0.5:
            fail(f"on the monitor at {scale}, Validation is not drawn at its place")

        step(f"dragged back from the monitor at {scale}")
        x.drag(x.title_bar(main), (-LEFT[0] + 100, 0))
        inside(f"back from the monitor at {scale}, the main window", main, *LEFT, size=design)
        x.focus(main)
        x.press("ctrl+q")
        game.expect_end(0, 10)


def run(args):
    path, what, design_places = args
    places.load(design_places)
    manager = x.window_manager() or "no window manager"
    if what == "resolution":
        resolution(path)
        print(f"PASS: moved by the least distance into 800x600, left there back at 1280x1024 ({manager})")
    elif what == "scales":
        scales(path)
        print(f"PASS: dragged onto a monitor at {', '.join(SCALES)} and back ({manager}): the design's size "
              "at each scale, every control inside")
    else:
        panel(path)
        print(f"PASS: two monitors with a panel on the left one ({manager}): every window and box off the panel")
