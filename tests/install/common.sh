# SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by the install tests. Sourced, not run: sets from the arguments BUILD (the build folder whose
# install is tested), APP_ID, PROGRAM, SOURCE, and the install folders under the prefix that the build
# was configured with: BINDIR, DATAROOTDIR, MANDIR and DOCDIR.
set -euo pipefail
BUILD=$1 APP_ID=$2 PROGRAM=$3 SOURCE=$4 BINDIR=$5 DATAROOTDIR=$6 MANDIR=$7 DOCDIR=$8
shift 8

fail() { printf 'FAIL: %s\n' "$*" >&2; exit 1; }

# needs TOOL...: skips the test (77) when one of the tools is not installed. Said on standard error, so
# that it shows also from a function whose output is captured (deb=$(build_deb)).
needs() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || { echo "skipped: needs $tool, which is not installed" >&2; exit 77; }
    done
}
# What CPack runs to build the Debian packages: file and dpkg-shlibdeps find the program's libraries.
DEB_TOOLS=(cpack dpkg-deb dpkg-shlibdeps file objcopy readelf)

SCRATCH=$(mktemp -d)
trap 'rm -rf "$SCRATCH"' EXIT

# The sizes of the installed PNG icons; a scalable SVG goes with them.
ICON_SIZES=(16 32 48 64 128 256 512)

# The files an install puts under its prefix, one a line, sorted: the generic install's, or with "deb"
# the Debian package's, which holds Debian's changelog and copyright file instead of the licence texts.
expected_files() {
    local size
    {
        echo "$BINDIR/$PROGRAM"
        echo "$DATAROOTDIR/applications/$APP_ID.desktop"
        echo "$DATAROOTDIR/metainfo/$APP_ID.metainfo.xml"
        echo "$MANDIR/man6/$PROGRAM.6.gz"
        echo "$MANDIR/fr/man6/$PROGRAM.6.gz"
        echo "$DOCDIR/NEWS"
        if [ "${1:-}" = deb ]; then
            echo "$DOCDIR/copyright"
            echo "$DOCDIR/changelog.gz"
        else
            echo "$DATAROOTDIR/licenses/$PROGRAM/GPL-3.0-or-later.txt"
            echo "$DATAROOTDIR/licenses/$PROGRAM/CC0-1.0.txt"
        fi
        for size in "${ICON_SIZES[@]}"; do echo "$DATAROOTDIR/icons/hicolor/${size}x$size/apps/$APP_ID.png"; done
        echo "$DATAROOTDIR/icons/hicolor/scalable/apps/$APP_ID.svg"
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
    needs appstreamcli
    appstreamcli validate --pedantic --no-net "$1" >"$SCRATCH/appstream" 2>&1 || status=$?
    cat "$SCRATCH/appstream" >&2
    # 3 is a failed validation, whose findings are judged here; anything else but 0 is the tool failing.
    { [ $status -eq 0 ] || [ $status -eq 3 ]; } && grep -q '^. Validation ' "$SCRATCH/appstream" ||
        fail "appstreamcli validate ended with $status without validating"
    version=$(appstreamcli --version | sed -n 's/^AppStream version: *//p')
    [ -n "$version" ] || fail "appstreamcli gave no version"
    unaccepted_findings appstreamcli "appstreamcli-${version%%.*}" <"$SCRATCH/appstream"
}

# The same with appstream-glib's validator (appstream-util, as Flathub's tools use it), whose findings
# ("• tag : message") are judged in the same form.
unaccepted_appstream_util_findings() {
    local status=0
    needs appstream-util
    appstream-util validate --nonet "$1" >"$SCRATCH/appstream-util" 2>&1 || status=$?
    cat "$SCRATCH/appstream-util" >&2
    # 1 is a failed validation, judged here.
    { [ $status -eq 0 ] || [ $status -eq 1 ]; } && grep -q "^$1: " "$SCRATCH/appstream-util" ||
        fail "appstream-util validate ended with $status without validating"
    sed -n 's/^• \([a-z-]*\) *: /W: appstream-util: \1 /p' "$SCRATCH/appstream-util" | unaccepted_findings appstream-util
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
    needs "${DEB_TOOLS[@]}"
    cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$SCRATCH/deb" >"$SCRATCH/cpack.log" 2>&1 ||
        { cat "$SCRATCH/cpack.log" >&2; fail "cpack -G DEB"; }
    local debs=("$SCRATCH"/deb/*.deb)
    [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made ${#debs[@]} packages"
    printf '%s\n' "${debs[0]}"
}
