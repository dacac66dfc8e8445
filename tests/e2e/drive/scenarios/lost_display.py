# SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
# SPDX-License-Identifier: GPL-3.0-or-later
"""The X server dies in the middle of a game: the program must end with status 1, and in the sanitizer
build with no report (a leak in a system library included). Runs on the driver's own X server, which it
kills. Arguments: the program and the design_places program."""

import re

import places
import servers
import x
from program import Program, fail, step


def run(args):
    path, design_places = args
    places.load(design_places)
    if servers.x_server is None:
        fail("this scenario kills its X server: run it with --servers xvfb")
    step("starting the program")
    game = Program(path)
    main = x.wait_for_window(places.titled("Tavrine"), 20)

    # A name, Validation and TOI (no window manager: the window is where the design puts it): the game
    # is under way.
    step("starting a game")
    places.click_control("Tavrine", "Joueur")
    x.type_text("Lou", delay_ms=20)
    places.click_and_wait(main, "Tavrine", "Envoi", shows="Compteur")
    places.click_and_wait(main, "Tavrine", "toi", shows="Entree")
    if not game.running():
        fail("the program ended before its display did")

    step("killing the X server")
    servers.x_server.kill()

    step("waiting for the program to end")
    status = game.status(30)
    if status is None:
        fail("the program still runs 30 s after its display went")
    if status != 1:
        fail(f"the program ended with status {status}, not 1")
    if re.search("Sanitizer|runtime error", game.text()):
        fail("a sanitizer reported something")
    print("PASS: the display died mid-game, status 1, no sanitizer report")
