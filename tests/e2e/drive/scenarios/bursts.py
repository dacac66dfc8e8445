# SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
# SPDX-License-Identifier: GPL-3.0-or-later
"""Clicks and keys that come a millisecond apart at every change of window, on the real program under a
window manager: two and three clicks on OUI, Space twice on the focused OUI, two and three clicks on
"Suite ou FIN", two clicks and Space twice on the refusal boxes' OK, two clicks on NON. After each burst
exactly the windows of one step are on screen: one main window during a game, the dialog alone after
"Suite ou FIN"; the program ends with status 0 at NON, and in the sanitizer build with no report.
Arguments: the program and the design_places program."""

import re
import time

import places
import x
from program import Failure, Program, fail, step

MAIN = "Stratégie mathématique"
DIALOG = "Rejouer une partie"
REFUSALS = "^(Erreur|Mauvaise entrée)$"

game = None

# The four games: with the refusal boxes on the way or not, the clicks on "Suite ou FIN", then the burst on
# the dialog, as the button and how many clicks, or Space twice on the focused OUI (no clicks). NON ends.
GAMES = [
    (1, True, 2, "oui", 2),
    (2, False, 3, "oui", 0),
    (3, False, 2, "oui", 3),
    (4, False, 2, "non", 2),
]


def burst_click(window, count, form, control):
    """COUNT clicks one millisecond apart on a control of the shown window."""
    places.click_control(form, control, at=window, count=count, delay_ms=1)


def burst_space():
    """Space twice, two milliseconds apart, on whatever has the keyboard."""
    x.press("space space", delay_ms=2)


def click_at(window, form, control):
    """One ordinary click, as a person makes it."""
    places.click_control(form, control, at=window)
    time.sleep(0.2)


def type_text(text):
    x.type_text(text, delay_ms=30)
    time.sleep(0.2)


def expect_windows(mains, dialogs):
    """After the events have been handled: exactly MAINS main windows and DIALOGS dialogs on screen,
    and no refusal box."""
    time.sleep(0.6)
    if not game.running():
        fail("the program ended")
    seen_mains, seen_dialogs = len(x.windows(MAIN)), len(x.windows(DIALOG))
    if (seen_mains, seen_dialogs) != (mains, dialogs):
        fail(f"{seen_mains} main windows and {seen_dialogs} dialogs on screen, not {mains} and {dialogs}")
    if x.windows(REFUSALS):
        fail("a refusal box is on screen")


def main_window():
    """The shown main window, given the keyboard if it takes it."""
    window = x.wait_for_window(MAIN)
    try:
        x.focus(window)
    except Failure:
        pass
    return window


def refuse(main, entry, title, how):
    """A refusal box for ENTRY, closed by HOW (click or space), which is a burst on its OK button."""
    step(f'{how} burst on the OK of "{title}"')
    if entry:
        type_text(entry)
    click_at(main, "Tavrine", "Entree")
    box = x.wait_for_window(f"^{re.escape(title)}$")
    x.focus(box)
    if how == "click":
        left, top, width, height = x.lowest_drawn(box)
        at = x.place(box)
        x.click(at[0] + left + width // 2, at[1] + top + height // 2, count=2, delay_ms=1)
    else:
        burst_space()
    x.wait_until_gone(f"^{re.escape(title)}$")
    expect_windows(1, 0)
    # A second Space that the X server handled once the box was gone went to the window that had the
    # keyboard by then: the entry box. Selected, it is typed over.
    x.press("ctrl+a")


def play_to_the_end(number, refusals=False):
    """From the fresh main window to the end of a game: TOI, then 1 each time (the computer takes 2
    four times and then the last match). With REFUSALS, both refusal boxes on the way, closed by
    bursts."""
    step(f"game {number}: Validation, then TOI")
    main = main_window()
    click_at(main, "Tavrine", "Envoi")
    click_at(main, "Tavrine", "toi")
    if refusals:
        refuse(main, "3", "Erreur", "click")
        refuse(main, "", "Mauvaise entrée", "space")
    for move in range(1, 6):
        step(f"game {number}: move {move}")
        type_text("1")
        click_at(main, "Tavrine", "Entree")
        time.sleep(0.2)
        click_at(main, "Tavrine", "Entree")


def encore_burst(count):
    """"Suite ou FIN" by a burst of COUNT clicks: the dialog alone. Returns the dialog."""
    step(f'game over: {count} clicks on "Suite ou FIN"')
    burst_click(main_window(), count, "Tavrine", "Encore")
    dialog = x.wait_for_window(DIALOG)
    x.wait_until_gone(MAIN)
    expect_windows(0, 1)
    return dialog


def run(args):
    global game
    path, design_places = args
    places.load(design_places)
    step("starting the program")
    game = Program(path)
    x.wait_for_window(MAIN, 20)

    for number, refusals, encore_clicks, button, clicks in GAMES:
        play_to_the_end(number, refusals)
        dialog = encore_burst(encore_clicks)
        if clicks:
            step(f"{clicks} clicks on {button.upper()}")
            burst_click(dialog, clicks, "Rejouer", button)
        else:
            step(f"Space twice on {button.upper()}")
            x.focus(dialog)
            burst_space()
        if button == "non":
            game.expect_end(0, 10)
        else:
            expect_windows(1, 0)
    if re.search("Sanitizer|runtime error", game.text()):
        fail("a sanitizer reported something")
    print("PASS: bursts on OUI, Suite ou FIN, NON and the refusal boxes' OK: one window at each step, status 0")
