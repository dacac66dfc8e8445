# SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
# SPDX-License-Identifier: GPL-3.0-or-later
"""Clicks and keys that come a millisecond apart at every change of window, on the real program, under
a window manager or none: two and three clicks on OUI, Space twice on the focused OUI, two and three
clicks on "Suite ou FIN", two clicks and Space twice on the refusal boxes' OK, two clicks on NON, and
Ctrl+Q a millisecond after the click on "Suite ou FIN" or on OUI. After each burst exactly the windows of
one step are on screen: one main window during a game, the dialog alone after "Suite ou FIN"; the
program ends with status 0 at NON and at Ctrl+Q, and in the sanitizer build with no report.
Arguments: the program and the design_places program."""

import re
import time

import places
import x
from program import Failure, Program, fail, held, step, wait_until

REFUSALS = "^(Erreur|Mauvaise entrée)$"

game = None

# The games, run after run: each run starts the program, and its last game ends it. A game: with the
# refusal boxes on the way or not; the clicks on "Suite ou FIN", and Ctrl+Q a millisecond after them or
# not; then the burst on the dialog, as the button and how many clicks (0: Space twice on the focused OUI
# instead), and Ctrl+Q a millisecond after them or not. NON and Ctrl+Q end the program.
GAMES = [
    # run, refusals, Suite ou FIN: clicks, Ctrl+Q; the dialog: button, clicks, Ctrl+Q
    (1, True, 2, False, "oui", 2, False),
    (1, False, 3, False, "oui", 0, False),
    (1, False, 2, False, "oui", 3, False),
    (1, False, 2, False, "non", 2, False),
    (2, False, 1, True, None, 0, False),
    (3, False, 1, False, "oui", 1, True),
]


def burst_click(window, count, form, control):
    """COUNT clicks one millisecond apart on a control of the shown window."""
    places.click_control(form, control, at=window, count=count, delay_ms=1)


def burst_space():
    """Space twice, two milliseconds apart, on whatever has the keyboard."""
    x.press("space space", delay_ms=2)


def click_at(window, form, control, shows):
    """One ordinary click, as a person makes it, and the wait for what it changes on the control SHOWS."""
    places.click_and_wait(window, form, control, shows)


def expect_windows(mains, dialogs):
    """After the events have been handled: exactly MAINS main windows and DIALOGS dialogs on screen,
    and no refusal box."""
    def seen():
        return len(x.windows(places.titled("Tavrine"))), len(x.windows(places.titled("Rejouer"))), bool(
            x.windows(REFUSALS))

    def right():
        return game.running() and seen() == (mains, dialogs, False)

    # Nothing tells that the program has handled the whole burst: once the windows are right, they must
    # stay so a while, in which a window that one of the burst's events brought up late would show.
    if not (wait_until(right, 10) and held(right, 0.6)):
        if not game.running():
            fail("the program ended")
        seen_mains, seen_dialogs, refusal = seen()
        if refusal:
            fail("a refusal box is on screen")
        fail(f"{seen_mains} main windows and {seen_dialogs} dialogs on screen, not {mains} and {dialogs}")


def main_window():
    """The shown main window, given the keyboard if it takes it."""
    window = x.wait_for_window(places.titled("Tavrine"))
    try:
        x.focus(window)
    except Failure:
        pass
    return window


def refuse(main, entry, title, how):
    """A refusal box for ENTRY, closed by HOW (click or space), which is a burst on its OK button."""
    step(f'{how} burst on the OK of "{title}"')
    if entry:
        x.type_text(entry, delay_ms=30)
    places.click_control("Tavrine", "Entree", at=main)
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
    click_at(main, "Tavrine", "Envoi", shows="Compteur")
    click_at(main, "Tavrine", "toi", shows="Entree")
    if refusals:
        refuse(main, "3", "Erreur", "click")
        refuse(main, "", "Mauvaise entrée", "space")
    for move in range(1, 6):
        step(f"game {number}: move {move}")
        x.type_text("1", delay_ms=30)
        click_at(main, "Tavrine", "Entree", shows="Compteur")
        step(f"game {number}: the computer's move {move}")
        click_at(main, "Tavrine", "Entree", shows="Compteur")


def encore_burst(count):
    """"Suite ou FIN" by a burst of COUNT clicks: the dialog alone. Returns the dialog."""
    step(f'game over: {count} clicks on "Suite ou FIN"')
    burst_click(main_window(), count, "Tavrine", "Encore")
    dialog = x.wait_for_window(places.titled("Rejouer"))
    x.wait_until_gone(places.titled("Tavrine"))
    expect_windows(0, 1)
    return dialog


def control_q_after(window, count, form, control):
    """COUNT clicks one millisecond apart on a control, then Ctrl+Q a millisecond after the last: the
    program ends with status 0."""
    step(f"Ctrl+Q 1 ms after {count} click(s) on {control}")
    burst_click(window, count, form, control)
    time.sleep(0.001)
    x.press("ctrl+q", delay_ms=0)
    game.expect_end(0, 10)


def run_games(run, path):
    global game
    step(f"run {run}: starting the program")
    game = Program(path)
    x.wait_for_window(places.titled("Tavrine"), 20)
    for number, (_, refusals, encore_clicks, encore_quit, button, clicks, dialog_quit) in enumerate(
            (row for row in GAMES if row[0] == run), 1):
        play_to_the_end(f"{run}.{number}", refusals)
        if encore_quit:
            control_q_after(main_window(), encore_clicks, "Tavrine", "Encore")
            break
        dialog = encore_burst(encore_clicks)
        if dialog_quit:
            control_q_after(dialog, clicks, "Rejouer", button)
            break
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
    if game.running():
        fail(f"run {run} ended without ending the program")
    if re.search("Sanitizer|runtime error", game.text()):
        fail("a sanitizer reported something")


def run(args):
    path, design_places = args
    places.load(design_places)
    for run in sorted({row[0] for row in GAMES}):
        run_games(run, path)
    print(f"PASS ({x.window_manager() or 'no window manager'}): bursts on OUI, Suite ou FIN, NON and the "
          "refusal boxes' OK: one window at each step; Ctrl+Q a millisecond after Suite ou FIN and OUI; "
          "status 0")
