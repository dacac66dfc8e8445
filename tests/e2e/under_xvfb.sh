#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs a test program on a real X server, an Xvfb of its own, instead of the offscreen platform.
# Usage: under_xvfb.sh PROGRAM [ARGUMENTS...]
source "$(dirname "$0")/harness.sh"
start_xvfb 1280x1024x24
step="running $1"
QT_QPA_PLATFORM=xcb "$@"
