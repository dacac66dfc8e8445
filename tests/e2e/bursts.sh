#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Clicks and keys a millisecond apart at every change of window, on the real program on its own Xvfb
# under openbox (the scenario says what it checks). Usage: bursts.sh PROGRAM DESIGN_PLACES
source "$(dirname "$0")/harness.sh"
start_xvfb 1280x1024x24
unset QT_SCALE_FACTOR
start_openbox
drive bursts "$@"
