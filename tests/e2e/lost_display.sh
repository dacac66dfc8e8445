#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The X server dies in the middle of a game: the program must end with status 1, and in the sanitizer
# build with no report (a leak in a system library included). Usage: lost_display.sh PROGRAM DESIGN_PLACES
program=${1:?usage: lost_display.sh PROGRAM DESIGN_PLACES}
places=${2:?usage: lost_display.sh PROGRAM DESIGN_PLACES}
source "$(dirname "$0")/harness.sh"
load_places "$places"
start_xvfb 1280x1024x24
start_program "$program"

# A name, Validation and TOI (no window manager: the window is where the design puts it): the game is
# under way.
step="starting a game"
click_control Tavrine Joueur
timeout 10 xdotool type --delay 20 "Lou"
click_control Tavrine Envoi
sleep 0.3
click_control Tavrine toi
sleep 0.3
kill -0 "$program_pid" 2>/dev/null || die "the program ended before its display did"

step="killing the X server"
kill -KILL "$xvfb_pid"
wait "$xvfb_pid" 2>/dev/null || true
xvfb_pid=""

step="waiting for the program to end"
for _ in $(seq 300); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$program_pid" 2>/dev/null && die "the program still runs 30 s after its display went"
status=0
wait "$program_pid" || status=$?
program_pid=""
[ "$status" -eq 1 ] || die "the program ended with status $status, not 1"
if grep -E "Sanitizer|runtime error" "$work/output" >/dev/null; then die "a sanitizer reported something"; fi
echo "PASS: the display died mid-game, status 1, no sanitizer report"
