#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
# SPDX-License-Identifier: GPL-3.0-or-later

# Two games of the real program on its own Xvfb, driven by real X input: a lost game with one refused
# entry, OUI, a second lost game, NON. Passes when each window appears at its step and the program
# exits with status 0. Usage: two_games.sh PATH_OF_THE_PROGRAM DESIGN_PLACES
# E2E_SHOTS=DIR keeps screenshots there: at load, after Validation, during and at the end of each game
# (needs ImageMagick's import).

program=${1:?usage: two_games.sh PATH_OF_THE_PROGRAM DESIGN_PLACES}
places=${2:?usage: two_games.sh PATH_OF_THE_PROGRAM DESIGN_PLACES}
[ -x "$program" ] || { echo "FAIL: $program is not an executable program" >&2; exit 2; }

source "$(dirname "$0")/harness.sh"
start_xvfb 1280x1024x24

load_places "$places"

# Clicks a control at its place in its window (no window manager: the windows are where the design puts
# them).
click() {
    click_control "$@"
    sleep 0.2
}
joueur() { click Tavrine Joueur; }
validation() { click Tavrine Envoi; }
toi() { click Tavrine toi; }
entree() { click Tavrine Entree; }
encore() { click Tavrine Encore; }
oui() { click Rejouer oui; }
non() { click Rejouer non; }

type_text() {
    timeout 10 xdotool type --delay 50 "$1"
    sleep 0.2
}

screenshot() {
    [ -n "${E2E_SHOTS:-}" ] || return 0
    sleep 0.3
    import -window root "$E2E_SHOTS/$1.png"
}

# TOI, then 1 each time: the computer takes 2 four times and then the last match.
one_game() {
    local number=$1 name=$2
    step="game $number: waiting for the main window"
    wait_for_window "Stratégie mathématique" >/dev/null
    screenshot "loaded-$number"
    if [ -n "$name" ]; then
        step="game $number: typing the name"
        joueur
        type_text "$name"
    fi
    step="game $number: Validation, then TOI"
    validation
    screenshot "after-validation-$number"
    toi
    for move in 1 2 3 4 5; do
        if [ "$number" = 1 ] && [ "$move" = 1 ]; then
            step="game $number: the refused entry 3"
            type_text 3
            entree
            local box
            box=$(wait_for_window "^Erreur$")
            step="game $number: closing the message box"
            timeout 10 xdotool windowfocus --sync "$box"
            timeout 10 xdotool key Return
            wait_until_gone "^Erreur$"
        fi
        step="game $number: move $move"
        type_text 1
        entree
        # The computer's move.
        sleep 0.4
        entree
        if xdotool search --onlyvisible --name "^(Erreur|Mauvaise entrée)$" >/dev/null 2>&1; then
            die "a message box refused an entry that should have been accepted"
        fi
        if [ "$move" = 2 ]; then screenshot "mid-game-$number"; fi
    done
    screenshot "game-over-$number"
    step="game $number: Suite ou FIN"
    encore
    wait_for_window "Rejouer une partie" >/dev/null
    screenshot "rejouer-$number"
}

start_program "$program"

one_game 1 "Lou"
step="OUI"
oui
one_game 2 ""
step="NON"
non

expect_program_end 0 10
echo "PASS: two games, one refused entry, OUI then NON, exit status 0"
