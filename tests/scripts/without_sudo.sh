#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
# SPDX-License-Identifier: GPL-3.0-or-later

# A user who is not root, on a machine without sudo, with packages missing: the play and test commands say
# in one line what is missing and the one command to run as root, exit with 1, and do nothing else (no
# build folder). The packages are missing from a copy of dpkg's database (DPKG_ADMINDIR), so nothing is
# taken off the machine. As root, the commands run as the user nobody.
# Usage: without_sudo.sh PROJECT_SOURCE_DIR
set -uo pipefail

source_dir=${1:?usage: without_sudo.sh PROJECT_SOURCE_DIR}
if command -v sudo >/dev/null; then
    echo "sudo is installed here, and this test is about a machine without it"
    exit 77
fi

# The commands must find nothing else missing than the two packages taken out below: on a machine
# without the project's packages (a distribution's build with its Build-Depends alone), each would name
# many more.
mapfile -t wanted < <(bash -c 'source "$1/scripts/common.sh" && printf "%s\n" "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"' \
    _ "$source_dir")
absent=()
for package in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || absent+=("$package")
done
if [ ${#absent[@]} -gt 0 ]; then
    echo "skipped: needs the project's packages installed, and these are not: ${absent[*]}"
    exit 77
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# The scripts alone, where the unprivileged user can read them.
mkdir -p "$scratch/project" "$scratch/dpkg"
cp -r "$source_dir/scripts" "$scratch/project/"
# g++ is needed to play; python3-xlib only to test.
awk -v RS= -v ORS='\n\n' '!/^Package: (g\+\+|python3-xlib)\n/' /var/lib/dpkg/status >"$scratch/dpkg/status"
chmod -R a+rX "$scratch"

as_user() {
    if [ "$(id -u)" -eq 0 ]; then
        setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"
    else
        "$@"
    fi
}

failures=0
fail() {
    echo "FAIL [$command]: $*" >&2
    failures=$((failures + 1))
}

# command | the packages it must name
while read -r command missing; do
    as_user env -i PATH=/usr/local/bin:/usr/bin:/bin HOME="$scratch" DPKG_ADMINDIR="$scratch/dpkg" \
        BUILD_DIR="$scratch/build" "$scratch/project/scripts/$command" >"$scratch/out" 2>&1 </dev/null
    status=$?
    [ "$status" -eq 1 ] || fail "exit status $status, not 1"
    lines=$(wc -l <"$scratch/out")
    [ "$lines" -eq 1 ] || fail "$lines lines, not one: $(cat "$scratch/out")"
    line=$(head -1 "$scratch/out")
    [[ $line == "==> Missing Debian packages: $missing. As root, run: apt-get install $missing" ]] ||
        fail "not the line that names $missing and the command: $line"
    [ -e "$scratch/build" ] && fail "went on and made the build folder"
done <<'ROWS'
play g++
test g++ python3-xlib
ROWS
[ "$failures" -eq 0 ] || exit 1
echo "both commands named what is missing and stopped"
