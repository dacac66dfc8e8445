# SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by the play and test commands: install what is missing, then configure and build.
# Sourced, not run.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD_DIR=${BUILD_DIR:-$ROOT/build}

# The fuzz target links the libFuzzer of the clang that builds it: the runtime package of that clang's
# major version, or Debian's default runtime, which goes with Debian's default clang, before any is here.
clang_runtime_package() {
    local version
    version=$(clang++ -dumpversion 2>/dev/null) || version=""
    if [ -n "$version" ]; then echo "libclang-rt-${version%%.*}-dev"; else echo libclang-rt-dev; fi
}

# Debian packages the game needs to build and run (fonts stand in for the Windows faces), and Qt's SVG
# module, which writes the scalable icon and draws it in its test; libxcb's headers read the panels' struts
# (libxcb itself comes with Qt's X11 platform).
BUILD_PACKAGES=(cmake ninja-build g++ qt6-base-dev qt6-svg-dev libxcb1-dev
    fonts-liberation2 fonts-lato fonts-kaushanscript)
# And the ones that build the Debian package: CPack finds the binaries with file, and their libraries'
# packages with dpkg-shlibdeps; lintian is Debian's checker of the result.
PACKAGE_PACKAGES=(dpkg-dev file lintian)
# And the ones its tests are built with (GoogleTest, which playing does not need, and Qt's private headers,
# through which a test turns the desktop dark as its platform would), drive the real window
# with (python3-xlib, the X client of the end-to-end driver; xclip and python3 to make texts and paste
# them; openbox, a light window manager, to frame the windows on screens of several sizes), and check the
# installed program, its package, its metainfo (AppStream's validator and appstream-glib's), its manual
# page and the licensing with (reuse reads git to leave out what git ignores, such as the build folders;
# git also lists the files for the format check).
TEST_PACKAGES=(libgtest-dev qt6-base-private-dev xvfb xauth openbox desktop-file-utils appstream appstream-util
    "${PACKAGE_PACKAGES[@]}" reuse git man-db xclip python3 python3-xlib
    qt6-translations-l10n  # Qt's own French texts, which the text boxes' menu shows
    clang-format clang "$(clang_runtime_package)"  # the format check; the fuzz target, built with clang and its libFuzzer
    orca at-spi2-core dbus-daemon  # the screen reader and its bus (driven under openbox, above)
    qt6-wayland qt6-gtk-platformtheme qt6-qpa-plugins  # Qt plugins a desktop may have: they change nothing
    xserver-xorg-core xserver-xorg-video-dummy x11-xserver-utils  # Xorg without hardware, and xrandr: screens that change
    icewm)  # a window manager that keeps a window larger than the screen at its edge, refusing moves

say() { printf '==> %s\n' "$*"; }

ensure_packages() {
    local missing=() p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            say "Missing Debian packages: ${missing[*]}. As root, run: apt-get install ${missing[*]}" >&2
            exit 1
        fi
        sudo=(sudo)
    fi
    say "Installing Debian packages: ${missing[*]}"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        "${missing[@]}" </dev/null
}

# configure SOURCE_DIR BUILD_DIR [CMAKE_OPTION...]: with Ninja, which starts every file as soon as what
# it needs is there. A folder configured before with another generator is emptied first (CMake cannot
# switch), keeping whether it builds the tests.
configure() {
    local source=$1 dir=$2 cache=$2/CMakeCache.txt kept=()
    shift 2
    if [ -f "$cache" ] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$cache"; then
        kept=($(sed -n 's/^BUILD_TESTING:BOOL=/-DBUILD_TESTING=/p' "$cache"))
        say "Emptying $dir, configured for another generator than Ninja"
        rm -rf "$dir"
    fi
    cmake -S "$source" -B "$dir" -G Ninja "${kept[@]}" "$@" >/dev/null
}

# build [CMAKE_OPTION...] [-- TARGET...]: configures, then builds the targets (all of them by default).
build() {
    local options=() targets=()
    while [ $# -gt 0 ] && [ "$1" != -- ]; do options+=("$1"); shift; done
    [ $# -gt 0 ] && shift && targets=(--target "$@")
    say "Configuring in $BUILD_DIR"
    configure "$ROOT" "$BUILD_DIR" "${options[@]}"
    say "Building with $(nproc) jobs"
    cmake --build "$BUILD_DIR" --parallel "$(nproc)" "${targets[@]}"
}
