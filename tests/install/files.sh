#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
# SPDX-License-Identifier: GPL-3.0-or-later

# An install into a scratch prefix holds exactly the program, its desktop entry, its metainfo, its icons
# (each the program's own picture of its size), its manual pages, release notes and licence texts, each
# in the folder the build was configured with; nothing of Debian's own (no changelog naming a maintainer,
# no copyright file in Debian's format).
source "$(dirname "$0")/common.sh"
prefix=$(install_into_scratch)

(cd "$prefix" && find . -mindepth 1 \( -type f -o -type l \) -printf '%P\n' | LC_ALL=C sort) >"$SCRATCH/found"
expected_files >"$SCRATCH/expected"
diff -u "$SCRATCH/expected" "$SCRATCH/found" || fail "the install does not hold exactly the expected files"

[ -x "$prefix/$BINDIR/$PROGRAM" ] || fail "$BINDIR/$PROGRAM is not executable"
for size in "${ICON_SIZES[@]}"; do
    icon=$prefix/$DATAROOTDIR/icons/hicolor/${size}x$size/apps/$APP_ID.png
    [ "$(png_size "$icon")" = "${size}x$size" ] || fail "$icon is $(png_size "$icon"), not ${size}x$size"
    cmp -s "$icon" "$SOURCE/assets/images/icon$size.png" || fail "$icon is not assets/images/icon$size.png"
done
# installed | source
for pair in "$DATAROOTDIR/icons/hicolor/scalable/apps/$APP_ID.svg|assets/images/icon.svg" "$DOCDIR/NEWS|NEWS" \
    "$DATAROOTDIR/licenses/$PROGRAM/GPL-3.0-or-later.txt|LICENSES/GPL-3.0-or-later.txt" \
    "$DATAROOTDIR/licenses/$PROGRAM/CC0-1.0.txt|LICENSES/CC0-1.0.txt"; do
    cmp -s "$prefix/${pair%|*}" "$SOURCE/${pair#*|}" || fail "${pair%|*} is not ${pair#*|}"
done
! grep -rlF '.invalid' "$prefix" || fail "the install names an address that is no one's"
echo "installed: $(tr '\n' ' ' <"$SCRATCH/found")"
