# SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
# SPDX-License-Identifier: GPL-3.0-or-later
"""The main window under the desktop's platform themes, under a window manager: with no theme, with
GTK's dark Adwaita through Qt's gtk3 theme, and with Qt's KDE theme reading a dark colour scheme. Each
theme must really turn a bare Qt window dark, and leave the game's window, as loaded and after
"Validation", drawn with exactly the pixels it has with no theme. Arguments: the program, the
theme_probe program (a bare Qt window) and the design_places program."""

import os
import subprocess

import places
import x
from program import Failures, Program, fail, scratch, step, wait_until

AWAY = (20, 1000)  # off the window: no button is drawn under the mouse

# A KDE colour scheme as Breeze Dark writes it, read by Qt's KDE theme from the configuration folder.
KDEGLOBALS = """[General]
ColorScheme=BreezeDark

[Colors:Button]
BackgroundNormal=49,54,59
ForegroundNormal=239,240,241

[Colors:Selection]
BackgroundNormal=61,174,233
ForegroundNormal=239,240,241

[Colors:View]
BackgroundNormal=35,38,41
ForegroundNormal=239,240,241

[Colors:Window]
BackgroundNormal=49,54,59
ForegroundNormal=239,240,241
"""

# name, the environment it adds, what a bare window must look like under it
THEMES = [
    ("no_theme", {}, "light"),
    ("gtk3_dark", {"QT_QPA_PLATFORMTHEME": "gtk3", "GTK_THEME": "Adwaita:dark"}, "dark"),
    ("kde_dark", {"QT_QPA_PLATFORMTHEME": "kde", "KDE_SESSION_VERSION": "5", "XDG_CONFIG_HOME": "{kde}"}, "dark"),
]
# What a desktop session may have set, which would choose a theme of its own.
SESSION = ("QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "GTK_THEME", "KDE_SESSION_VERSION", "KDE_FULL_SESSION",
           "XDG_CURRENT_DESKTOP")


def brightness(colour):
    """How dark a colour #rrggbb is: its mean channel, 0 to 255."""
    return sum(int(colour[i:i + 2], 16) for i in (1, 3, 5)) // 3


def give_keyboard_away(window, sink):
    """Once the window manager has given the new WINDOW the keyboard, so that it cannot take it back
    after, gives it to the focus sink: with none, no caret blinks in the game's window. Returns the
    window's checksum once it shows no caret: the same pixels for longer than a caret's blink."""
    wait_until(lambda: x.active_window() == window.id, 3, every=0.1)
    x.activate(sink)
    return x.settled_checksum(window, held=0.6)


def run(args):
    path, probe, design_places = args
    places.load(design_places)
    kde = os.path.join(scratch(), "kde")
    os.makedirs(kde)
    with open(os.path.join(kde, "kdeglobals"), "w", encoding="utf-8") as f:
        f.write(KDEGLOBALS)
    bare = {k: v for k, v in os.environ.items() if k not in SESSION}

    step("the focus sink")
    Program(probe, "--sink")
    sink = x.wait_for_window("^focus sink$")

    failures = Failures()
    reference = None
    for name, settings, expected in THEMES:
        env = dict(bare, **{k: v.format(kde=kde) for k, v in settings.items()})
        step(f"{name}: a bare Qt window")
        # Its exit status is not judged: under the sanitizers, GTK's allocations kept to the end are
        # reported.
        try:
            colour = subprocess.run([probe], env=env, capture_output=True, text=True, timeout=20).stdout.strip()
        except subprocess.TimeoutExpired:
            colour = ""
        if not colour:
            fail(f"{name}: the bare window printed no colour")
        level = brightness(colour)
        if (expected == "dark" and level >= 100) or (expected == "light" and level < 200):
            failures.add(name, f"a bare Qt window is drawn in {colour}, not {expected}: the theme did not load")
            continue

        step(f"{name}: the game's window")
        x.move(*AWAY)
        game = Program(path, env=env)
        main = x.wait_for_window(places.titled("Tavrine"))
        loaded = give_keyboard_away(main, sink)
        step(f"{name}: Validation")
        # The pointer stays on the button until the click has been handled, as a person's does: taken
        # away at once under load, the click was now and then lost (the check below tells when it is).
        counter = places.change(main, "Tavrine", "Compteur")
        places.click_control("Tavrine", "Envoi", at=main)
        wait_until(lambda: counter.read() not in (None, counter.before), 10)
        x.move(*AWAY)
        validated = give_keyboard_away(main, sink)
        game.stop()
        x.wait_until_gone(places.titled("Tavrine"))
        print(f"{name}: bare window {colour}, game loaded {loaded}, after Validation {validated}", flush=True)
        if validated == loaded:
            failures.add(name, "Validation changed nothing on the window: the click was lost")
        if reference is None:
            reference = loaded, validated
            continue
        if loaded != reference[0]:
            failures.add(name, "the loaded window is drawn otherwise than with no theme")
        if validated != reference[1]:
            failures.add(name, "after Validation the window is drawn otherwise than with no theme")
    step("the end")
    failures.judge()
    print("PASS: under every platform theme the window is drawn as with none")
