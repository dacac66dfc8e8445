#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
# SPDX-License-Identifier: GPL-3.0-or-later
#
# One game of the real program on a screen of a given size, on its own Xvfb, with or without a window
# manager, every window where the program's placement rule puts it (the scenario says what it checks).
# Usage: screens.sh PROGRAM WIDTHxHEIGHT SCALE none|openbox DESIGN_PLACES WINDOW_PLACE
source "$(dirname "$0")/harness.sh"
start_xvfb "${2:?usage: screens.sh PROGRAM WIDTHxHEIGHT SCALE none|openbox DESIGN_PLACES WINDOW_PLACE}x24"
[ "${4:?}" = openbox ] && start_openbox
drive screens "$@"
