#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program on Xorg's dummy driver, where screens change as Xvfb's cannot:
# - resolution: the screen goes from 1280x1024 to 800x600 with the game open, and back. The main window,
#   which no longer fits, is moved by the least distance back inside; back at 1280x1024 it still fits
#   and stays where it is.
# - panel: monitors of 1024x768 and 1280x1024 side by side, and a panel (a dock reserving its strip with
#   _NET_WM_STRUT_PARTIAL) along the foot of the left one: the main window, a refusal box and the replay
#   dialog all keep off the panel, under openbox.
# Skipped (77) where that X server cannot start.
# Usage: monitors.sh PROGRAM DOCK_PANEL resolution|panel none|openbox DESIGN_PLACES
program=${1:?usage: monitors.sh PROGRAM DOCK_PANEL resolution|panel none|openbox DESIGN_PLACES}
dock_panel=${2:?} what=${3:?} manager=${4:?} places=${5:?}
[ -x "$program" ] || { echo "FAIL: $program is not an executable program" >&2; exit 2; }

source "$(dirname "$0")/harness.sh"
load_places "$places"
start_xorg_dummy
unset QT_SCALE_FACTOR

# A window's client area and frame (screen pixels) into x y w h and left right top bottom, once two
# readings 0.2 s apart agree.

# inside WHAT ID AREA_RIGHT AREA_BOTTOM: the window's frame lies within (0, 0)-(AREA_RIGHT, AREA_BOTTOM).
inside() {
    framed_geometry "$2"
    local frame_x=$((x - left)) frame_y=$((y - top)) end_x=$((x + w + right)) end_y=$((y + h + bottom))
    [ "$frame_x" -ge 0 ] && [ "$frame_y" -ge 0 ] && [ "$end_x" -le "$3" ] && [ "$end_y" -le "$4" ] ||
        die "$1 lies at $frame_x,$frame_y to $end_x,$end_y, not within 0,0 to $3,$4"
}

# click X Y WINDOW CONTROL: clicks the control, its window's client area at X,Y.
click() {
    local centre
    centre=$(control_centre "$3" "$4") || exit 1
    set -- "$1" "$2" $centre
    timeout 10 xdotool mousemove $(($1 + $3)) $(($2 + $4)) click 1
    sleep 0.3
}

if [ "$what" = resolution ]; then
    [ "$manager" = openbox ] && start_openbox
    start_program "$program"
    step="the main window at 1280x1024"
    main=$(wait_for_window "Stratégie mathématique")
    framed_geometry "$main"
    read -r wanted_x wanted_y _ _ <<<"$(window_place Tavrine)"
    [ "$x,$y" = "$wanted_x,$wanted_y" ] || die "the main window opened at $x,$y, not at its place $wanted_x,$wanted_y"

    step="the screen down to 800x600"
    xrandr --output DUMMY0 --mode 800x600
    for _ in $(seq 50); do
        framed_geometry "$main"
        [ $((x + w + right)) -le 800 ] && [ $((y + h + bottom)) -le 600 ] && break
        sleep 0.1
    done
    # The least move: its frame against the right and bottom edges it crossed.
    inside "the main window" "$main" 800 600
    [ $((x + w + right)) -eq 800 ] && [ $((y + h + bottom)) -eq 600 ] ||
        die "the main window was moved farther than it had to: its frame ends at $((x + w + right)),$((y + h + bottom))"
    moved="$x,$y"

    step="the screen back to 1280x1024"
    xrandr --output DUMMY0 --mode 1280x1024
    sleep 1.5
    framed_geometry "$main"
    [ "$x,$y" = "$moved" ] || die "the main window, which still fits, moved from $moved to $x,$y"

    step="Ctrl+Q"
    timeout 10 xdotool windowfocus --sync "$main" key ctrl+q
    expect_program_end 0 10
    echo "PASS: moved by the least distance into 800x600, left there back at 1280x1024 ($manager)"
    exit 0
fi

step="two monitors"
xrandr --addmode DUMMY1 1280x1024
xrandr --output DUMMY0 --mode 1024x768 --pos 0x0 --output DUMMY1 --mode 1280x1024 --pos 1024x0
[ "$(xrandr --listmonitors | head -1)" = "Monitors: 2" ] || skip "the dummy driver gave no second monitor"
[ "$manager" = openbox ] && start_openbox
step="the panel"
panel_top=518
"$dock_panel" 0 "$panel_top" 1024 250 >/dev/null &
helper_pid="$helper_pid $!"
sleep 1

start_program "$program"
step="the main window"
main=$(wait_for_window "Stratégie mathématique")
inside "the main window" "$main" 1024 "$panel_top"
main_x=$x main_y=$y

step="a refusal box"
click "$main_x" "$main_y" Tavrine Envoi
click "$main_x" "$main_y" Tavrine toi
timeout 10 xdotool type --delay 30 3
click "$main_x" "$main_y" Tavrine Entree
box=$(wait_for_window "^Erreur$")
inside "the refusal box" "$box" 1024 "$panel_top"
timeout 10 xdotool windowfocus --sync "$box" key Return
wait_until_gone "^Erreur$"

step="the game to its end"
timeout 10 xdotool windowfocus --sync "$main" key ctrl+a
for _ in 1 2 3 4 5; do
    timeout 10 xdotool type --delay 30 1
    click "$main_x" "$main_y" Tavrine Entree
    click "$main_x" "$main_y" Tavrine Entree
done
step="the replay dialog"
click "$main_x" "$main_y" Tavrine Encore
dialog=$(wait_for_window "Rejouer une partie")
inside "the replay dialog" "$dialog" 1024 "$panel_top"
click "$x" "$y" Rejouer non
expect_program_end 0 10
echo "PASS: two monitors with a panel on the left one ($manager): every window and box off the panel"
