# SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by the install tests. Sourced, not run: sets BUILD, APP_ID, PROGRAM, SOURCE from the arguments.
set -euo pipefail
BUILD=$1 APP_ID=$2 PROGRAM=$3 SOURCE=$4
shift 4

fail() { printf 'FAIL: %s\n' "$*" >&2; exit 1; }

SCRATCH=$(mktemp -d)
trap 'rm -rf "$SCRATCH"' EXIT

# The sizes of the installed PNG icons; a scalable SVG goes with them.
ICON_SIZES=(16 32 48 64 128 256 512)

# The files an install puts under its prefix, one a line, sorted; the program goes into $1 (bin by
# default, games in the Debian package).
expected_files() {
    local bindir=${1:-bin} size
    {
        echo "$bindir/$PROGRAM"
        echo "share/applications/$APP_ID.desktop"
        echo "share/metainfo/$APP_ID.metainfo.xml"
        echo "share/man/man6/$PROGRAM.6.gz"
        echo "share/man/fr/man6/$PROGRAM.6.gz"
        echo "share/doc/$PROGRAM/copyright"
        echo "share/doc/$PROGRAM/changelog.gz"
        for size in "${ICON_SIZES[@]}"; do echo "share/icons/hicolor/${size}x$size/apps/$APP_ID.png"; done
        echo "share/icons/hicolor/scalable/apps/$APP_ID.svg"
    } | LC_ALL=C sort
}

# Reads a checker's findings on stdin ("X: where: tag word...", as lintian and appstreamcli print them)
# and prints those that packaging/accepted_findings.txt does not accept for any of the tools named.
unaccepted_findings() {
    awk -v tools=" $* " '
        FNR == NR {
            if ($1 !~ /^#/ && NF >= 2 && index(tools, " " $1 " ")) accepted[NF >= 3 ? $2 " " $3 : $2] = 1
            next
        }
        /^[A-Z]: / && !accepted[$3] && !accepted[$3 " " $4]
    ' "$SOURCE/packaging/accepted_findings.txt" -
}

# Validates a metainfo file at the pedantic level and prints the findings that accepted_findings.txt does
# not accept; fails when the validator itself fails.
unaccepted_metainfo_findings() {
    local status=0 version
    appstreamcli validate --pedantic --no-net "$1" >"$SCRATCH/appstream" 2>&1 || status=$?
    cat "$SCRATCH/appstream" >&2
    # 3 is a failed validation, whose findings are judged here; anything else but 0 is the tool failing.
    { [ $status -eq 0 ] || [ $status -eq 3 ]; } && grep -q '^. Validation ' "$SCRATCH/appstream" ||
        fail "appstreamcli validate ended with $status without validating"
    version=$(appstreamcli --version | sed -n 's/^AppStream version: *//p')
    [ -n "$version" ] || fail "appstreamcli gave no version"
    unaccepted_findings appstreamcli "appstreamcli-${version%%.*}" <"$SCRATCH/appstream"
}

# Installs the build into a fresh prefix and prints the prefix.
install_into_scratch() {
    local prefix=$SCRATCH/prefix
    cmake --install "$BUILD" --prefix "$prefix" >"$SCRATCH/install.log" || { cat "$SCRATCH/install.log" >&2; fail "cmake --install"; }
    printf '%s\n' "$prefix"
}

# The value of a key of the [Desktop Entry] group.
desktop_value() {
    sed -n "/^\[Desktop Entry\]/,/^\[/{s/^$2=//p}" "$1"
}

# Width and height of a PNG file, from its IHDR chunk.
png_size() {
    local bytes
    bytes=($(od -An -tu1 -j16 -N8 "$1"))
    printf '%dx%d\n' $(((bytes[0] << 24) | (bytes[1] << 16) | (bytes[2] << 8) | bytes[3])) \
        $(((bytes[4] << 24) | (bytes[5] << 16) | (bytes[6] << 8) | bytes[7]))
}

# Builds the Debian package of the build with CPack into $SCRATCH/deb and prints its path.
build_deb() {
    cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$SCRATCH/deb" >"$SCRATCH/cpack.log" 2>&1 ||
        { cat "$SCRATCH/cpack.log" >&2; fail "cpack -G DEB"; }
    local debs=("$SCRATCH"/deb/*.deb)
    [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made ${#debs[@]} packages"
    printf '%s\n' "${debs[0]}"
}
