# SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
# SPDX-License-Identifier: GPL-3.0-or-later
"""Where the design puts the windows and their controls, in pixels, and the windows' titles, as the
design_places program prints them, so that a scenario finds a window by its name and reaches a control
by its window's name and its own."""

import re
import subprocess

import x
from program import fail

_windows = {}  # window: (left, top, width, height) of its client area on the screen
_controls = {}  # (window, control): (left, top, width, height) inside the client area
_captions = {}  # window: its title


def _printed(design_places, *args):
    return subprocess.run([design_places, *args], capture_output=True, text=True, check=False).stdout.splitlines()


def load(design_places):
    """Reads the places and the captions from the design_places program."""
    for line in _printed(design_places):
        words = line.split()
        if len(words) == 5:
            _windows[words[0]] = tuple(map(int, words[1:]))
        elif len(words) == 6:
            _controls[words[0], words[1]] = tuple(map(int, words[2:]))
    for line in _printed(design_places, "captions"):
        name, _, caption = line.partition("\t")
        _captions[name] = caption
    if not _windows or _captions.keys() != _windows.keys():
        fail(f"{design_places} did not print the design's places and captions")


def caption(window_name):
    if window_name not in _captions:
        fail(f"the design has no window {window_name}")
    return _captions[window_name]


def titled(window_name):
    """The pattern of the window's title, for x.windows and x.wait_for_window: its caption exactly."""
    return "^" + re.escape(caption(window_name)) + "$"


def window(name):
    if name not in _windows:
        fail(f"the design has no window {name}")
    return _windows[name]


def control(window_name, name):
    if (window_name, name) not in _controls:
        fail(f"the design has no control {name} in {window_name}")
    return _controls[window_name, name]


def centre(window_name, name):
    """(x, y) of the control's middle inside its window's client area."""
    left, top, width, height = control(window_name, name)
    return left + width // 2, top + height // 2


def on_screen(window_name, name, at=None):
    """(x, y) of the control's middle on the screen, its window's client area at AT: an X window
    (where it is), (x, y), or by default the design's place (as with no window manager)."""
    if at is None:
        at = window(window_name)[:2]
    elif not isinstance(at, tuple):
        at = x.place(at)[:2]
    cx, cy = centre(window_name, name)
    return at[0] + cx, at[1] + cy


def click_control(window_name, name, at=None, count=1, delay_ms=0):
    """Clicks the control's middle, COUNT times DELAY_MS apart; AT as for on_screen."""
    x.click(*on_screen(window_name, name, at), count=count, delay_ms=delay_ms)


def change(window, window_name, name):
    """What the shown WINDOW draws where its control NAME is, read now (an x.Change): its wait() waits
    for the control to show something else."""
    return x.Change(window, control(window_name, name))


def click_and_wait(window, window_name, name, shows, count=1, seconds=10):
    """Clicks the control NAME of the shown WINDOW (whose client area may be anywhere) and waits until
    the control SHOWS (of the same window) draws something else: the click has been handled. Fails after
    SECONDS."""
    watched = change(window, window_name, shows)
    click_control(window_name, name, at=window, count=count)
    watched.wait(f"{shows} after the click on {name}", seconds)
