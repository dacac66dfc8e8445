#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package: its control file names the libraries dpkg-shlibdeps found and the fonts the windows
# are drawn with, and recommends Qt's translations; it holds the same files as an install under /usr, with
# Debian's changelog and copyright file for the licence texts, and the program without its debug
# information, which the -dbgsym package beside it holds under its build id.
source "$(dirname "$0")/common.sh"
version=$1
deb=$(build_deb)

dpkg-deb -f "$deb" Package Version Architecture Depends Recommends
[ "$(dpkg-deb -f "$deb" Package)" = "$PROGRAM" ] || fail "the package is not named $PROGRAM"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version is not $version"
[ "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)" ] || fail "wrong architecture"
# The package names alone, without their versions.
# Debian 13 renamed Qt's core library for its 64-bit time_t (libqt6core6t64); either name is Qt's.
dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed 's/(.*)//; s/ //g; s/^libqt6core6t64$/libqt6core6/' >"$SCRATCH/depends"
for package in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6 \
    fonts-liberation2 fonts-lato fonts-kaushanscript; do
    grep -Fxq "$package" "$SCRATCH/depends" || fail "Depends does not name $package"
done
[ "$(dpkg-deb -f "$deb" Recommends)" = qt6-translations-l10n ] || fail "Recommends is not qt6-translations-l10n"

dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\/usr\//, "", $6); print $6 }' | LC_ALL=C sort >"$SCRATCH/found"
expected_files deb >"$SCRATCH/expected"
diff -u "$SCRATCH/expected" "$SCRATCH/found" || fail "the package does not hold the install's files under /usr"

ddeb=$(dirname "$deb")/$PROGRAM-dbgsym_${version}_$(dpkg-deb -f "$deb" Architecture).ddeb
[ -f "$ddeb" ] || fail "no $(basename "$ddeb") beside the package"
dpkg-deb -x "$deb" "$SCRATCH/root"
dpkg-deb -x "$ddeb" "$SCRATCH/root"
program=$SCRATCH/root/usr/$BINDIR/$PROGRAM
! readelf -S "$program" | grep -q '\.debug_info' || fail "the packaged program still holds its debug information"
build_id=$(readelf -n "$program" | sed -n 's/.*Build ID: *//p')
debug=$SCRATCH/root/usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug
[ -n "$build_id" ] && readelf -S "$debug" 2>/dev/null | grep -q '\.debug_info' ||
    fail "the -dbgsym package holds no debug information for build id '$build_id'"
