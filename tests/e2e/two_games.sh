#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
# SPDX-License-Identifier: GPL-3.0-or-later

# Two games of the real program on its own Xvfb, driven by real X input: a lost game with one refused
# entry, OUI, a second lost game, NON. Passes when each window appears at its step and the program
# exits with status 0. Usage: two_games.sh PATH_OF_THE_PROGRAM
# E2E_SHOTS=DIR keeps screenshots there: at load, after Validation, during and at the end of each game
# (needs ImageMagick's import).

program=${1:?usage: two_games.sh PATH_OF_THE_PROGRAM}
[ -x "$program" ] || { echo "FAIL: $program is not an executable program" >&2; exit 2; }

source "$(dirname "$0")/harness.sh"
start_xvfb 1280x1024x24

# The client areas' places on the screen (no window manager), in pixels: twips / 15.
main_x=454 main_y=178
dialog_x=170 dialog_y=357

# Clicks the middle of a control given by its place and size inside a client area.
click() {
    local ox=$1 oy=$2 left=$3 top=$4 width=$5 height=$6
    # No --sync: it waits forever when the pointer is already there. XTest keeps the order anyway.
    timeout 10 xdotool mousemove $((ox + left + width / 2)) $((oy + top + height / 2)) click 1
    sleep 0.2
}
click_main() { click "$main_x" "$main_y" "$@"; }
joueur() { click_main 224 8 193 27; }
validation() { click_main 424 8 89 25; }
toi() { click_main 16 288 49 33; }
entree() { click_main 640 240 97 65; }
encore() { click_main 632 8 105 25; }
oui() { click "$dialog_x" "$dialog_y" 48 96 57 41; }
non() { click "$dialog_x" "$dialog_y" 144 96 57 41; }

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
