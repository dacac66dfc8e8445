# SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
# SPDX-License-Identifier: GPL-3.0-or-later
"""One game of the real program on a screen of a given size, with or without a window manager: the
main window, both refusal boxes and the replay dialog must each lie wholly inside the screen, where the
program's own placement rule puts them for their real frame (the window_place program applies it). On
1280x1024 at scale 1 the turn button is also double-clicked in both turns and clicked twice slowly, each
a pair of clicks: the player's move and the computer's, or the computer's and then the refusal of an
empty entry. The screen is the display's, and the window manager whichever runs there. Arguments: the
program, the scale factor, the design_places and window_place programs."""

import math
import os
import subprocess
import time

import places
import x
from program import Program, fail, step, wait_until

REFUSALS = "^(Erreur|Mauvaise entrée)$"


class Screen:
    def __init__(self, scale, window_place):
        screen = x.root().get_geometry()
        self.width, self.height = screen.width, screen.height
        self.size = f"{self.width}x{self.height}"
        self.manager = x.window_manager()
        # The part that windows may use, off a panel the window manager has (icewm's task bar), which
        # also covers what lies under it.
        self.area = x.work_area() or (0, 0, self.width, self.height)
        self.window_place = window_place
        # The program leaves out a factor of zero, with which Qt would show no window: it comes at 1.
        self.factor = float(scale) or 1.0
        # How far off a place may be, in screen pixels: none at scale 1. Scaled, Qt rounds the screen and
        # the frame to the program's pixels, and the program keeps a pixel away from the edges so as to
        # stay inside: up to one and a half of its pixels.
        self.slack = 0 if self.factor == 1 else math.ceil(1.5 * self.factor)
        # A centred box falls on half pixels.
        self.box_slack = max(self.slack, 1)
        self.main = None
        self.main_place = (0, 0, 0, 0)  # the main window's client area, once placed

    def px(self, value):
        """Pixels of the design at this scale."""
        return int(value * self.factor + 0.5)

    def ruled_place(self, reading, name):
        """Where the placement rule puts the window read (its client area and frame): (x, y)."""
        left, top, width, height, *frame = reading
        args = [self.window_place, f"{self.factor:g}", *map(str, self.area), *map(str, frame), name]
        if name == "box":
            args += [*map(str, self.main_place), str(width), str(height)]
        words = subprocess.run(args, capture_output=True, text=True, check=False).stdout.split()
        if len(words) != 4:
            fail(f"window_place gave no place for {name}")
        return int(words[0]), int(words[1])

    @staticmethod
    def inside_along(start, length, before, after, screen):
        """The frame lies inside the screen along one axis, or starts inside it when it is longer."""
        frame_start, frame_length = start - before, before + length + after
        return frame_start >= 0 and (frame_start + frame_length <= screen or frame_length > screen)

    def judged(self, reading, name, slack):
        """The reason the window read is not where it must be, or None."""
        left, top, width, height, fl, fr, ft, fb = reading
        if not self.inside_along(left, width, fl, fr, self.width):
            return f"its frame from {left - fl}, {fl + width + fr} long, leaves the screen along x ({self.width})"
        if not self.inside_along(top, height, ft, fb, self.height):
            return f"its frame from {top - ft}, {ft + height + fb} long, leaves the screen along y ({self.height})"
        want = self.ruled_place(reading, name)
        if abs(left - want[0]) > slack or abs(top - want[1]) > slack:
            return (f"it lies at {left},{top} (frame {fl} {fr} {ft} {fb}) instead of {want[0]},{want[1]}, "
                    "where the placement rule puts it")
        if self.size == "1280x1024" and self.factor == 1 and name != "box":
            wanted = places.window(name)[:2]
            if (left, top) != wanted:
                return f"it lies at {left},{top} instead of its place {wanted[0]},{wanted[1]}"
        return None

    def check_place(self, what, window, name, slack):
        """Waits until the window rests where it must be; fails with the last reason after 10 s.
        Returns its reading."""
        reading, reason = x.resting(window, lambda r: self.judged(r, name, slack))
        if reason:
            fail(f"{what}: {reason}")
        return reading

    def click_main(self, control):
        """Clicks the middle of the part of a control of the main window that is on the screen; False
        when none of it is."""
        left, top, width, height = places.control("Tavrine", control)
        left, top = self.main_place[0] + self.px(left), self.main_place[1] + self.px(top)
        right = min(left + self.px(width), self.area[0] + self.area[2])
        bottom = min(top + self.px(height), self.area[1] + self.area[3])
        if left >= right or top >= bottom:
            return False
        x.click((left + right) // 2, (top + bottom) // 2)
        return True

    def watch(self, control):
        """What the main window shows where its control is, read now: wait() waits for a change."""
        left, top, width, height = places.control("Tavrine", control)
        return x.Change(self.main, (self.px(left), self.px(top), self.px(width), self.px(height)))

    def entree_reachable(self):
        left, top, _, _ = places.control("Tavrine", "Entree")
        return (self.main_place[0] + self.px(left) < self.area[0] + self.area[2]
                and self.main_place[1] + self.px(top) < self.area[1] + self.area[3])

    def entree_player(self):
        """The turn button on the player's turn, with the entry already typed: a click, or where the
        button is off the screen, Tab from the entry box and the space bar."""
        if not (self.entree_reachable() and self.click_main("Entree")):
            x.press("Tab space")

    def entree_computer(self):
        """On the computer's turn the button still has the focus when the keyboard pressed it."""
        if not (self.entree_reachable() and self.click_main("Entree")):
            x.press("space")

    def check_refusal(self, entry, title):
        """Shows a refusal box and checks that it is where the placement rule puts it."""
        step(f'the refusal box "{title}"')
        if entry:
            x.type_text(entry, delay_ms=30)
        self.entree_player()
        box = x.wait_for_window(f"^{title}$")
        self.check_place(f'the box "{title}"', box, "box", self.box_slack)
        self.close_refusal(title, box)

    def close_refusal(self, title, box=None):
        """Closes the refusal box with Return and waits for the main window to have the keyboard again."""
        box = box or x.wait_for_window(f"^{title}$")
        x.focus(box)
        x.press("Return")
        x.wait_until_gone(f"^{title}$")
        # Keys typed before the window manager has given the main window the keyboard back would be
        # lost. (Bare, the keyboard follows the pointer, which is over the main window.)
        if self.manager and not x.has_focus(self.main, 5):
            fail(f'the main window did not get the keyboard back after the box "{title}"')


def answered(watched, at):
    """Waits for what the clicks change where WATCHED looks; fails when a refusal box came instead."""
    if not wait_until(lambda: x.windows(REFUSALS) or watched.read() not in (None, watched.before), 10):
        fail(f"nothing changed after: {at}")
    # A refusal's box is shown before the window is drawn again.
    if x.windows(REFUSALS):
        fail(f"a refusal box came up at: {at}")


def run(args):
    path, scale, design_places, window_place = args
    places.load(design_places)
    screen = Screen(scale, window_place)
    env = {k: v for k, v in os.environ.items() if k != "QT_SCALE_FACTOR"}
    if scale != "1":
        env["QT_SCALE_FACTOR"] = scale
    clicks_judged = screen.size == "1280x1024" and scale == "1"

    step("starting the program")
    game = Program(path, env=env)
    step("the main window")
    screen.main = x.wait_for_window(places.titled("Tavrine"), 20)
    screen.main_place = screen.check_place("the main window", screen.main, "Tavrine", screen.slack)[:4]

    # Each step waits for what it changes: the prompt, which every start and move writes anew, or for two
    # clicks at once, the match picture that the second one takes away.
    step("Validation, then TOI")
    for control in ("Envoi", "toi"):
        prompt = screen.watch("Choix")
        if not screen.click_main(control):
            fail(f"{control} is off the screen")
        answered(prompt, control)

    screen.check_refusal("3", "Erreur")
    screen.check_refusal("", "Mauvaise entrée")

    # TOI, then 1 each time: the computer takes 2 four times and then the last match.
    centre = places.centre("Tavrine", "Entree")
    entree = (screen.main_place[0] + centre[0], screen.main_place[1] + centre[1])
    for round in range(1, 6):
        x.type_text("1", delay_ms=30)
        if clicks_judged and round == 1:
            # XTest presses 50 ms apart are one double-click, 0.7 s apart two clicks: either way two
            # clicks, each answered in its turn. On the player's turn: the move, then the computer's,
            # which leaves 11.
            step("round 1: double-click on the player's turn")
            match = screen.watch("Al12")
            x.click(*entree, count=2, delay_ms=50)
            answered(match, "round 1")
            continue
        if clicks_judged and round == 2:
            # On the computer's turn: its move, then the player's turn with nothing typed, refused.
            prompt = screen.watch("Choix")
            screen.entree_player()
            answered(prompt, "round 2: the player's move")
            step("round 2: double-click on the computer's turn")
            x.click(count=2, delay_ms=50)
            screen.close_refusal("Mauvaise entrée")
            continue
        if clicks_judged and round == 3:
            step("round 3: two slow clicks")
            match = screen.watch("Al6")
            x.click(*entree)
            # The input asked for: slower than a double-click.
            time.sleep(0.7)
            x.click()
            answered(match, "round 3")
            continue
        step(f"round {round}: the player's move")
        prompt = screen.watch("Choix")
        screen.entree_player()
        answered(prompt, f"round {round}: the player's move")
        step(f"round {round}: the computer's move")
        prompt = screen.watch("Choix")
        screen.entree_computer()
        answered(prompt, f"round {round}: the computer's move")

    step("Suite ou FIN")
    if not screen.click_main("Encore"):
        # Off the screen: by the keyboard. It comes last in tab order, so just before the first box,
        # once that box has the keyboard: its caret shows it. (Under a window manager the click may come
        # after keys sent at once.)
        caret = screen.watch("identite")
        if not screen.click_main("identite"):
            fail("neither Suite ou FIN nor the box before it is on the screen")
        caret.wait("the first box (its caret) after the click on it")
        x.press("shift+Tab space")
    dialog = x.wait_for_window(places.titled("Rejouer"))
    x.wait_until_gone(places.titled("Tavrine"))
    at = screen.check_place("the replay dialog", dialog, "Rejouer", screen.slack)

    step("NON")
    left, top, width, height = places.control("Rejouer", "non")
    x.click(at[0] + screen.px(left) + screen.px(width) // 2, at[1] + screen.px(top) + screen.px(height) // 2)
    game.expect_end(0, 10)
    manager = screen.manager or "no window manager"
    print(f"PASS: {screen.size} at scale {scale}, {manager}: every window inside the screen, one game to its end")
