#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs a test program on a real X server, an Xvfb of its own, instead of the offscreen platform.
# Usage: under_xvfb.sh PROGRAM [ARGUMENTS...]
set -euo pipefail
source "$(dirname "$0")/xvfb.sh"
start_xvfb 1280x1024x24 || exit 1
trap 'kill "$xvfb_pid" 2>/dev/null || true' EXIT
status=0
QT_QPA_PLATFORM=xcb "$@" || status=$?
exit "$status"
