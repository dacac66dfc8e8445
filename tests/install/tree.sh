#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes TREE a build folder of SOURCE like BUILD but with the program installed into BINDIR, for the
# install tests of a layout the build was not configured with: configured with BUILD's install folders
# and options, with BUILD's program at its place, since where it is installed changes nothing in it.
#   tree.sh TREE BUILD BINDIR SOURCE PROGRAM_PATH
set -euo pipefail
TREE=$1 BUILD=$2 BINDIR=$3 SOURCE=$4 PROGRAM_PATH=$5
fail() { printf 'FAIL: %s\n' "$*" >&2; exit 1; }

cache=$BUILD/CMakeCache.txt
generator=$(sed -n 's/^CMAKE_GENERATOR:INTERNAL=//p' "$cache")
mapfile -t options < <(sed -n -E '/^CMAKE_INSTALL_BINDIR:/d
    s/^((CMAKE_INSTALL_|ALLUMETTES_)[A-Z_]*:(PATH|STRING|BOOL)=.*)$/-D\1/p' "$cache")
rm -rf "$TREE"
cmake -S "$SOURCE" -B "$TREE" -G "$generator" -DBUILD_TESTING=OFF -DCMAKE_INSTALL_BINDIR="$BINDIR" "${options[@]}" \
    >"$TREE.log" 2>&1 || { cat "$TREE.log" >&2; fail "configuring $TREE"; }
# The documents it compresses itself; the program is BUILD's.
cmake --build "$TREE" --target compressed_docs >>"$TREE.log" 2>&1 || { cat "$TREE.log" >&2; fail "building $TREE's documents"; }
copy=$TREE/${PROGRAM_PATH#"$BUILD"/}
mkdir -p "$(dirname "$copy")"
cp -p "$PROGRAM_PATH" "$copy"
echo "$TREE: the install rules for $BINDIR/, with $PROGRAM_PATH"
