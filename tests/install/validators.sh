#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
# SPDX-License-Identifier: GPL-3.0-or-later

# The installed desktop entry and metainfo pass their validators, the metainfo with nothing but the
# findings packaging/accepted_findings.txt accepts, and what they name is installed.
source "$(dirname "$0")/common.sh"
prefix=$(install_into_scratch)
desktop=$prefix/share/applications/$APP_ID.desktop
metainfo=$prefix/share/metainfo/$APP_ID.metainfo.xml

desktop-file-validate "$desktop" || fail "desktop-file-validate"
unaccepted_metainfo_findings "$metainfo" >"$SCRATCH/left"
[ ! -s "$SCRATCH/left" ] || { cat "$SCRATCH/left" >&2; fail "AppStream findings not accepted in packaging/accepted_findings.txt"; }

exec_program=$(desktop_value "$desktop" Exec)
[ -x "$prefix/bin/$exec_program" ] || fail "Exec=$exec_program is not the installed program"
icon=$(desktop_value "$desktop" Icon)
for size in "${ICON_SIZES[@]}"; do
    [ -f "$prefix/share/icons/hicolor/${size}x$size/apps/$icon.png" ] || fail "no ${size}x$size icon named Icon=$icon"
done
[ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon named Icon=$icon"
grep -q "<launchable type=\"desktop-id\">$(basename "$desktop")</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $(basename "$desktop")"
grep -q "<id>$APP_ID</id>" "$metainfo" || fail "the metainfo's id is not $APP_ID"
[ "$(desktop_value "$desktop" 'Name\[fr\]')" = "Jeu des allumettes" ] || fail "Name[fr] is not the game's French name"
