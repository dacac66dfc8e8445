#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
# SPDX-License-Identifier: GPL-3.0-or-later

# The main window under the desktop's platform themes, on Xvfb with openbox: with no theme, with GTK's
# dark Adwaita through Qt's gtk3 theme, and with Qt's KDE theme reading a dark colour scheme. Each theme
# must really turn a bare Qt window dark, and leave the game's window, as loaded and after "Validation",
# drawn with exactly the pixels it has with no theme.
# Usage: themes.sh PROGRAM WINDOW_CHECKSUM_PROGRAM THEME_PROBE_PROGRAM DESIGN_PLACES
program=${1:?usage: themes.sh PROGRAM WINDOW_CHECKSUM_PROGRAM THEME_PROBE_PROGRAM DESIGN_PLACES}
checksum=${2:?window checksum program}
probe=${3:?theme probe program}
places=${4:?design places program}
source "$(dirname "$0")/harness.sh"
load_places "$places"
validation=$(control_centre Tavrine Envoi)
start_xvfb 1280x1024x24
unset QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE GTK_THEME KDE_SESSION_VERSION KDE_FULL_SESSION XDG_CURRENT_DESKTOP

step="starting the window manager"
ready=$work/openbox-ready
openbox --sm-disable --startup "touch $ready" >/dev/null 2>&1 &
helper_pid=$!
for _ in $(seq 100); do
    [ -e "$ready" ] && break
    sleep 0.1
done
[ -e "$ready" ] || die "openbox did not start"

# A KDE colour scheme as Breeze Dark writes it, read by Qt's KDE theme from the configuration folder.
mkdir -p "$work/kde"
cat >"$work/kde/kdeglobals" <<'KDE'
[General]
ColorScheme=BreezeDark

[Colors:Button]
BackgroundNormal=49,54,59
ForegroundNormal=239,240,241

[Colors:Selection]
BackgroundNormal=61,174,233
ForegroundNormal=239,240,241

[Colors:View]
BackgroundNormal=35,38,41
ForegroundNormal=239,240,241

[Colors:Window]
BackgroundNormal=49,54,59
ForegroundNormal=239,240,241
KDE

# A window to give the keyboard to before each reading: with none, no caret blinks in the game's.
step="the focus sink"
"$probe" --sink >/dev/null 2>&1 &
sink_pid=$!
sink=$(wait_for_window "^focus sink$")
active_is() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
# Once openbox has given a new window the keyboard, so that it cannot take it back after.
give_keyboard_away() {
    local _
    for _ in $(seq 30); do
        active_is "$1" && break
        sleep 0.1
    done
    timeout 10 xdotool windowactivate --sync "$sink"
    for _ in $(seq 30); do
        active_is "$sink" && { sleep 0.3; return 0; }
        sleep 0.1
    done
    die "the focus sink did not get the keyboard"
}


# How dark a colour #rrggbb is: its mean channel, 0 to 255.
brightness() { echo $(((16#${1:1:2} + 16#${1:3:2} + 16#${1:5:2}) / 3)); }

failures=0
reference_loaded="" reference_validated=""
# name | environment (env arguments) | the bare window: light or dark
while IFS='|' read -r name environment expected; do
    name=$(echo $name) expected=$(echo $expected)
    eval "settings=($environment)"
    step="$name: a bare Qt window"
    # Its exit status is not judged: under the sanitizers, GTK's allocations kept to the end are reported.
    colour=$(env "${settings[@]}" timeout 20 "$probe" 2>/dev/null) || true
    [ -n "$colour" ] || die "$name: the bare window printed no colour"
    level=$(brightness "$colour")
    if { [ "$expected" = dark ] && [ "$level" -ge 100 ]; } || { [ "$expected" = light ] && [ "$level" -lt 200 ]; }; then
        echo "FAIL [$name]: a bare Qt window is drawn in $colour, not $expected: the theme did not load" >&2
        failures=$((failures + 1))
        continue
    fi

    step="$name: the game's window"
    timeout 10 xdotool mousemove 20 1000  # away from the window: no button is drawn under the mouse
    env "${settings[@]}" "$program" >"$work/output" 2>&1 &
    program_pid=$!
    main=$(wait_for_window "Stratégie mathématique")
    give_keyboard_away "$main"
    loaded=$(settled_pixels "$main")
    step="$name: Validation"
    timeout 10 xdotool mousemove --window "$main" $validation click 1 mousemove 20 1000
    sleep 0.5
    give_keyboard_away "$main"
    validated=$(settled_pixels "$main")
    kill "$program_pid" && wait "$program_pid" 2>/dev/null || true
    program_pid=""
    wait_until_gone "Stratégie mathématique"
    echo "$name: bare window $colour, game loaded $loaded, after Validation $validated"
    if [ -z "$reference_loaded" ]; then
        reference_loaded=$loaded reference_validated=$validated
        continue
    fi
    [ "$loaded" = "$reference_loaded" ] ||
        { echo "FAIL [$name]: the loaded window is drawn otherwise than with no theme" >&2; failures=$((failures + 1)); }
    [ "$validated" = "$reference_validated" ] ||
        { echo "FAIL [$name]: after Validation the window is drawn otherwise than with no theme" >&2; failures=$((failures + 1)); }
done <<ROWS
no_theme  |                                                                          | light
gtk3_dark | QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark                         | dark
kde_dark  | QT_QPA_PLATFORMTHEME=kde KDE_SESSION_VERSION=5 XDG_CONFIG_HOME=$work/kde | dark
ROWS

kill "$sink_pid" 2>/dev/null && wait "$sink_pid" 2>/dev/null || true
step="the end"
[ "$failures" -eq 0 ] || { echo "$failures failure(s)" >&2; exit 1; }
echo "PASS: under every platform theme the window is drawn as with none"
