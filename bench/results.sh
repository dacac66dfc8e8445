# SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by the benchmarks: their figures go to bench/results.md, dated. Sourced, not run.

# record TITLE: prints the figures read on standard input, and adds them to bench/results.md under a
# heading that gives the date, the benchmark, the commit measured and the machine.
record() {
    local figures commit load
    figures=$(cat)
    printf '%s\n' "$figures"
    # This file's own changes do not count as the program's.
    if commit=$(git -C "$ROOT" rev-parse --short HEAD 2>/dev/null); then
        [ -z "$(git -C "$ROOT" status --porcelain -- . ':!bench/results.md')" ] ||
            commit+=" with uncommitted changes"
    else
        commit="outside git"
    fi
    load=$(cut -d' ' -f1-3 /proc/loadavg)
    {
        printf '\n## %s, %s\n\n' "$(date '+%Y-%m-%d %H:%M')" "$1"
        printf 'Commit %s; %s cores (load %s), Debian %s, g++ %s, Qt %s.\n\n' "$commit" "$(nproc)" "$load" \
            "$(cat /etc/debian_version 2>/dev/null || echo '?')" "$(g++ -dumpfullversion 2>/dev/null || echo '?')" \
            "$(dpkg-query -W -f '${Version}' libqt6core6 2>/dev/null | sed 's/[+~].*//' || echo '?')"
        printf '%s\n' "$figures"
    } >>"$ROOT/bench/results.md"
    say "Figures added to bench/results.md"
}
