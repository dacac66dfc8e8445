#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The command line of the built program, without a display and on one (the scenario holds the rows).
# Usage: command_line.sh PROGRAM VERSION DESIGN_PLACES
source "$(dirname "$0")/harness.sh"
start_xvfb 1280x1024x24
drive command_line "$@"
