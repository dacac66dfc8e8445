#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The real program on Xorg's dummy driver, where screens change as Xvfb's cannot (the scenario says what
# it changes and checks); skipped (77) where that X server cannot start.
# Usage: monitors.sh PROGRAM resolution|panel none|openbox DESIGN_PLACES
source "$(dirname "$0")/harness.sh"
start_xorg_dummy
unset QT_SCALE_FACTOR
[ "${3:?usage: monitors.sh PROGRAM resolution|panel none|openbox DESIGN_PLACES}" = openbox ] && start_openbox
drive monitors "$@"
