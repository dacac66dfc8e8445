#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
# SPDX-License-Identifier: GPL-3.0-or-later

# How the real program ends when it cannot open its window: status 1 every time; one French line when
# there is no display to reach; that line and then Qt's own words when the cause is another one (here a
# platform that does not exist, with a display that works).
# Usage: start_errors.sh PROGRAM

program=${1:?usage: start_errors.sh PROGRAM}
[ -x "$program" ] || { echo "FAIL: $program is not an executable program" >&2; exit 2; }

source "$(dirname "$0")/harness.sh"
start_xvfb 640x480x24
working=$DISPLAY
# A display number that no server answers on.
nowhere=""
for n in $(seq 999 -1 900); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || { nowhere=":$n"; break; }
done
[ -n "$nowhere" ] || die "no unused display number"

step="starting the program without a window"
line="allumettes : impossible d'ouvrir une fenêtre"
failures=0

# case NAME, ENVIRONMENT (env arguments), the first line, then a text that must follow ("" for none:
# then the first line must be the only one).
check() {
    local name=$1 environment=$2 first=$3 then=$4 output status=0
    # shellcheck disable=SC2086  # the environment is a list of words
    output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM $environment timeout 20 "$program" 2>&1) ||
        status=$?
    output=$(grep -v '^QStandardPaths:' <<<"$output" || true)
    local problem=""
    if [ "$status" -ne 1 ]; then
        problem="status $status, not 1"
    elif [ "$(head -n 1 <<<"$output")" != "$first" ]; then
        problem="the first line is not: $first"
    elif [ -z "$then" ] && [ "$(wc -l <<<"$output")" -ne 1 ]; then
        problem="more than the one line"
    elif [ -n "$then" ] && ! tail -n +2 <<<"$output" | grep -qF -- "$then"; then
        problem="Qt's message ($then) does not follow the first line"
    fi
    if [ -n "$problem" ]; then
        echo "FAIL: $name: $problem" >&2
        echo "--- the program said:" >&2
        echo "$output" >&2
        failures=$((failures + 1))
    else
        echo "ok: $name"
    fi
}

check "no display named" "" "$line, aucun écran n'est défini (DISPLAY)." ""
check "a display nobody answers on" "DISPLAY=$nowhere" "$line, aucun écran n'est joignable." ""
check "X explicitly, nobody answering" "DISPLAY=$nowhere QT_QPA_PLATFORM=xcb" \
    "$line, aucun écran n'est joignable." ""
# Wayland where the user asks for it, and no compositor there (the runtime folder exists, as in a session).
mkdir -m 700 "$work/runtime"
check "Wayland explicitly, nobody answering" "XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=wayland" \
    "$line, aucun écran n'est joignable." ""
check "a platform that does not exist, with a working display" "DISPLAY=$working QT_QPA_PLATFORM=bogus" \
    "$line, Qt en donne la raison :" 'platform plugin "bogus"'

[ "$failures" -eq 0 ] || exit 1
echo "PASS: every start-up failure ends with status 1 and says why"
