# SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
# SPDX-License-Identifier: GPL-3.0-or-later
"""Stand-ins for the driver's core until it lands."""

import os
import subprocess
import tempfile
import time

from Xlib import X, XK, display
from Xlib.ext import xtest


class Failure(Exception):
    pass


class Skip(Exception):
    pass


current = "starting"


def step(name):
    global current
    current = name


_display = None


def connect():
    global _display
    if _display is None:
        _display = display.Display()
    return _display


def _title(d, window):
    try:
        name = window.get_full_property(d.intern_atom("_NET_WM_NAME"), d.intern_atom("UTF8_STRING"))
        if name:
            return name.value.decode("utf-8", "replace")
        name = window.get_wm_name()
        return name if isinstance(name, str) else ""
    except Exception:
        return ""


def _shown(d, window, title):
    try:
        if window.get_attributes().map_state == X.IsViewable and title in _title(d, window):
            return window
        for child in window.query_tree().children:
            found = _shown(d, child, title)
            if found:
                return found
    except Exception:
        pass
    return None


def wait_for_window(title, seconds=10):
    d = connect()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = _shown(d, d.screen().root, title)
        if found:
            return found
        time.sleep(0.05)
    raise Failure(f'no window titled like "{title}" appeared')


_MODIFIERS = {"shift": "Shift_L", "ctrl": "Control_L", "alt": "Alt_L"}


def press(keys, pause=0.15):
    """Presses each key, named as xdotool names them ("Tab", "shift+Tab", "L"), a pause after each."""
    d = connect()
    for key in keys.split():
        *modifiers, name = key.split("+")
        sym = XK.string_to_keysym(name)
        code = d.keysym_to_keycode(sym)
        if not code:
            raise Failure(f"no key gives {name}")
        held = [d.keysym_to_keycode(XK.string_to_keysym(_MODIFIERS[m])) for m in modifiers]
        if d.keycode_to_keysym(code, 0) != sym:
            held.append(d.keysym_to_keycode(XK.string_to_keysym("Shift_L")))
        for code_held in held:
            xtest.fake_input(d, X.KeyPress, code_held)
        xtest.fake_input(d, X.KeyPress, code)
        xtest.fake_input(d, X.KeyRelease, code)
        for code_held in reversed(held):
            xtest.fake_input(d, X.KeyRelease, code_held)
        d.sync()
        time.sleep(pause)


class Program:
    def __init__(self, path):
        self.output = os.path.join(tempfile.mkdtemp(), "output")
        with open(self.output, "wb") as out:
            self.process = subprocess.Popen([path], stdout=out, stderr=subprocess.STDOUT)

    def expect_end(self, status, seconds):
        try:
            got = self.process.wait(seconds)
        except subprocess.TimeoutExpired:
            raise Failure(f"the program still runs after {seconds} s")
        if got != status:
            raise Failure(f"the program ended with status {got}, not {status}")

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
