#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The main window under the desktop's platform themes, on its own Xvfb with openbox (the scenario says
# what it checks). Usage: themes.sh PROGRAM THEME_PROBE DESIGN_PLACES
source "$(dirname "$0")/harness.sh"
start_xvfb 1280x1024x24
start_openbox
drive themes "$@"
