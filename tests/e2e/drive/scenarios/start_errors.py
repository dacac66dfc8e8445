# SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
# SPDX-License-Identifier: GPL-3.0-or-later
"""How the real program ends when it cannot open its window: status 1 every time; one French line when
there is no display to reach; that line and then Qt's own words when the cause is another one (here a
platform that does not exist, with the display of $DISPLAY, which works). Argument: the program."""

import os
import subprocess

from program import Failures, fail, scratch, step, without_display

LINE = "allumettes : impossible d'ouvrir une fenêtre"
UNREACHED = f"{LINE}, aucun écran n'est joignable."


def nowhere():
    """A display number that no server answers on."""
    for n in range(999, 899, -1):
        if not os.path.exists(f"/tmp/.X{n}-lock") and not os.path.exists(f"/tmp/.X11-unix/X{n}"):
            return f":{n}"
    fail("no unused display number")


def run(args):
    (path,) = args
    working = os.environ["DISPLAY"]
    runtime = os.path.join(scratch(), "runtime")
    os.mkdir(runtime, 0o700)
    # name, environment, the first line, then a text that must follow (None: the first line is the
    # only one).
    rows = [
        ("no display named", {}, f"{LINE}, aucun écran n'est défini (DISPLAY).", None),
        ("a display nobody answers on", {"DISPLAY": nowhere()}, UNREACHED, None),
        ("X explicitly, nobody answering", {"DISPLAY": nowhere(), "QT_QPA_PLATFORM": "xcb"}, UNREACHED, None),
        # Where the user asks for Wayland and no compositor runs there (the runtime folder exists, as in
        # a session).
        ("Wayland explicitly, nobody answering", {"XDG_RUNTIME_DIR": runtime, "QT_QPA_PLATFORM": "wayland"},
         UNREACHED, None),
        ("a platform that does not exist, with a working display",
         {"DISPLAY": working, "QT_QPA_PLATFORM": "bogus"}, f"{LINE}, Qt en donne la raison :",
         'platform plugin "bogus"'),
    ]
    step("starting the program without a window")
    failures = Failures()
    for name, settings, first, then in rows:
        try:
            done = subprocess.run([path], env=without_display(**settings), stdout=subprocess.PIPE,
                                  stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL, timeout=20)
            status, said = done.returncode, done.stdout.decode("utf-8", "replace")
        except subprocess.TimeoutExpired:
            status, said = "none after 20 s", ""
        lines = [line for line in said.splitlines() if not line.startswith("QStandardPaths:")]
        if status != 1:
            problem = f"status {status}, not 1"
        elif not lines or lines[0] != first:
            problem = f"the first line is not: {first}"
        elif then is None and len(lines) != 1:
            problem = "more than the one line"
        elif then is not None and not any(then in line for line in lines[1:]):
            problem = f"Qt's message ({then}) does not follow the first line"
        else:
            print(f"ok: {name}")
            continue
        failures.add(name, problem + "\n--- the program said:\n" + "\n".join(lines))
    failures.judge()
    print("PASS: every start-up failure ends with status 1 and says why")
