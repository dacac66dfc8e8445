#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The X server dies in the middle of a game: the program must end with status 1, and in the sanitizer
# build with no report. Usage: lost_display.sh PROGRAM DESIGN_PLACES
source "$(dirname "$0")/harness.sh"
start_xvfb 1280x1024x24
# The scenario kills the server: no word from bash when it finds it killed.
disown "$xvfb_pid"
drive lost_display "$@" "$xvfb_pid"
