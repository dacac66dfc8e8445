#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
# SPDX-License-Identifier: GPL-3.0-or-later

# The command line of the built program. Without a display, -h/--help and -v/--version print their text
# and exit with 0, or, when standard output takes nothing, say so on standard error and exit otherwise. On
# a display, every other argument, Qt's own options included, leaves the window as with none:
# the same title, place and size, the same pixels, and the same pixels in the F1 box (Qt would lay it out
# right to left under -reverse); nothing is printed on standard output, and Ctrl+Q ends the run with 0.
# Usage: command_line.sh PROGRAM VERSION WINDOW_CHECKSUM_PROGRAM DESIGN_PLACES
program=${1:?usage: command_line.sh PROGRAM VERSION WINDOW_CHECKSUM_PROGRAM DESIGN_PLACES}
version=${2:?version}
checksum=${3:?window checksum program}
places=${4:?design places program}
source "$(dirname "$0")/harness.sh"
load_places "$places"
# Every row is judged and its failures counted, so a failing command does not end the test here.
set +e
scratch=$work
failures=0

fail() {
    echo "FAIL [$row]: $*" >&2
    failures=$((failures + 1))
}

trim() {
    local s=$1
    s=${s#"${s%%[![:space:]]*}"}
    printf '%s' "${s%"${s##*[![:space:]]}"}"
}

# ---- Without a display: the two options that answer with a text ----

usage_is_right() {
    [[ $(head -1 "$1") == "Utilisation : allumettes [-h | --help | -v | --version]" ]] ||
        fail "first line: $(head -1 "$1")"
    grep -q 'aucune autre option' "$1" || fail "the usage does not say that the game takes no other option"
    grep -q -- '--version' "$1" || fail "the usage does not name --version"
    [ "$(wc -l <"$1")" -le 8 ] || fail "the usage is $(wc -l <"$1") lines long"
}

# name | arguments, as shell words | standard output, or check:FUNCTION that judges it
while IFS='|' read -r row args expected; do
    row=$(trim "$row") expected=$(trim "$expected")
    eval "argv=($args)"
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 10 "$program" "${argv[@]}" \
        >"$scratch/out" 2>"$scratch/err"
    status=$?
    [ "$status" -eq 0 ] || fail "exit status $status, not 0"
    [ -s "$scratch/err" ] && fail "wrote on standard error: $(head -c 300 "$scratch/err")"
    if [ "${expected#check:}" != "$expected" ]; then
        "${expected#check:}" "$scratch/out"
    else
        expected=${expected//@VERSION@/$version}
        [ "$(cat "$scratch/out")" = "$expected" ] || fail "printed '$(cat "$scratch/out")', not '$expected'"
    fi
done <<'ROWS'
help              | --help                   | check:usage_is_right
short_help        | -h                       | check:usage_is_right
version           | --version                | allumettes @VERSION@
short_version     | -v                       | allumettes @VERSION@
help_among_others | -reverse --help bonjour  | check:usage_is_right
first_one_answers | bonjour --version --help | allumettes @VERSION@
first_short_wins  | -v -h                    | allumettes @VERSION@
ROWS

# The answer cannot be written: a status other than 0, and one French line on standard error.
# name | arguments | standard output: full (/dev/full) or closed
while IFS='|' read -r row args sink; do
    row=$(trim "$row") sink=$(trim "$sink")
    eval "argv=($args)"
    status=0
    case $sink in
        full) env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 10 "$program" "${argv[@]}" \
            >/dev/full 2>"$scratch/err" || status=$? ;;
        closed) env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 10 "$program" "${argv[@]}" \
            >&- 2>"$scratch/err" || status=$? ;;
    esac
    [ "$status" -ne 0 ] || fail "exit status 0 with nothing written"
    [ "$(cat "$scratch/err")" = "allumettes : impossible d'écrire la réponse sur la sortie standard." ] ||
        fail "said on standard error: '$(head -c 300 "$scratch/err")'"
done <<'ROWS'
help_to_a_full_disk   | --help    | full
version_to_a_full_disk | --version | full
help_to_no_output     | -h        | closed
version_to_no_output  | --version | closed
ROWS

# ---- On a display: every other argument opens the window as if there were none ----

step="the rows on a display"
start_xvfb 1280x1024x24

caption="Jeu des allumettes  - Stratégie mathématique$(printf '%64s' '')par Quenord"
# The client area's place and size on a screen without a window manager, in pixels, as designed.
place=$(window_place Tavrine) || exit 1
# A point of the window's background, near its bottom right corner: no control is shown there at load.
read -r left top width height <<<"$place"
background="$((left + width - 40)) $((top + height - 40))"
printf 'QWidget { background: red; }\n' >"$scratch/red.qss"

windows_of() { xdotool search --onlyvisible --pid "$1" 2>/dev/null; }
place_of() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
        /Width:/ {w = $NF} /Height:/ {h = $NF} END {print x, y, w, h}'
}
wait_for() {  # wait_for COMMAND...: up to ten seconds (a sanitizer build starts slowly)
    local _
    for _ in $(seq 100); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}
