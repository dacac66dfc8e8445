# SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
# SPDX-License-Identifier: GPL-3.0-or-later
"""Two games of the real program, driven by real X input with no window manager: a lost game with one
refused entry, OUI, a second lost game, NON. Passes when each window appears at its step and the
program exits with status 0. Arguments: the program and the design_places program.
E2E_SHOTS=DIR keeps screenshots there: at load, after Validation, during and at the end of each game
(needs ImageMagick's import)."""

import os
import subprocess
import time

import places
import x
from program import Program, fail, step

MAIN = "Stratégie mathématique"
REFUSALS = "^(Erreur|Mauvaise entrée)$"


def click(window, control):
    # No window manager: the windows are where the design puts them.
    places.click_control(window, control)
    time.sleep(0.2)


def type_text(text):
    x.type_text(text, delay_ms=50)
    time.sleep(0.2)


def screenshot(name):
    folder = os.environ.get("E2E_SHOTS")
    if folder:
        time.sleep(0.3)
        subprocess.run(["import", "-window", "root", f"{folder}/{name}.png"], check=True)


def one_game(number, name):
    """TOI, then 1 each time: the computer takes 2 four times and then the last match."""
    step(f"game {number}: waiting for the main window")
    x.wait_for_window(MAIN)
    screenshot(f"loaded-{number}")
    if name:
        step(f"game {number}: typing the name")
        click("Tavrine", "Joueur")
        type_text(name)
    step(f"game {number}: Validation, then TOI")
    click("Tavrine", "Envoi")
    screenshot(f"after-validation-{number}")
    click("Tavrine", "toi")
    for move in range(1, 6):
        if number == 1 and move == 1:
            step(f"game {number}: the refused entry 3")
            type_text("3")
            click("Tavrine", "Entree")
            box = x.wait_for_window("^Erreur$")
            step(f"game {number}: closing the message box")
            x.focus(box)
            x.press("Return")
            x.wait_until_gone("^Erreur$")
        step(f"game {number}: move {move}")
        type_text("1")
        click("Tavrine", "Entree")
        time.sleep(0.4)  # the computer's move
        click("Tavrine", "Entree")
        if x.windows(REFUSALS):
            fail("a message box refused an entry that should have been accepted")
        if move == 2:
            screenshot(f"mid-game-{number}")
    screenshot(f"game-over-{number}")
    step(f"game {number}: Suite ou FIN")
    click("Tavrine", "Encore")
    x.wait_for_window("Rejouer une partie")
    screenshot(f"rejouer-{number}")


def run(args):
    path, design_places = args
    places.load(design_places)
    step("starting the program")
    game = Program(path)
    x.wait_for_window(MAIN, 20)
    one_game(1, "Lou")
    step("OUI")
    click("Rejouer", "oui")
    one_game(2, "")
    step("NON")
    click("Rejouer", "non")
    game.expect_end(0, 10)
    print("PASS: two games, one refused entry, OUI then NON, exit status 0")
