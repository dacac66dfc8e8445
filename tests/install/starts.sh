#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
# SPDX-License-Identifier: GPL-3.0-or-later

# The installed program starts and stays up until it is ended.
#   starts.sh ... offscreen         ended by SIGTERM, as a session ends it
#   starts.sh ... x11               on an Xvfb of the end-to-end driver's: its window's WM_CLASS is the
#                                    desktop entry's StartupWMClass, and closing the window ends it with 0
source "$(dirname "$0")/common.sh"
mode=$1
shift
prefix=$(install_into_scratch)
program=$prefix/$BINDIR/$PROGRAM

! ldd "$program" | grep 'not found' || fail "libraries missing"

# Starts the program in the background, with its output in $SCRATCH/out; sets pid.
start() {
    "$program" >"$SCRATCH/out" 2>&1 &
    pid=$!
}

# Waits up to $1 seconds for pid to end; sets status.
wait_end() {
    local i
    for ((i = 0; i < $1 * 10; ++i)); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && { kill -KILL "$pid"; fail "still running $1 s after it was told to end"; }
    status=0
    wait "$pid" || status=$?
}

case $mode in
offscreen)
    export QT_QPA_PLATFORM=offscreen
    start
    sleep 2
    kill -0 "$pid" 2>/dev/null || { cat "$SCRATCH/out" >&2; fail "ended by itself within 2 s"; }
    kill -TERM "$pid"
    wait_end 5
    [ "$status" -eq 143 ] || fail "ended with status $status, not by SIGTERM"
    ;;
x11)
    startup_class=$(desktop_value "$prefix/$DATAROOTDIR/applications/$APP_ID.desktop" StartupWMClass)
    # The end-to-end driver starts its X server, opens the program, reads its window and closes it; its
    # status is the test's (set -e), a skip's 77 included.
    /usr/bin/python3 -B "$SOURCE/tests/e2e/drive" --servers xvfb installed_window "$program" "$startup_class"
    ;;
*) fail "mode offscreen or x11" ;;
esac
