#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Two games of the real program on its own Xvfb, driven by real X input (the scenario says what it
# plays and checks). Usage: two_games.sh PROGRAM DESIGN_PLACES
source "$(dirname "$0")/harness.sh"
start_xvfb 1280x1024x24
drive two_games "$@"
