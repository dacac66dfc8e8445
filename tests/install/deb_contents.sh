#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package: its control file names the libraries dpkg-shlibdeps found and the fonts the windows
# are drawn with, and it holds the same files as an install, under /usr.
source "$(dirname "$0")/common.sh"
version=$1
deb=$(build_deb)

dpkg-deb -f "$deb" Package Version Architecture Depends
[ "$(dpkg-deb -f "$deb" Package)" = "$PROGRAM" ] || fail "the package is not named $PROGRAM"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version is not $version"
[ "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)" ] || fail "wrong architecture"
# The package names alone, without their versions.
dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed 's/(.*)//; s/ //g' >"$SCRATCH/depends"
for package in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6 \
    fonts-liberation2 fonts-lato fonts-kaushanscript; do
    grep -Fxq "$package" "$SCRATCH/depends" || fail "Depends does not name $package"
done

dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\/usr\//, "", $6); print $6 }' | LC_ALL=C sort >"$SCRATCH/found"
expected_files >"$SCRATCH/expected"
diff -u "$SCRATCH/expected" "$SCRATCH/found" || fail "the package does not hold the install's files under /usr"
