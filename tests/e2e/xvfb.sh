# SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sourced by the end-to-end tests: start_xvfb GEOMETRY starts an Xvfb of the test's own (so that nothing
# else on the machine is driven by mistake), exports DISPLAY and sets xvfb_pid. Xvfb picks a free display
# itself and tells its number once it accepts clients, so tests started side by side never share one.

start_xvfb() {
    local geometry=$1 number_file number=""
    number_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "$geometry" -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 200); do
        number=$(cat "$number_file")
        [ -n "$number" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.05
    done
    rm -f "$number_file"
    if [ -z "$number" ]; then
        echo "Xvfb did not start" >&2
        return 1
    fi
    export DISPLAY=":$number"
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
}
