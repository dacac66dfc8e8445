#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
# SPDX-License-Identifier: GPL-3.0-or-later

# The project's hardening flags go only where the builder's own flags have none of their kind: configured
# with a distribution's flags, each compile and link line has the builder's once and none of ours beside
# them; configured with none, ours are there, once.
#   builder_flags.sh SOURCE GENERATOR
set -euo pipefail
SOURCE=$1 GENERATOR=$2
fail() { printf 'FAIL: %s\n' "$*" >&2; exit 1; }
SCRATCH=$(mktemp -d)
trap 'rm -rf "$SCRATCH"' EXIT

# The compile line of app/main.cpp, or with "link" the program's link line, as the generator wrote it.
line() {
    local tree=$1
    if [ "${2:-}" != link ]; then
        sed -n 's/^ *"command": "\(.*\)",$/\1/p' "$tree/compile_commands.json" | grep ' -c [^ ]*/app/main\.cpp$'
    elif [ -f "$tree/build.ninja" ]; then
        sed -n '/^build app\/allumettes:/,/^$/s/^ *LINK_FLAGS = //p' "$tree/build.ninja"
    else
        cat "$tree/app/CMakeFiles/allumettes.dir/link.txt"
    fi
}

# How often a flag stands on the lines.
count() { grep -o -- " $1\( \|$\)" <<<" $2" | wc -l; }

# name | CXXFLAGS | LDFLAGS | flag:times... (the linker's -Wl, ones on the link line, the others on the
# compile line); a name that begins with "then" configures the row before's folder again, with its own
# flags, as a builder who changes them does
rows=(
    "none|||-fstack-protector-strong:1 -D_FORTIFY_SOURCE=2:1 -Wl,-z,relro:1 -Wl,-z,now:1"
    "a distribution's, fortify level 3|-O2 -fstack-protector-strong -fstack-clash-protection -fcf-protection -D_FORTIFY_SOURCE=3|-Wl,-z,relro -Wl,-z,now|-fstack-protector-strong:1 -fstack-clash-protection:1 -fcf-protection:1 -D_FORTIFY_SOURCE=3:1 -D_FORTIFY_SOURCE=2:0 -Wl,-z,relro:1 -Wl,-z,now:1"
    "then none, in the same folder|||-fstack-protector-strong:1 -D_FORTIFY_SOURCE=2:1 -D_FORTIFY_SOURCE=3:0 -Wl,-z,relro:1 -Wl,-z,now:1"
    "fortify turned off, lazy binding|-U_FORTIFY_SOURCE -fno-stack-protector|-Wl,-z,lazy|-U_FORTIFY_SOURCE:1 -D_FORTIFY_SOURCE=2:0 -fno-stack-protector:1 -fstack-protector-strong:0 -Wl,-z,lazy:1 -Wl,-z,now:0 -Wl,-z,relro:1"
)
for row in "${rows[@]}"; do
    IFS='|' read -r name cxxflags ldflags expected <<<"$row"
    # A folder configured before keeps its flags in the cache, where CXXFLAGS and LDFLAGS no longer reach.
    again=()
    if [[ $name == then* ]]; then
        again=("-DCMAKE_CXX_FLAGS=$cxxflags" "-DCMAKE_EXE_LINKER_FLAGS=$ldflags")
    else
        tree=$SCRATCH/${name//[^a-z]/_}
    fi
    CXXFLAGS=$cxxflags LDFLAGS=$ldflags cmake -S "$SOURCE" -B "$tree" -G "$GENERATOR" -DBUILD_TESTING=OFF \
        -DCMAKE_BUILD_TYPE=None -DCMAKE_EXPORT_COMPILE_COMMANDS=ON "${again[@]}" >"$tree.log" 2>&1 ||
        { cat "$tree.log" >&2; fail "configuring with the builder's flags '$name'"; }
    compile=$(line "$tree") link=$(line "$tree" link)
    [ -n "$compile" ] && [ -n "$link" ] || fail "no compile or link line found for '$name'"
    for pair in $expected; do
        flag=${pair%:*} on=$compile
        [ "${flag#-Wl,}" = "$flag" ] || on=$link
        [ "$(count "$flag" "$on")" -eq "${pair##*:}" ] ||
            fail "with the builder's flags '$name', $flag stands $(count "$flag" "$on") times, not ${pair##*:}: $on"
    done
    echo "$name: $expected"
done