box_of() { box=$(windows_of "$1" | grep -vx "$2" | head -1) && [ -n "$box" ]; }

# Runs the program with the arguments; sets seen_title, seen_place, seen_pixels (of the main window),
# seen_box (the F1 box's title and pixels) and seen_status (how Ctrl+Q ended it).
run_window() {
    seen_title="" seen_place="" seen_pixels="" seen_box="" seen_status=""
    "$program" "$@" >"$scratch/out" 2>"$scratch/err" &
    program_pid=$!
    local pid=$program_pid main="" box="" server=""
    if ! wait_for eval 'main=$(windows_of "$pid" | head -1); [ -n "$main" ]'; then
        kill -0 "$xvfb_pid" 2>/dev/null && server="Xvfb still runs" || server="Xvfb has ended"
        fail "no window on the display ($server): $(head -c 300 "$scratch/err")"
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
        program_pid=""
        return 1
    fi
    # Before the pointer comes in: no window has the keyboard yet, so no caret blinks in the picture.
    seen_pixels=$(settled_pixels "$main")
    seen_title=$(xdotool getwindowname "$main")
    seen_place=$(place_of "$main")
    # Without a window manager the keyboard goes to the window under the pointer.
    xdotool mousemove $background && sleep 0.3 && xdotool key F1
    if wait_for box_of "$pid" "$main"; then
        seen_box="$(xdotool getwindowname "$box") $(settled_pixels "$box")"
        xdotool key Escape
        sleep 0.3
    fi
    # A click on the window's background gives it the keyboard back, as a window manager would.
    xdotool click 1 && sleep 0.2 && xdotool key ctrl+q
    if wait_for eval '! kill -0 "$pid" 2>/dev/null'; then
        wait "$pid"
        seen_status=$?
    else
        seen_status="still running after Ctrl+Q"
        kill "$pid"
        wait "$pid" 2>/dev/null
    fi
    program_pid=""
    [ -s "$scratch/out" ] && fail "printed on standard output: $(head -c 300 "$scratch/out")"
    return 0
}

row=no_argument
if run_window; then
    [ "$seen_title" = "$caption" ] || fail "title '$seen_title'"
    [ "$seen_place" = "$place" ] || fail "place and size '$seen_place', not '$place'"
    [[ $seen_box == "À propos du jeu des allumettes "* ]] || fail "F1 showed no box 'À propos du jeu des allumettes'"
    [ "$seen_status" = 0 ] || fail "Ctrl+Q ended it with '$seen_status'"
fi
reference_pixels=$seen_pixels reference_box=$seen_box

while IFS='|' read -r row args; do
    row=$(trim "$row")
    eval "argv=($args)"
    run_window "${argv[@]}" || continue
    [ "$seen_title" = "$caption" ] || fail "title '$seen_title'"
    [ "$seen_place" = "$place" ] || fail "place and size '$seen_place', not '$place'"
    [ "$seen_pixels" = "$reference_pixels" ] || fail "the window is drawn otherwise than with no argument"
    [ "$seen_box" = "$reference_box" ] || fail "the F1 box is '$seen_box', not '$reference_box' as with no argument"
    [ "$seen_status" = 0 ] || fail "Ctrl+Q ended it with '$seen_status'"
done <<'ROWS'
window_title    | -qwindowtitle AUTRE
reverse         | -reverse
platform        | -platform offscreen
style_sheet     | -stylesheet "$scratch/red.qss"
window_geometry | -qwindowgeometry 300x200+10+10
unknown_word    | bonjour
empty_string    | ''
compact_letters | -hv
qt_help_all     | --help-all
after_the_end   | -- --help
ROWS

step="the end"
[ "$failures" -eq 0 ] || { echo "$failures failure(s)" >&2; exit 1; }
echo "every command line left the game as it is"
