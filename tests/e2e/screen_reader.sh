#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
# SPDX-License-Identifier: GPL-3.0-or-later

# Two games played by keyboard alone while Orca reads them, on its own Xvfb with a window manager, a
# private D-Bus session and its accessibility bus; the driver's screen_reader scenario plays them and
# checks what Orca says. Usage: screen_reader.sh PATH_OF_THE_PROGRAM QT_VERSION
# SCREEN_READER_LOG=FILE keeps Orca's whole debug log there.
# Exits 77 (skipped) only when no X server can be started.

program=${1:?usage: screen_reader.sh PATH_OF_THE_PROGRAM QT_VERSION}
qt_version=${2:?usage: screen_reader.sh PATH_OF_THE_PROGRAM QT_VERSION}
[ -x "$program" ] || { echo "FAIL: $program is not an executable program" >&2; exit 2; }

source "$(dirname "$0")/harness.sh"
for tool in Xvfb openbox orca dbus-daemon script flock pgrep; do
    command -v "$tool" >/dev/null || die "FAIL: $tool is missing; ./scripts/test installs it"
done
start_xvfb 1280x1024x24 skip
# Without a window manager nobody gives the main window the keyboard back after a message box.
start_openbox
start_dbus_session
start_orca
drive screen_reader "$program" "$qt_version" "$orca_log"
