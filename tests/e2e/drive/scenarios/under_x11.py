# SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
# SPDX-License-Identifier: GPL-3.0-or-later
"""A test program run on the display of $DISPLAY through Qt's X11 platform instead of the offscreen one:
passes when it passes. Arguments: the test program and its own arguments."""

import os
import subprocess

from program import fail, step


def run(args):
    step(f"running {args[0]}")
    status = subprocess.run(args, env=dict(os.environ, QT_QPA_PLATFORM="xcb"), stdin=subprocess.DEVNULL).returncode
    if status != 0:
        fail(f"{args[0]} ended with status {status}")
