#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
# SPDX-License-Identifier: GPL-3.0-or-later

# The installed manual pages, English and French: man renders them without a warning (as lintian runs
# it), both have the same sections in the same order, and the keys' section of each tells the keys.
source "$(dirname "$0")/common.sh"
needs man
prefix=$(install_into_scratch)

# page | its sections in order, the keys' one fifth
pages=(
    "$MANDIR/man6/$PROGRAM.6.gz|NAME SYNOPSIS DESCRIPTION OPTIONS KEYS FILES COPYRIGHT"
    "$MANDIR/fr/man6/$PROGRAM.6.gz|NOM SYNOPSIS DESCRIPTION OPTIONS TOUCHES FICHIERS COPYRIGHT"
)
for row in "${pages[@]}"; do
    name=${row%%|*}
    read -r -a sections <<<"${row#*|}"
    page=$prefix/$name
    [ -f "$page" ] || fail "no $name"
    status=0
    LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" >/dev/null 2>"$SCRATCH/warnings" || status=$?
    [ $status -eq 0 ] && [ ! -s "$SCRATCH/warnings" ] ||
        { cat "$SCRATCH/warnings" >&2; fail "man --warnings on $name ended with $status or warned"; }

    LC_ALL=C.UTF-8 MANWIDTH=100 man -l "$page" >"$SCRATCH/text"
    found=$(grep -Ex '[A-Z][A-Z ]*' "$SCRATCH/text" | tr '\n' ' ')
    [ "$found" = "${sections[*]} " ] || fail "$name has the sections '$found', not '${sections[*]}'"
    # Each key stands as an item of the keys' section.
    sed -n "/^${sections[4]}\$/,/^${sections[5]}\$/p" "$SCRATCH/text" >"$SCRATCH/keys"
    for key in Tab Space/Espace F1 Ctrl+Q; do
        pattern=${key//+/\\+}
        grep -Eq "^ {7}(${pattern//\//|})( |,|$)" "$SCRATCH/keys" || fail "$name does not tell the key $key"
    done
    grep -Eq "(Enter and Escape|Entrée et Échap)" "$SCRATCH/keys" || fail "$name does not say what Enter and Escape do"
done
echo "checked: ${pages[*]%%|*}"
