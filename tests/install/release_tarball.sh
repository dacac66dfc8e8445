#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
# SPDX-License-Identifier: GPL-3.0-or-later

# The release tarball as a distribution takes it: made twice from the last commit, byte for byte the same;
# unpacked outside any git checkout, it holds no file of git's or CI's, configures, builds the program
# and the rules' and toolkit's suites, whose tests pass, and installs what the install tests expect,
# without git. Kept to those suites so that it stays short on a small machine.
#   release_tarball.sh SOURCE GENERATOR
set -euo pipefail
SOURCE=$1 GENERATOR=$2
fail() { printf 'FAIL: %s\n' "$*" >&2; exit 1; }
for tool in git xz; do
    command -v "$tool" >/dev/null || { echo "skipped: needs $tool, which is not installed"; exit 77; }
done
if ! git -C "$SOURCE" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "skipped: $SOURCE is not a git checkout, which the tarball is made from"
    exit 77
fi
SCRATCH=$(mktemp -d)
trap 'rm -rf "$SCRATCH"' EXIT

tarball=$("$SOURCE/scripts/release-tarball" "$SCRATCH/first" 2>/dev/null)
again=$("$SOURCE/scripts/release-tarball" "$SCRATCH/second" 2>/dev/null)
cmp "$tarball" "$again" || fail "two tarballs of one commit differ"
name=$(basename "$tarball" .tar.xz)
[[ $name =~ ^allumettes-[0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "the tarball is named $name.tar.xz"

tar -C "$SCRATCH" -xJf "$tarball"
tree=$SCRATCH/$name
[ "$(tar -tJf "$tarball" | cut -d/ -f1 | sort -u)" = "$name" ] || fail "not everything is under $name/"
! git -C "$tree" rev-parse --git-dir >/dev/null 2>&1 || fail "$tree is inside a git checkout"
for left_out in .git .ci .gitignore .gitattributes; do
    [ ! -e "$tree/$left_out" ] || fail "the tarball holds $left_out"
done
for needed in CMakeLists.txt NEWS LICENSES/GPL-3.0-or-later.txt packaging/copyright docs/mid-game.png; do
    [ -f "$tree/$needed" ] || fail "the tarball lacks $needed"
done

build=$SCRATCH/build
cmake -S "$tree" -B "$build" -G "$GENERATOR" -DBUILD_TESTING=ON >"$SCRATCH/configure.log" 2>&1 ||
    { cat "$SCRATCH/configure.log" >&2; fail "configuring the tarball"; }
cmake --build "$build" --parallel 2 --target allumettes compressed_docs game_tests toolkit_tests >"$SCRATCH/build.log" 2>&1 ||
    { tail -n 50 "$SCRATCH/build.log" >&2; fail "building the tarball"; }
for suite in game_tests toolkit_tests; do
    QT_QPA_PLATFORM=offscreen "$build/tests/$suite" --gtest_brief=1 >"$SCRATCH/$suite.log" 2>&1 ||
        { cat "$SCRATCH/$suite.log" >&2; fail "$suite of the tarball"; }
    grep -E '^\[  PASSED  \]' "$SCRATCH/$suite.log" | sed "s/^/$suite: /"
done
(cd "$build" && ctest --output-on-failure -R '^install\.[a-z]+\.files$') >"$SCRATCH/ctest.log" 2>&1 ||
    { cat "$SCRATCH/ctest.log" >&2; fail "the install tests of the tarball's build"; }
grep -E 'tests passed' "$SCRATCH/ctest.log"
