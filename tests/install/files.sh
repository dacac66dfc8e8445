#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
# SPDX-License-Identifier: GPL-3.0-or-later

# An install into a scratch prefix holds exactly the program, its desktop entry, its metainfo, its icons
# (each the program's own picture of its size), its manual page, licence and changelog.
source "$(dirname "$0")/common.sh"
prefix=$(install_into_scratch)

(cd "$prefix" && find . -mindepth 1 \( -type f -o -type l \) -printf '%P\n' | LC_ALL=C sort) >"$SCRATCH/found"
expected_files >"$SCRATCH/expected"
diff -u "$SCRATCH/expected" "$SCRATCH/found" || fail "the install does not hold exactly the expected files"

[ -x "$prefix/bin/$PROGRAM" ] || fail "bin/$PROGRAM is not executable"
for size in "${ICON_SIZES[@]}"; do
    icon=$prefix/share/icons/hicolor/${size}x$size/apps/$APP_ID.png
    [ "$(png_size "$icon")" = "${size}x$size" ] || fail "$icon is $(png_size "$icon"), not ${size}x$size"
    cmp -s "$icon" "$SOURCE/assets/images/icon$size.png" || fail "$icon is not assets/images/icon$size.png"
done
cmp -s "$prefix/share/icons/hicolor/scalable/apps/$APP_ID.svg" "$SOURCE/assets/images/icon.svg" ||
    fail "the scalable icon is not assets/images/icon.svg"
cmp -s "$prefix/share/doc/$PROGRAM/copyright" "$SOURCE/packaging/copyright" ||
    fail "the copyright file is not packaging/copyright"
echo "installed: $(tr '\n' ' ' <"$SCRATCH/found")"
