#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian package with apt-get, runs the installed game and reads its manual page, purges the
# package, and checks that the system's packages and files are as they were. It changes the system, so it
# runs only as root with CI=true (CI's machine is thrown away) or ALLUMETTES_SYSTEM_TESTS=1; otherwise it
# is skipped (77).
source "$(dirname "$0")/common.sh"
needs apt-get man
if [ "$(id -u)" -ne 0 ] || { [ "${CI:-}" != true ] && [ "${ALLUMETTES_SYSTEM_TESTS:-}" != 1 ]; }; then
    echo "skipped: changes the system; runs as root with CI=true or ALLUMETTES_SYSTEM_TESTS=1"
    exit 77
fi
if dpkg-query -W -f='${Status}' "$PROGRAM" 2>/dev/null | grep -q 'installed'; then
    echo "skipped: $PROGRAM is already installed here, and this test would remove it"
    exit 77
fi
deb=$(build_deb)

# Every package and its state, and the files under the folders the package writes to. Caches that dpkg
# triggers rebuild from those folders are left out: they are the desktop's, not the package's.
snapshot() {
    dpkg-query -W -f='${Package}:${Architecture} ${Version} ${db:Status-Abbrev}\n' | LC_ALL=C sort
    # A fresh system may lack some of these folders until the package makes them; the package's own
    # documentation folder is listed itself, so that it shows if it is left behind.
    { find /usr/bin /usr/games /usr/share/applications /usr/share/licenses /usr/share/metainfo /usr/share/icons/hicolor \
        /usr/share/man/man6 /usr/share/man/fr/man6 \( -type f -o -type l \) ! -name mimeinfo.cache ! -name icon-theme.cache \
        2>/dev/null || true; find "/usr/share/doc/$PROGRAM" 2>/dev/null || true; } |
        LC_ALL=C sort
}
snapshot >"$SCRATCH/before"

removed=false
remove() {
    $removed && return
    removed=true
    DEBIAN_FRONTEND=noninteractive apt-get purge -y -q "$PROGRAM" </dev/null >"$SCRATCH/purge.log" 2>&1 ||
        { cat "$SCRATCH/purge.log" >&2; fail "apt-get purge $PROGRAM"; }
}
trap 'remove; rm -rf "$SCRATCH"' EXIT

DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "$deb" </dev/null \
    >"$SCRATCH/install.log" 2>&1 || { cat "$SCRATCH/install.log" >&2; fail "apt-get install $deb"; }
dpkg -L "$PROGRAM" | while read -r path; do if [ -f "$path" ]; then echo "${path#/usr/}"; fi; done | LC_ALL=C sort \
    >"$SCRATCH/listed"
expected_files deb >"$SCRATCH/expected"
diff -u "$SCRATCH/expected" "$SCRATCH/listed" || fail "dpkg -L does not list the install's files under /usr"

man 6 "$PROGRAM" >"$SCRATCH/man" 2>&1 || { cat "$SCRATCH/man" >&2; fail "man 6 $PROGRAM"; }
for word in "$PROGRAM" --help --version GPL-3; do
    grep -qF -- "$word" "$SCRATCH/man" || fail "man 6 $PROGRAM does not show $word"
done
man -L fr 6 "$PROGRAM" >"$SCRATCH/man.fr" 2>&1 || { cat "$SCRATCH/man.fr" >&2; fail "man -L fr 6 $PROGRAM"; }
grep -q "^TOUCHES" "$SCRATCH/man.fr" || fail "man -L fr 6 $PROGRAM does not show the French page"

QT_QPA_PLATFORM=offscreen "/usr/$BINDIR/$PROGRAM" >"$SCRATCH/out" 2>&1 &
pid=$!
sleep 2
kill -0 "$pid" 2>/dev/null || { cat "$SCRATCH/out" >&2; fail "/usr/$BINDIR/$PROGRAM ended by itself within 2 s"; }
kill -TERM "$pid"
wait "$pid" || true

remove
snapshot >"$SCRATCH/after"
diff -u "$SCRATCH/before" "$SCRATCH/after" || fail "the system is not as it was before the install"
echo "installed and removed $(basename "$deb"); packages and files as before"
