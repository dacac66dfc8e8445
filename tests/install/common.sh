# SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by the install tests. Sourced, not run: sets BUILD, APP_ID, PROGRAM, SOURCE from the arguments.
set -euo pipefail
BUILD=$1 APP_ID=$2 PROGRAM=$3 SOURCE=$4
shift 4

fail() { printf 'FAIL: %s\n' "$*" >&2; exit 1; }

SCRATCH=$(mktemp -d)
trap 'rm -rf "$SCRATCH"' EXIT

# The files an install puts under its prefix, one a line, sorted.
expected_files() {
    {
        echo "bin/$PROGRAM"
        echo "share/applications/$APP_ID.desktop"
        echo "share/metainfo/$APP_ID.metainfo.xml"
        for size in 16 32 64 128; do echo "share/icons/hicolor/${size}x$size/apps/$APP_ID.png"; done
    } | LC_ALL=C sort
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
