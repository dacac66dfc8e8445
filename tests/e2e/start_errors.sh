#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
# SPDX-License-Identifier: GPL-3.0-or-later
#
# How the real program ends when it cannot open its window (the scenario says which causes it tries);
# one of them needs a display that works. Usage: start_errors.sh PROGRAM
source "$(dirname "$0")/harness.sh"
start_xvfb 640x480x24
drive start_errors "$@"
