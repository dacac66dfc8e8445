# SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
# SPDX-License-Identifier: GPL-3.0-or-later
"""Two games of the real program, driven by real X input with no window manager: a lost game with one
refused entry, OUI, a second lost game, NON. Passes when each window appears at its step and the
program exits with status 0. Arguments: the program and the design_places program.
E2E_SHOTS=DIR keeps screenshots there: at load, after Validation, during and at the end of each game
(needs ImageMagick's import)."""

import os
import subprocess

import places
import x
from program import Program, fail, step

REFUSALS = "^(Erreur|Mauvaise entrée)$"


def screenshot(name):
    folder = os.environ.get("E2E_SHOTS")
    if folder:
        x.settled_checksum(x.root())
        subprocess.run(["import", "-window", "root", f"{folder}/{name}.png"], check=True)


def one_game(number, name):
    """TOI, then 1 each time: the computer takes 2 four times and then the last match. Each click waits
    for what it changes: the count, or the turn button that TOI shows."""
    step(f"game {number}: waiting for the main window")
    main = x.wait_for_window(places.titled("Tavrine"))
    screenshot(f"loaded-{number}")

    def click(control, shows="Compteur"):
        # No window manager: the window is where the design puts it.
        places.click_and_wait(main, "Tavrine", control, shows)

    if name:
        step(f"game {number}: typing the name")
        places.click_control("Tavrine", "Joueur")
        x.type_text(name, delay_ms=50)
    step(f"game {number}: Validation, then TOI")
    click("Envoi")
    screenshot(f"after-validation-{number}")
    click("toi", shows="Entree")
    for move in range(1, 6):
        if number == 1 and move == 1:
            step(f"game {number}: the refused entry 3")
            x.type_text("3", delay_ms=50)
            places.click_control("Tavrine", "Entree")
            box = x.wait_for_window("^Erreur$")
            step(f"game {number}: closing the message box")
            x.focus(box)
            x.press("Return")
            x.wait_until_gone("^Erreur$")
        step(f"game {number}: move {move}")
        x.type_text("1", delay_ms=50)
        click("Entree")
        step(f"game {number}: the computer's move {move}")
        click("Entree")
        if x.windows(REFUSALS):
            fail("a message box refused an entry that should have been accepted")
        if move == 2:
            screenshot(f"mid-game-{number}")
    screenshot(f"game-over-{number}")
    step(f"game {number}: Suite ou FIN")
    places.click_control("Tavrine", "Encore")
    x.wait_for_window(places.titled("Rejouer"))
    x.wait_until_gone(places.titled("Tavrine"))
    screenshot(f"rejouer-{number}")


def run(args):
    path, design_places = args
    places.load(design_places)
    step("starting the program")
    game = Program(path)
    x.wait_for_window(places.titled("Tavrine"), 20)
    one_game(1, "Lou")
    step("OUI")
    places.click_control("Rejouer", "oui")
    one_game(2, "")
    step("NON")
    places.click_control("Rejouer", "non")
    game.expect_end(0, 10)
    print("PASS: two games, one refused entry, OUI then NON, exit status 0")
