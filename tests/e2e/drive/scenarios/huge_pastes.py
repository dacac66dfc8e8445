# SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
# SPDX-License-Identifier: GPL-3.0-or-later
"""A huge paste into Joueur, Accueil, nbj and nj of the real program, with no window manager, through
the real X clipboard, then a game played to its end and a second one started from the replay dialog.
Each box takes at most 32,767 UTF-16 code units from the user, cut between two characters, while the
prompt the program writes after the name is whole; with every box full, and with the caret in that
longer prompt, the program stays idle while the caret blinks, a click is shown promptly, and resident
memory stays small. Arguments: the size of the paste in bytes, the program and the design_places
program. Prints the figures. HUGE_PASTES_JUDGE=texts judges the texts and the game but not the speed and
memory (for a sanitizer build); HUGE_PASTES_JUDGE=none only measures (for a program without the limit)."""

import os
import subprocess
import sys
import time

import places
import program
import x
from program import Program, fail, scratch, step, wait_until

# Generous bounds, for a loaded machine: with a megabyte in its boxes the program took 88-100 % of a
# core and 1.3-10 s per click, over 190 MiB; at the limit it takes about 1-6 % (the line edit lays its
# whole text out again on each caret blink) and under 110 ms, 35-70 MiB.
MAX_CPU_PERCENT = 20
MAX_CLICK_MS = 1000
MAX_RESIDENT_MIB = 150
LIMIT = 32767
TICKS = os.sysconf("SC_CLK_TCK")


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
    def __init__(self, size, path, judge):
        self.judge = judge
        self.pasted, self.kept, self.choix = texts(size)
        self.paste_file = os.path.join(scratch(), "pasted")
        with open(self.paste_file, "wb") as f:
            f.write(self.pasted)
        self.figures = []
        step("starting the program")
        self.game = Program(path)
        x.wait_for_window("Stratégie mathématique", 20)

    def ticks(self):
        with open(f"/proc/{self.game.pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return int(fields[11]) + int(fields[12])  # user and system time

    def resident_mib(self):
        with open(f"/proc/{self.game.pid}/status") as f:
            kib = next(int(line.split()[1]) for line in f if line.startswith("VmRSS:"))
        return kib // 1024

    def wait_until_idle(self):
        """Until the program has used less than a fifth of a core over half a second (a minute at most)."""
        for _ in range(120):
            before = self.ticks()
            time.sleep(0.5)
            if self.ticks() - before < TICKS // 10:
                return
        if self.judge != "none":
            fail("the program was still busy a minute after")
        print("the program was still busy a minute after:", program.current, file=sys.stderr)

    def click(self, window, control):
        # No window manager: the windows are where the design puts them.
        places.click_control(window, control)
        time.sleep(0.2)

    def paste_into(self, window, control):
        """Pastes the text with Ctrl+V into the box, from another X client, as a person would."""
        self.click(window, control)
        x.press("ctrl+End")
        owner = subprocess.Popen(["xclip", "-quiet", "-selection", "clipboard", "-i", self.paste_file],
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            time.sleep(0.3)
            x.press("ctrl+v")
            self.wait_until_idle()
        finally:
            owner.kill()
            owner.wait()

    def check_text(self, name, expected=None):
        """Copies the whole text of the focused box out through the clipboard and compares it."""
        if self.judge == "none":
            return
        expected = self.kept if expected is None else expected
        x.press("ctrl+a ctrl+c")

        # A slow build may take a while to own the clipboard: until then it has no text.
        def copied():
            time.sleep(0.3)
            try:
                got = subprocess.run(["xclip", "-selection", "clipboard", "-o"], capture_output=True, timeout=20)
            except subprocess.TimeoutExpired:
                return None
            return got.stdout if got.returncode == 0 else None

        text = wait_until(copied, 10, every=0)
        if text is None:
            fail(f"{name}: nothing to copy")
        if text != expected:
            fail(f"{name} holds {len(text)} bytes, not the {len(expected)} expected")

    def judge_cpu(self, where):
        before = self.ticks()
        time.sleep(5)
        percent = (self.ticks() - before) * 100 // 5 // TICKS
        self.figures.append(f"cpu-idle-{where}={percent}%")
        if self.judge == "all" and percent >= MAX_CPU_PERCENT:
            fail(f"{percent} % of a core over five idle seconds with the caret in {where}")

    def judge_click(self, what, window, control, target):
        """Clicks the control and judges the time until the area of TARGET, a control of the same
        window, is drawn."""
        wx, wy = places.window(window)[:2]
        left, top, width, height = places.control(window, target)
        ms = x.click_to_paint(*places.on_screen(window, control), (wx + left, wy + top, width, height))
        self.figures.append(f"click-{what}=" + ("timeout" if ms is None else f"{ms:.1f}ms"))
        if self.judge != "all":
            return
        if ms is None:
            fail(f"the click on {what} was not drawn within a minute")
        if ms >= MAX_CLICK_MS:
            fail(f"the click on {what} took {ms:.1f} ms to be drawn")


def run(args):
    size, path, design_places = args
    places.load(design_places)
    r = Run(int(size), path, os.environ.get("HUGE_PASTES_JUDGE", "all"))

    step("the paste into Joueur")
    r.paste_into("Tavrine", "Joueur")
    r.check_text("Joueur")
    step("Validation")
    r.judge_click("Validation", "Tavrine", "Envoi", "toi")
    r.wait_until_idle()
    step("the paste into Accueil")
    r.paste_into("Tavrine", "Accueil")

    step("TOI")
    r.click("Tavrine", "toi")
    r.wait_until_idle()
    step("Choix, the name and the prompt")
    r.click("Tavrine", "Choix")
    r.check_text("Choix", r.choix)
    step("idle with the caret in Choix")
    r.judge_cpu("Choix")
    step("the paste into nbj")
    r.paste_into("Tavrine", "nbj")
    r.check_text("nbj")
    step("idle with the caret in nbj")
    r.judge_cpu("nbj")
    resident = r.resident_mib()
    r.figures.append(f"resident={resident}MiB")
    if r.judge == "all" and resident >= MAX_RESIDENT_MIB:
        fail(f"{resident} MiB resident with every box full")

    step("the refused entry")
    r.click("Tavrine", "Entree")
    x.focus(x.wait_for_window("^Erreur$", 60))
    x.press("Return")
    r.wait_until_idle()

    # TOI, then 1 each time: the computer takes 2 four times and then the last match.
    for turn in range(1, 6):
        step(f"move {turn}")
        r.click("Tavrine", "nbj")
        x.press("ctrl+a BackSpace 1")
        if turn == 1:
            r.judge_click("move", "Tavrine", "Entree", "Compteur")
            r.wait_until_idle()
        else:
            r.click("Tavrine", "Entree")
        time.sleep(0.4)  # the computer's move
        r.click("Tavrine", "Entree")
        r.wait_until_idle()
    step("Suite ou FIN")
    r.click("Tavrine", "Encore")
    x.wait_for_window("Rejouer une partie")
    step("the paste into nj")
    r.paste_into("Rejouer", "nj")
    step("OUI")
    r.click("Rejouer", "oui")
    x.wait_for_window("Stratégie mathématique")
    r.wait_until_idle()
    if not r.game.running():
        fail("the program ended")
    r.figures.append(f"resident-end={r.resident_mib()}MiB")
    print(f"{size} bytes: {' '.join(r.figures)}")
    if r.judge != "none":
        print(f"PASS: a paste of {size} bytes into Joueur, Accueil, nbj and nj, a game to its end, OUI")
