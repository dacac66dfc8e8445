#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
# SPDX-License-Identifier: GPL-3.0-or-later

# One game of the real program on a screen of a given size, on its own Xvfb, with or without a window
# manager: the main window, both refusal boxes and the replay dialog must each lie wholly inside the
# screen, at their own places when they fit there, otherwise pushed just against the edge they crossed,
# or with their top-left corner at the screen's when they are larger than it. On 1280x1024 at scale 1 the
# turn button is also double-clicked in both turns and clicked twice slowly, each a pair of clicks: the
# player's move and the computer's, or the computer's and then the refusal of an empty entry.
# Usage: screens.sh PROGRAM WIDTHxHEIGHT SCALE none|openbox DESIGN_PLACES WINDOW_PLACE
program=${1:?usage: screens.sh PROGRAM WIDTHxHEIGHT SCALE none|openbox DESIGN_PLACES WINDOW_PLACE}
size=${2:?} scale=${3:?} manager=${4:?} places=${5:?} window_place=${6:?}
[ -x "$program" ] || { echo "FAIL: $program is not an executable program" >&2; exit 2; }
screen_w=${size%x*} screen_h=${size#*x}

source "$(dirname "$0")/harness.sh"
load_places "$places"
start_xvfb "${size}x24"
unset QT_SCALE_FACTOR
[ "$scale" = 1 ] || export QT_SCALE_FACTOR=$scale
# The program leaves out a factor of zero, with which Qt would show no window: it comes at scale 1.
factor=$scale
[ "$scale" = 0 ] && factor=1
# How far off a place may be, in screen pixels: none at scale 1. Scaled, Qt rounds the screen and the
# frame to the program's pixels, and the program keeps a pixel away from the edges so as to stay inside:
# up to one and a half of its pixels.
slack=$(awk -v s="$factor" 'BEGIN { x = 1.5 * s; c = int(x); if (c < x) c++; print (s == 1) ? 0 : c }')
box_slack=$((slack > 0 ? slack : 1))

[ "$manager" = openbox ] && start_openbox

no_refusal() {
    sleep 0.3
    if xdotool search --onlyvisible --name "^(Erreur|Mauvaise entrée)$" >/dev/null 2>&1; then
        die "a refusal box came up at: $step"
    fi
}


near() { local d=$(($1 - $2)); [ "${d#-}" -le "$3" ]; }

# Whether a window's frame lies inside the screen along one axis, or starts inside it when it is longer
# than the screen. Usage: inside_along START LENGTH BEFORE AFTER SCREEN
inside_along() {
    local frame_start=$(($1 - $3)) frame_length=$(($3 + $2 + $4))
    [ "$frame_start" -ge 0 ] && { [ $((frame_start + frame_length)) -le "$5" ] || [ "$frame_length" -gt "$5" ]; }
}

# Checks a window against the program's own placement rule, which window_place applies to the window's
# real size and frame: its frame inside the screen, and its client area where the rule puts it, within
# SLACK pixels (a scaled window's frame and a centred box fall on half pixels). The program places a
# window once more when the window manager has framed it, so the window is read again until it is at
# that place and stays there, 10 s at most. Leaves the geometry in x y w h.
# Usage: check_place WHAT ID SLACK Tavrine|Rejouer|box
check_place() {
    local what=$1 id=$2 slack=$3 window=$4 expected="" seen=""
    for _ in $(seq 25); do
        framed_geometry "$id"
        local args=("$window")
        [ "$window" = box ] && args+=("$main_x" "$main_y" "$main_w" "$main_h" "$w" "$h")
        expected=$("$window_place" "$factor" 0 0 "$screen_w" "$screen_h" "$left" "$right" "$top" "$bottom" \
            "${args[@]}") || die "window_place gave no place for $what"
        read -r want_x want_y _ _ <<<"$expected"
        if inside_along "$x" "$w" "$left" "$right" "$screen_w" &&
            inside_along "$y" "$h" "$top" "$bottom" "$screen_h" &&
            near "$x" "$want_x" "$slack" && near "$y" "$want_y" "$slack"; then
            # At the place twice in a row: a late second placement would have moved it by now.
            [ "$seen" = "$x $y $w $h $left $right $top $bottom" ] && break
            seen="$x $y $w $h $left $right $top $bottom"
        else
            seen=""
        fi
        sleep 0.2
    done
    inside_along "$x" "$w" "$left" "$right" "$screen_w" ||
        die "$what: its frame from $((x - left)), $((left + w + right)) long, leaves the screen along x ($screen_w)"
    inside_along "$y" "$h" "$top" "$bottom" "$screen_h" ||
        die "$what: its frame from $((y - top)), $((top + h + bottom)) long, leaves the screen along y ($screen_h)"
    near "$x" "$want_x" "$slack" && near "$y" "$want_y" "$slack" ||
        die "$what lies at $x,$y (frame $left $right $top $bottom) instead of $want_x,$want_y, where the placement rule puts it"
    if [ "$size" = 1280x1024 ] && [ "$factor" = 1 ] && [ "$window" != box ]; then
        local wanted_x wanted_y
        read -r wanted_x wanted_y _ _ <<<"$(window_place "$window")"
        [ "$x,$y" = "$wanted_x,$wanted_y" ] || die "$what lies at $x,$y instead of its place $wanted_x,$wanted_y"
    fi
}

# Pixels of the design at this scale.
px() { awk -v v="$1" -v s="$factor" 'BEGIN { printf "%d\n", v * s + 0.5 }'; }

# The main window's client area, once placed.
main_x=0 main_y=0 main_w=0 main_h=0

# Clicks the middle of the part of a control of the main window (by its name) that is on the screen;
# returns 1 when none of it is.
click_main() {
    local place
    place=$(control_place Tavrine "$1") || exit 1
    set -- $place "${@:2}"
    local left=$((main_x + $(px "$1"))) top=$((main_y + $(px "$2")))
    local right=$((left + $(px "$3"))) bottom=$((top + $(px "$4")))
    [ "$right" -gt "$screen_w" ] && right=$screen_w
    [ "$bottom" -gt "$screen_h" ] && bottom=$screen_h
    [ "$left" -lt "$right" ] && [ "$top" -lt "$bottom" ] || return 1
    timeout 10 xdotool mousemove $(((left + right) / 2)) $(((top + bottom) / 2)) click "${5:-1}"
    sleep 0.2
}
read -r entree_left entree_top _ _ <<<"$(control_place Tavrine Entree)"
entree_reachable() {
    [ $((main_x + $(px "$entree_left"))) -lt "$screen_w" ] && [ $((main_y + $(px "$entree_top"))) -lt "$screen_h" ]
}

type_text() {
    timeout 10 xdotool type --delay 30 "$1"
    sleep 0.2
}

# The turn button on the player's turn, with the entry already typed: a click, or where the button is
# off the screen, Tab from the entry box and the space bar.
entree_player() {
    if entree_reachable; then click_main Entree; else
        timeout 10 xdotool key Tab space
        sleep 0.2
    fi
}
# On the computer's turn the button still has the focus when the keyboard pressed it.
entree_computer() {
    if entree_reachable; then click_main Entree; else
        timeout 10 xdotool key space
        sleep 0.2
    fi
}

# Shows a refusal box and checks that it is centred on the main window or kept inside the screen.
check_refusal() {
    local entry=$1 title=$2
    step="the refusal box \"$title\""
    [ -n "$entry" ] && type_text "$entry"
    entree_player
    local box
    box=$(wait_for_window "^$title\$")
    check_place "the box \"$title\"" "$box" "$box_slack" box
    close_refusal "$title" "$box"
}

# Closes the refusal box TITLE (its window id BOX, or the one shown) with Return and waits for the main
# window to have the keyboard again.
close_refusal() {
    local title=$1 box=${2:-}
    [ -n "$box" ] || box=$(wait_for_window "^$title\$")
    timeout 10 xdotool windowfocus --sync "$box"
    timeout 10 xdotool key Return
    wait_until_gone "^$title\$"
    # Keys typed before the window manager has given the main window the keyboard back would be lost.
    # (Bare, the keyboard follows the pointer, which is over the main window.)
    [ "$manager" = none ] && return 0
    for _ in $(seq 50); do
        [ "$(xdotool getwindowfocus 2>/dev/null)" = "$main" ] && return 0
        sleep 0.1
    done
    die "the main window did not get the keyboard back after the box \"$title\""
}

start_program "$program"

step="the main window"
main=$(wait_for_window "Stratégie mathématique")
check_place "the main window" "$main" "$slack" Tavrine
main_x=$x main_y=$y main_w=$w main_h=$h

step="Validation, then TOI"
click_main Envoi || die "Validation is off the screen"
click_main toi || die "TOI is off the screen"

check_refusal 3 Erreur
check_refusal "" "Mauvaise entrée"

# TOI, then 1 each time: the computer takes 2 four times and then the last match.
for round in 1 2 3 4 5; do
    type_text 1
    if [ "$size" = 1280x1024 ] && [ "$scale" = 1 ] && [ "$round" = 1 ]; then
        # XTest presses 50 ms apart are one double-click, 0.7 s apart two clicks: either way two clicks,
        # each answered in its turn. On the player's turn: the move, then the computer's.
        step="round 1: double-click on the player's turn"
        read -r cx cy <<<"$(control_centre Tavrine Entree)"
        timeout 10 xdotool mousemove $((main_x + cx)) $((main_y + cy)) click --repeat 2 --delay 50 1
        no_refusal
        continue
    fi
    if [ "$size" = 1280x1024 ] && [ "$scale" = 1 ] && [ "$round" = 2 ]; then
        # On the computer's turn: its move, then the player's turn with nothing typed, refused.
        entree_player
        step="round 2: double-click on the computer's turn"
        timeout 10 xdotool click --repeat 2 --delay 50 1
        close_refusal "Mauvaise entrée"
        continue
    fi
    if [ "$size" = 1280x1024 ] && [ "$scale" = 1 ] && [ "$round" = 3 ]; then
        step="round $round: two slow clicks"
        read -r cx cy <<<"$(control_centre Tavrine Entree)"
        timeout 10 xdotool mousemove $((main_x + cx)) $((main_y + cy)) click 1 sleep 0.7 click 1
        no_refusal
        continue
    fi
    step="round $round: the player's move"
    entree_player
    no_refusal
    step="round $round: the computer's move"
    entree_computer
    no_refusal
done

step="Suite ou FIN"
if ! click_main Encore; then
    # Off the screen: by the keyboard. It comes last in tab order, so just before the first box, identite.
    click_main identite || die "neither Suite ou FIN nor the box before it is on the screen"
    timeout 10 xdotool key shift+Tab space
fi
dialog=$(wait_for_window "Rejouer une partie")
wait_until_gone "Stratégie mathématique"
check_place "the replay dialog" "$dialog" "$slack" Rejouer

step="NON"
read -r non_left non_top non_width non_height <<<"$(control_place Rejouer non)"
timeout 10 xdotool mousemove $((x + $(px "$non_left") + $(px "$non_width") / 2)) $((y + $(px "$non_top") + $(px "$non_height") / 2)) click 1
expect_program_end 0 10
echo "PASS: $size at scale $scale, $manager: every window inside the screen, one game to its end"
