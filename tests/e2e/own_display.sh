# SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the end-to-end tests: an Xvfb of their own, so that nothing else on the machine is driven by
# mistake, and waiting for its windows. The test defines die MESSAGE, which ends it.

# start_own_display WIDTHxHEIGHT sets DISPLAY and xvfb_pid, or returns 1.
start_own_display() {
    local size=$1 attempt n
    for attempt in $(seq 0 199); do
        n=$((300 + ($$ + attempt) % 200))
        [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
        Xvfb ":$n" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
        xvfb_pid=$!
        for _ in $(seq 50); do
            kill -0 "$xvfb_pid" 2>/dev/null || break
            if DISPLAY=":$n" timeout 2 xdotool getdisplaygeometry >/dev/null 2>&1; then
                export DISPLAY=":$n"
                return 0
            fi
            sleep 0.1
        done
        kill "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=""
    done
    return 1
}

# A display number that no server answers on: free now, and not the one just started.
unused_display() {
    local n
    for n in $(seq 599 -1 500); do
        [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || { echo ":$n"; return 0; }
    done
    return 1
}

# Waits for a shown window whose title matches, SECONDS at most (10); prints its id.
wait_for_window() {
    local found
    found=$(timeout "${2:-10}" xdotool search --sync --onlyvisible --name "$1") ||
        die "no window titled like \"$1\" appeared"
    echo "${found%%$'\n'*}"
}

wait_until_gone() {
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    die "the window titled like \"$1\" did not go away"
}
