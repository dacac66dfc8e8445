# SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
# SPDX-License-Identifier: GPL-3.0-or-later
"""The command line of the built program. Without a display, -h/--help and -v/--version print their text
and exit with 0, or, when standard output takes nothing, say so on standard error and exit otherwise. On
the display of $DISPLAY, every other argument, Qt's own options included, leaves the window as with none:
the same title, place and size, the same pixels, and the same pixels in the F1 box (Qt would lay it out
right to left under -reverse); nothing is printed on standard output, and Ctrl+Q ends the run with 0.
Arguments: the program, its version and the design_places program."""

import os
import subprocess

import places
import x
from program import Failures, Program, scratch, step, wait_until, without_display

CANNOT_WRITE = "allumettes : impossible d'écrire la réponse sur la sortie standard."

# name, arguments, and what standard output must hold ("usage" for the usage text)
ANSWERS = [
    ("help", ["--help"], "usage"),
    ("short_help", ["-h"], "usage"),
    ("version", ["--version"], "allumettes @VERSION@"),
    ("short_version", ["-v"], "allumettes @VERSION@"),
    ("help_among_others", ["-reverse", "--help", "bonjour"], "usage"),
    ("first_one_answers", ["bonjour", "--version", "--help"], "allumettes @VERSION@"),
    ("first_short_wins", ["-v", "-h"], "allumettes @VERSION@"),
]
# The answer cannot be written: name, arguments, and standard output, a full disk or closed.
UNWRITTEN = [
    ("help_to_a_full_disk", ["--help"], "full"),
    ("version_to_a_full_disk", ["--version"], "full"),
    ("help_to_no_output", ["-h"], "closed"),
    ("version_to_no_output", ["--version"], "closed"),
]
# Arguments that must leave the window as with none ({scratch} is the run's folder).
LEFT_ALONE = [
    ("window_title", ["-qwindowtitle", "AUTRE"]),
    ("reverse", ["-reverse"]),
    ("platform", ["-platform", "offscreen"]),
    ("style_sheet", ["-stylesheet", "{scratch}/red.qss"]),
    ("window_geometry", ["-qwindowgeometry", "300x200+10+10"]),
    ("unknown_word", ["bonjour"]),
    ("empty_string", [""]),
    ("compact_letters", ["-hv"]),
    ("qt_help_all", ["--help-all"]),
    ("after_the_end", ["--", "--help"]),
]

failures = Failures()


def usage_problems(out):
    lines = out.splitlines()
    if not lines or lines[0] != "Utilisation : allumettes [-h | --help | -v | --version]":
        yield f"first line: {lines[0] if lines else ''}"
    if "aucune autre option" not in out:
        yield "the usage does not say that the game takes no other option"
    if "--version" not in out:
        yield "the usage does not name --version"
    if out.count("\n") > 8:
        yield f"the usage is {out.count(chr(10))} lines long"


def without_a_display(path, version):
    for row, args, expected in ANSWERS:
        done = subprocess.run([path, *args], env=without_display(), capture_output=True, timeout=10)
        out, err = done.stdout.decode(), done.stderr.decode()
        if done.returncode != 0:
            failures.add(row, f"exit status {done.returncode}, not 0")
        if err:
            failures.add(row, f"wrote on standard error: {err[:300]}")
        if expected == "usage":
            for problem in usage_problems(out):
                failures.add(row, problem)
        elif out.rstrip("\n") != expected.replace("@VERSION@", version):
            failures.add(row, f"printed '{out}', not '{expected.replace('@VERSION@', version)}'")
    for row, args, sink in UNWRITTEN:
        with open("/dev/full", "wb") as full:
            done = subprocess.run([path, *args], env=without_display(), stdout=full if sink == "full" else None,
                                  stderr=subprocess.PIPE, timeout=10,
                                  preexec_fn=(lambda: os.close(1)) if sink == "closed" else None)
        if done.returncode == 0:
            failures.add(row, "exit status 0 with nothing written")
        if done.stderr.decode().rstrip("\n") != CANNOT_WRITE:
            failures.add(row, f"said on standard error: '{done.stderr.decode()[:300]}'")


def display_answers():
    try:
        x.root().get_geometry()
        return True
    except Exception:
        return False


def run_window(row, path, args, background):
    """Runs the program with ARGS; its main window's title, place and pixels, the F1 box's title and
    pixels, and how Ctrl+Q ended it; None when no window came."""
    game = Program(path, *args, apart=True)
    main = wait_until(lambda: x.windows(of=game.pid), 10)
    if not main:
        server = "the display still answers" if display_answers() else "the display is gone"
        failures.add(row, f"no window on the display ({server}): {game.text(errors=True)[:300]}")
        game.stop()
        return None
    main = main[0]
    # Before the pointer comes in: no window has the keyboard yet, so no caret blinks in the picture.
    seen = {"pixels": x.settled_checksum(main), "title": x.title(main), "place": x.place(main), "box": None}
    # Without a window manager the keyboard goes to the window under the pointer.
    x.move(*background)
    x.press("F1")
    box = wait_until(lambda: [w for w in x.windows(of=game.pid) if w != main], 10)
    if box:
        seen["box"] = f"{x.title(box[0])} {x.settled_checksum(box[0])}"
        x.press("Escape")
        # The click below is for the main window, once the box has gone.
        wait_until(lambda: box[0] not in x.windows(of=game.pid), 10)
    # A click on the window's background gives it the keyboard back, as a window manager would: the
    # program takes it.
    x.click()
    x.has_focus(main)
    x.press("ctrl+q")
    seen["status"] = game.status(10)
    if seen["status"] is None:
        seen["status"] = "still running after Ctrl+Q"
        game.stop()
    if game.text():
        failures.add(row, f"printed on standard output: {game.text()[:300]}")
    return seen


def run(args):
    path, version, design_places = args
    places.load(design_places)
    step("the rows without a display")
    without_a_display(path, version)

    step("the rows on a display")
    # The client area's place and size on a screen without a window manager, as designed, and a point
    # of the window's background near its bottom right corner: no control is shown there at load.
    place = places.window("Tavrine")
    background = (place[0] + place[2] - 40, place[1] + place[3] - 40)
    with open(os.path.join(scratch(), "red.qss"), "w") as qss:
        qss.write("QWidget { background: red; }\n")

    def judge(row, seen, reference=None):
        if seen["title"] != places.caption("Tavrine"):
            failures.add(row, f"title '{seen['title']}'")
        if seen["place"] != place:
            failures.add(row, f"place and size {seen['place']}, not {place}")
        if reference is None and not (seen["box"] or "").startswith("À propos du jeu des allumettes "):
            failures.add(row, "F1 showed no box 'À propos du jeu des allumettes'")
        if reference and seen["pixels"] != reference["pixels"]:
            failures.add(row, "the window is drawn otherwise than with no argument")
        if reference and seen["box"] != reference["box"]:
            failures.add(row, f"the F1 box is '{seen['box']}', not '{reference['box']}' as with no argument")
        if seen["status"] != 0:
            failures.add(row, f"Ctrl+Q ended it with '{seen['status']}'")

    reference = run_window("no_argument", path, [], background)
    if reference:
        judge("no_argument", reference)
    for row, arguments in LEFT_ALONE:
        seen = run_window(row, path, [a.format(scratch=scratch()) for a in arguments], background)
        if seen:
            judge(row, seen, reference or {"pixels": None, "box": None})
    step("the end")
    failures.judge()
    print("every command line left the game as it is")
