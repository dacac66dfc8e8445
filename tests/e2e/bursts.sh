#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
# SPDX-License-Identifier: GPL-3.0-or-later

# Clicks and keys that come a millisecond apart at every change of window, on the real program under
# openbox: two and three clicks on OUI, Space twice on the focused OUI, two and three clicks on "Suite ou
# FIN", two clicks and Space twice on the refusal boxes' OK, two clicks on NON. After each burst exactly the windows of one step are on screen: one
# main window during a game, the dialog alone after "Suite ou FIN"; the program ends with status 0 at
# NON, and in the sanitizer build with no report.
# Usage: bursts.sh PROGRAM BUTTON_PLACE DESIGN_PLACES (the helpers that find a message box's OK button
# and the design's places of the controls)
program=${1:?usage: bursts.sh PROGRAM BUTTON_PLACE DESIGN_PLACES} button_place=${2:?} places=${3:?}
[ -x "$program" ] || { echo "FAIL: $program is not an executable program" >&2; exit 2; }

source "$(dirname "$0")/harness.sh"
load_places "$places"
start_xvfb 1280x1024x24
unset QT_SCALE_FACTOR
start_openbox

main_title="Stratégie mathématique" dialog_title="Rejouer une partie"

# A window's client area on the screen, into wx wy.
wx=0 wy=0
client_place() {
    read -r wx wy < <(xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
                                              END{print x, y}')
}

# The middle of a control (ID, then the control's window and name in the design), into cx cy.
cx=0 cy=0
middle_of() {
    local centre
    centre=$(control_centre "$2" "$3") || exit 1
    client_place "$1"
    read -r cx cy <<<"$centre"
    cx=$((wx + cx)) cy=$((wy + cy))
}

# Presses inside ID at a control: COUNT clicks one millisecond apart.
burst_click() {
    local id=$1 count=$2
    shift 2
    middle_of "$id" "$@"
    timeout 10 xdotool mousemove "$cx" "$cy" click --repeat "$count" --delay 1 1
}

# Space twice, two milliseconds apart, on whatever has the keyboard.
burst_space() {
    timeout 10 xdotool key --delay 2 space space
}

# One ordinary click, as a person makes it.
click_at() {
    local id=$1
    shift
    middle_of "$id" "$@"
    timeout 10 xdotool mousemove "$cx" "$cy" click 1
    sleep 0.2
}

shown_count() {
    { xdotool search --onlyvisible --name "$1" 2>/dev/null || true; } | wc -l
}

# After the events have been handled: exactly MAIN main windows and DIALOGS dialogs on screen, and no
# refusal box.
expect_windows() {
    local main=$1 dialogs=$2 seen_main seen_dialogs
    sleep 0.6
    kill -0 "$program_pid" 2>/dev/null || die "the program ended"
    seen_main=$(shown_count "$main_title") seen_dialogs=$(shown_count "$dialog_title")
    [ "$seen_main" -eq "$main" ] && [ "$seen_dialogs" -eq "$dialogs" ] ||
        die "$seen_main main windows and $seen_dialogs dialogs on screen, not $main and $dialogs"
    if xdotool search --onlyvisible --name "^(Erreur|Mauvaise entrée)$" >/dev/null 2>&1; then
        die "a refusal box is on screen"
    fi
}

type_text() {
    timeout 10 xdotool type --delay 30 "$1"
    sleep 0.2
}

# The shown main window, with the keyboard.
main_window() {
    local id
    id=$(wait_for_window "$main_title")
    timeout 10 xdotool windowfocus --sync "$id" 2>/dev/null || true
    echo "$id"
}

# A refusal box for ENTRY, closed by HOW (click or space), which is a burst on its OK button.
refuse() {
    local main=$1 entry=$2 title=$3 how=$4 box
    step="$how burst on the OK of \"$title\""
    [ -n "$entry" ] && type_text "$entry"
    click_at "$main" Tavrine Entree
    box=$(wait_for_window "^$title\$")
    timeout 10 xdotool windowfocus --sync "$box"
    if [ "$how" = click ]; then
        local ok
        ok=$("$button_place" "$box") || die "the OK button of \"$title\" was not found"
        read -r bx by bw bh <<<"$ok"
        timeout 10 xdotool mousemove --window "$box" $((bx + bw / 2)) $((by + bh / 2)) click --repeat 2 --delay 1 1
    else
        burst_space
    fi
    wait_until_gone "^$title\$"
    expect_windows 1 0
    # A second Space that the X server handled once the box was gone went to the window that had the
    # keyboard by then: the entry box. Selected, it is typed over.
    timeout 10 xdotool key ctrl+a
}

# From the fresh main window to the end of a game: TOI, then 1 each time (the computer takes 2 four
# times and then the last match). With REFUSALS set, both refusal boxes on the way, closed by bursts.
play_to_the_end() {
    local number=$1 refusals=${2:-} main
    step="game $number: Validation, then TOI"
    main=$(main_window)
    click_at "$main" Tavrine Envoi
    click_at "$main" Tavrine toi
    if [ -n "$refusals" ]; then
        refuse "$main" 3 Erreur click
        refuse "$main" "" "Mauvaise entrée" space
    fi
    for move in 1 2 3 4 5; do
        step="game $number: move $move"
        type_text 1
        click_at "$main" Tavrine Entree
        sleep 0.2
        click_at "$main" Tavrine Entree
    done
    client_place "$main"
}

# "Suite ou FIN" by a burst of COUNT clicks: the dialog alone.
encore_burst() {
    local main=$1 count=$2
    step="game over: $count clicks on \"Suite ou FIN\""
    burst_click "$main" "$count" Tavrine Encore
    wait_for_window "$dialog_title" >/dev/null
    wait_until_gone "$main_title"
    expect_windows 0 1
}

start_program "$program"

# Game 1 with both refusal boxes; OUI twice 1 ms apart.
play_to_the_end 1 refusals
encore_burst "$(main_window)" 2
step="two clicks on OUI"
dialog=$(wait_for_window "$dialog_title")
burst_click "$dialog" 2 Rejouer oui
expect_windows 1 0

# Game 2; Space twice on the focused OUI.
play_to_the_end 2
encore_burst "$(main_window)" 3
step="Space twice on OUI"
dialog=$(wait_for_window "$dialog_title")
timeout 10 xdotool windowfocus --sync "$dialog"
burst_space
expect_windows 1 0

# Game 3; three clicks on OUI.
play_to_the_end 3
encore_burst "$(main_window)" 2
step="three clicks on OUI"
dialog=$(wait_for_window "$dialog_title")
burst_click "$dialog" 3 Rejouer oui
expect_windows 1 0

# Game 4, then NON twice.
play_to_the_end 4
encore_burst "$(main_window)" 2
step="two clicks on NON"
dialog=$(wait_for_window "$dialog_title")
burst_click "$dialog" 2 Rejouer non
expect_program_end 0 10
if grep -E "Sanitizer|runtime error" "$work/output" >/dev/null; then die "a sanitizer reported something"; fi
echo "PASS: bursts on OUI, Suite ou FIN, NON and the refusal boxes' OK: one window at each step, status 0"
