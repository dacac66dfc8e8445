#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
# SPDX-License-Identifier: GPL-3.0-or-later

# Every file of the checkout states its copyright and licence, in a header or in .reuse/dep5, and every
# licence named has its text in LICENSES/. reuse skips what git ignores, so it needs a git checkout.
source "$(dirname "$0")/common.sh"
needs reuse git
if ! git -C "$SOURCE" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "skipped: $SOURCE is not a git checkout, and reuse would lint the build folders too"
    exit 77
fi
reuse --root "$SOURCE" lint >"$SCRATCH/lint" 2>&1 || { cat "$SCRATCH/lint" >&2; fail "reuse lint"; }
tail -n 1 "$SCRATCH/lint"
