#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
# SPDX-License-Identifier: GPL-3.0-or-later

# Debian's own checker on every package CPack builds (the program's and its debug symbols'), together as
# one group as a distribution checks them, at every level down to pedantic: no error, no warning, and no
# other finding that packaging/accepted_findings.txt does not accept.
source "$(dirname "$0")/common.sh"
needs lintian
deb=$(build_deb)
packages=("$(dirname "$deb")"/*.deb "$(dirname "$deb")"/*.ddeb)
[ ${#packages[@]} -eq 2 ] && [ -f "${packages[1]}" ] || fail "cpack did not build the program's package and its -dbgsym: ${packages[*]}"

status=0
lintian --display-info --pedantic "${packages[@]}" >"$SCRATCH/findings" 2>"$SCRATCH/lintian.err" || status=$?
cat "$SCRATCH/findings"
[ $status -eq 0 ] || { cat "$SCRATCH/lintian.err" >&2; fail "lintian ended with $status"; }
# Lintian 2.12x (Debian 13) passes on the metainfo validator's verdict as one warning. It stands for the
# validator's own findings, so it is let through only when every one of those is accepted.
passed_on=appstream-metadata-validation-failed
if grep -qE "^W: [^ ]+: $passed_on( |$)" "$SCRATCH/findings"; then
    dpkg-deb -x "$deb" "$SCRATCH/tree"
    unaccepted_metainfo_findings "$SCRATCH"/tree/usr/$DATAROOTDIR/metainfo/*.metainfo.xml >"$SCRATCH/left" 2>/dev/null
    [ ! -s "$SCRATCH/left" ] || { cat "$SCRATCH/left" >&2; fail "lintian's $passed_on stands for findings not accepted"; }
    grep -vE "^W: [^ ]+: $passed_on( |$)" "$SCRATCH/findings" >"$SCRATCH/others" || true
    mv "$SCRATCH/others" "$SCRATCH/findings"
fi
! grep -E '^[EW]: ' "$SCRATCH/findings" >/dev/null || fail "lintian reports errors or warnings"
unaccepted_findings lintian <"$SCRATCH/findings" >"$SCRATCH/left"
[ ! -s "$SCRATCH/left" ] || { cat "$SCRATCH/lintian.err" >&2; fail "lintian findings not accepted in packaging/accepted_findings.txt"; }
echo "$(lintian --version): $(wc -l <"$SCRATCH/findings") findings, all accepted"
