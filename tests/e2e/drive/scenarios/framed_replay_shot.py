# SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
# SPDX-License-Identifier: GPL-3.0-or-later
"""A screenshot of the replay dialog as a player sees it under a window manager, for the software stores:
one game played to its end, "Suite ou FIN", then the framed dialog photographed on the desktop, in a
picture of WIDTHxHEIGHT around it (the stores want at least 624x351, more than the dialog alone).
Arguments: the program, the design_places program, the picture to write and its size."""

import subprocess

import places
import x
from program import Program, fail, step

DESKTOP = 0x3C6E91  # a plain desktop's blue, rather than the bare server's black


def settle(window):
    x.settled_checksum(window)


def click(window, form, control):
    places.click_control(form, control, at=window)
    settle(window)


def run(args):
    path, design_places, picture, size = args
    width, height = (int(n) for n in size.split("x"))
    places.load(design_places)
    screen = x.root()
    screen.change_attributes(background_pixel=DESKTOP)
    screen.clear_area(0, 0, 0, 0)

    step("starting the program")
    game = Program(path)
    main = x.wait_for_window(places.titled("Tavrine"), 20)
    x.framed_place(main)
    settle(main)
    step("the name, Validation, then TOI")
    click(main, "Tavrine", "Joueur")
    x.type_text("Lou", delay_ms=50)
    click(main, "Tavrine", "Envoi")
    click(main, "Tavrine", "toi")
    # 1 each time: the computer takes 2 four times and then the last match.
    for move in range(1, 6):
        step(f"move {move}")
        x.type_text("1", delay_ms=50)
        click(main, "Tavrine", "Entree")
        click(main, "Tavrine", "Entree")
    step("Suite ou FIN")
    places.click_control("Tavrine", "Encore", at=main)
    dialog = x.wait_for_window(places.titled("Rejouer"))
    left, top, inner_width, inner_height, frame_left, frame_right, frame_top, frame_bottom = x.framed_place(dialog)
    settle(dialog)
    if frame_top == 0:
        fail("no window manager framed the dialog")

    step("the picture")
    framed = (left - frame_left, top - frame_top, inner_width + frame_left + frame_right,
              inner_height + frame_top + frame_bottom)
    if framed[2] > width or framed[3] > height:
        fail(f"the framed dialog {framed[2]}x{framed[3]} is larger than the picture {size}")
    geometry = screen.get_geometry()
    crop_left = min(max(framed[0] + framed[2] // 2 - width // 2, 0), geometry.width - width)
    crop_top = min(max(framed[1] + framed[3] // 2 - height // 2, 0), geometry.height - height)
    subprocess.run(["import", "-window", "root", "-crop", f"{width}x{height}+{crop_left}+{crop_top}", "+repage",
                    picture], check=True)

    step("NON")
    places.click_control("Rejouer", "non", at=dialog)
    game.expect_end(0, 10)
    print(f"PASS: {picture}, the framed dialog at {framed[0] - crop_left},{framed[1] - crop_top}")
