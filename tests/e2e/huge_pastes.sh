#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A huge paste into the boxes of the real program on its own Xvfb, then a game (the scenario says what
# it judges; HUGE_PASTES_JUDGE=texts|none judges less). Usage: huge_pastes.sh BYTES PROGRAM DESIGN_PLACES
source "$(dirname "$0")/harness.sh"
start_xvfb 1280x1024x24
drive huge_pastes "$@"
