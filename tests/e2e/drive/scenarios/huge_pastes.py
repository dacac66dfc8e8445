# SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
# SPDX-License-Identifier: GPL-3.0-or-later
"""A huge paste into Joueur, Accueil, nbj and nj of the real program, with no window manager, through
the real X clipboard, then a game played to its end and a second one started from the replay dialog.
Each box takes at most 32,767 UTF-16 code units from the user, cut between two characters, while the
prompt the program writes after the name is whole; after each paste the program still answers the next
click, also after a paste into Joueur and one into Accueil, and it does not end. (How fast it answers
and how much memory it takes are the benchmarks' business.) Arguments: the size of the paste in bytes,
the program and the design_places program."""

import os
import shutil
import subprocess

import places
import x
from program import Program, fail, scratch, step, wait_until

LIMIT = 32767
# A slow build with a box full: generous, since only whether it answers at all is judged.
ANSWER_SECONDS = 60


def texts(size):
    """The paste, what a box keeps of it, and the prompt written after that name. A French sentence
    with an emoji, whose cut at the limit would fall between the two halves of a surrogate pair: the
    box must keep the units before it."""
    unit = "Zoé joue 😀 "  # 12 UTF-16 code units, the emoji's high half at 9
    lead = "x" * ((LIMIT - 1 - 9) % 12)  # puts a high half at unit index LIMIT - 1
    text = lead + unit * (size // len(unit.encode()) + 1)
    text = text.encode()[:size].decode(errors="ignore")  # whole characters only
    units = text.encode("utf-16-le")
    kept = text if len(units) <= 2 * LIMIT else units[: 2 * (LIMIT - 1)].decode("utf-16-le")
    return text.encode(), kept.encode(), (kept + ", combien d'allumette(s) enlèves-tu ? >>>").encode()


class Run:
    def __init__(self, size, path):
        self.pasted, self.kept, self.choix = texts(size)
        self.paste_file = os.path.join(scratch(), "pasted")
        with open(self.paste_file, "wb") as f:
            f.write(self.pasted)
        self.owner = None  # the xclip that offers the paste
        self.owner_window = None
        step("starting the program")
        self.game = Program(path)
        self.main = x.wait_for_window(places.titled("Tavrine"), 20)

    def click(self, control, shows):
        """Clicks a control of the main window and waits until the control SHOWS draws something else."""
        places.click_and_wait(self.main, "Tavrine", control, shows, seconds=ANSWER_SECONDS)

    def paste_into(self, window, control):
        """Pastes the text with Ctrl+V into the box, from another X client, as a person would. The program
        reads the whole paste before it takes the next event, so the next answer it gives tells that the
        paste is done: the client that offers it stays until then (the next paste, or the end)."""
        places.click_control(window, control)
        x.press("ctrl+End")
        if self.owner:
            self.owner.stop()
        before = x.clipboard_owner()
        self.owner = Program(shutil.which("xclip"), "-quiet", "-selection", "clipboard", "-i", self.paste_file,
                             helper=True)
        self.owner_window = wait_until(lambda: x.clipboard_owner() not in (0, before) and x.clipboard_owner(), 10)
        if not self.owner_window:
            fail("xclip did not take the clipboard")
        x.press("ctrl+v")

    def check_text(self, name, expected=None):
        """Copies the whole text of the focused box out through the clipboard and compares it."""
        expected = self.kept if expected is None else expected
        x.press("ctrl+a ctrl+c")
        if not wait_until(lambda: x.clipboard_owner() not in (0, self.owner_window), ANSWER_SECONDS):
            fail(f"{name}: the program did not take the clipboard to copy its text")
        try:
            got = subprocess.run(["xclip", "-selection", "clipboard", "-o"], capture_output=True,
                                 timeout=ANSWER_SECONDS)
        except subprocess.TimeoutExpired:
            fail(f"{name}: nothing to copy")
        if got.returncode != 0:
            fail(f"{name}: nothing to copy")
        if got.stdout != expected:
            fail(f"{name} holds {len(got.stdout)} bytes, not the {len(expected)} expected")


def run(args):
    size, path, design_places = args
    places.load(design_places)
    r = Run(int(size), path)

    step("the paste into Joueur")
    r.paste_into("Tavrine", "Joueur")
    r.check_text("Joueur")
    step("Validation")
    r.click("Envoi", shows="toi")
    step("the paste into Accueil")
    r.paste_into("Tavrine", "Accueil")
    step("TOI, after the pastes into Joueur and Accueil")
    r.click("toi", shows="Entree")
    step("Choix, the name and the prompt")
    places.click_control("Tavrine", "Choix")
    r.check_text("Choix", r.choix)
    step("the paste into nbj")
    r.paste_into("Tavrine", "nbj")
    r.check_text("nbj")

    step("the refused entry")
    places.click_control("Tavrine", "Entree")
    x.focus(x.wait_for_window("^Erreur$", ANSWER_SECONDS))
    x.press("Return")
    x.wait_until_gone("^Erreur$", ANSWER_SECONDS)

    # TOI, then 1 each time: the computer takes 2 four times and then the last match.
    for turn in range(1, 6):
        step(f"move {turn}")
        places.click_control("Tavrine", "nbj")
        x.press("ctrl+a BackSpace 1")
        r.click("Entree", shows="Compteur")
        step(f"the computer's move {turn}")
        r.click("Entree", shows="Compteur")
    step("Suite ou FIN")
    places.click_control("Tavrine", "Encore")
    x.wait_for_window(places.titled("Rejouer"), ANSWER_SECONDS)
    step("the paste into nj")
    r.paste_into("Rejouer", "nj")
    step("OUI")
    places.click_control("Rejouer", "oui")
    x.wait_for_window(places.titled("Tavrine"), ANSWER_SECONDS)
    if not r.game.running():
        fail("the program ended")
    print(f"PASS: a paste of {size} bytes into Joueur, Accueil, nbj and nj, a game to its end, OUI")
